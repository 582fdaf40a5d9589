#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/records/match_replay.h"
#include "engine/liveness.h"
#include "engine/record_store.h"
#include "scenes/replay_bar.h"

class AdsCallManager;

namespace records {

// The scene a replay opens from and closes into: empty and never drawn, for the match's scene to
// go with the replay's copies still in place, before the run comes back.
inline constexpr const char* kReplayScene = "Replay";
void registerReplayScene(engine::Runtime& runtime);

// A record played back over the game in the window, at 1, 2 or 4 times the pace it was played
// at, under the replay bar: pause and play, the speed, a step to the start of the next turn,
// and leave (the back key too). The match plays on copies of the stored values it began with
// (see MatchReplay) and is not recorded; it asks for no adverts, which would stop its clock;
// it is heard at its own pace and silent when faster, where its clips would pile up. Done
// with, it leaves the run as it found it: the app state, the random source and the clock as
// they were, and nothing of the replay in the store.
class WindowReplay {
 public:
  WindowReplay(engine::Runtime& runtime, engine::Record record, int speed);
  // Between frames: the table goes with its copies still in place, then the run comes back.
  ~WindowReplay();
  WindowReplay(const WindowReplay&) = delete;
  WindowReplay& operator=(const WindowReplay&) = delete;

  // Loads the match as it began, with the bar over it; the line that says why it cannot be
  // played back.
  std::optional<std::string> start();
  // The recorded frames that `realSeconds` cover at the replay's speed; all of them up to the
  // next turn while it steps there; none while it is paused or over.
  void drive(double realSeconds);
  bool playing() const { return !paused_ && !ended_ && !left_; }

  void playOrPause();
  void chooseSpeed(int speed);
  void stepToNextTurn();
  void leave() { left_ = true; }

  bool paused() const { return paused_; }
  int speed() const { return speed_; }
  bool ended() const { return ended_; }
  bool left() const { return left_; }
  // Why the replay stopped short, when a recorded input went where this game has nothing.
  const std::optional<std::string>& failure() const { return failure_; }
  const MatchReplay& replay() const { return *replay_; }

 private:
  using Turn = std::pair<int, int>;  // the player to move and the round

  // One recorded frame with the inputs due before it; false once the replay is over.
  bool playOneFrame();
  void runToNextTurn();
  void letStartsRun();
  void end(std::string status);
  void settleSound();
  void showState();
  std::string progress() const;
  static Turn currentTurn();

  engine::Runtime& runtime_;
  std::optional<MatchReplay> replay_;
  std::vector<engine::SettingWrite> runSetup_;
  engine::WeakRef<AdsCallManager> adverts_;
  // Whether the run's next match shows an interstitial: a replay is none of the run's matches.
  bool interstitialDue_ = false;
  std::optional<scenes::ReplayBar> bar_;
  int speed_;
  double owed_ = 0.0;  // recorded seconds the real time has paid for and not yet played
  bool paused_ = false;
  bool ended_ = false;
  bool left_ = false;
  bool started_ = false;
  std::optional<Turn> steppingFrom_;
  std::string endLine_;
  std::optional<std::string> failure_;
};

}  // namespace records
