#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/records/window_replay.h"
#include "engine/frame_driver.h"

namespace records {

// Plays records back in the window for a run, as its frame driver and the application's record
// player: the record a command line
// names, for a run that is the replay alone and ends when it is left, or a record a history row
// chooses, over the game, which comes back to the screen it was chosen on when it is left, with
// the history open again.
// Replays start and end between frames, so a control pressed in a frame never pulls the scene
// from under it.
class WindowReplays final : public engine::FrameDriver {
 public:
  explicit WindowReplays(engine::Runtime& runtime);
  ~WindowReplays() override;
  WindowReplays(const WindowReplays&) = delete;
  WindowReplays& operator=(const WindowReplays&) = delete;

  // The run is this replay: leaving it quits.
  void playAsTheRun(engine::Record record, int speed);
  // Over the game, from the screen shown now; a record that cannot be found or played back
  // leaves that screen as it is, with a notice that says why.
  void playOverTheGame(engine::RecordId id);

  void drive(double realSeconds) override;
  bool playing() const override;

  // The replay shown now, if any.
  WindowReplay* current() const { return replay_.get(); }
  // Why the run's replay could not be played back, or stopped short.
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  struct Pending {
    std::optional<engine::Record> record;
    engine::RecordId id = 0;
    int speed = 1;
  };

  void startPending();
  void close();
  void reopenHistory();
  void refuse(const std::string& why);

  engine::Runtime& runtime_;
  std::optional<Pending> pending_;
  std::unique_ptr<WindowReplay> replay_;
  // The screen a replay over the game goes back to; none when the replay is the run.
  std::optional<std::string> backTo_;
  // The replay was chosen on the history, which opens again over that screen.
  bool fromHistory_ = false;
  std::optional<std::string> failure_;
};

}  // namespace records
