#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/records/match_watch.h"
#include "engine/input_recorder.h"
#include "engine/record_store.h"

namespace engine {
class AudioOutput;
class Runtime;
class SettingsStore;
}  // namespace engine

namespace records {

// Plays a record back on a runtime whose scenes are registered: the set-up and stored values it
// started from, then its inputs at their frames after the clock steps they came after. It plays
// on a copy of the stored values and without sound, so that the wallet and the speakers hear
// nothing of it; the runtime's own store and sound come back when the replay is done with.
class MatchReplay final : public engine::InputRecorder {
 public:
  // Called after each input is played, with what it was.
  using InputSeen = std::function<void(const engine::RecordedInput&)>;
  // Called after each frame of the match.
  using FrameSeen = std::function<void()>;

  MatchReplay(engine::Runtime& runtime, engine::Record record);
  ~MatchReplay() override;
  MatchReplay(const MatchReplay&) = delete;
  MatchReplay& operator=(const MatchReplay&) = delete;

  // Loads the match as it began. Answers the one line that says why it cannot be replayed: a
  // record of other rules, a set-up this game cannot play.
  std::optional<std::string> start(const std::string& rules);
  bool inputsLeft() const { return next_ < record_.inputs.size(); }
  // Plays the frames before the next input and the input; the line that says why it could not.
  std::optional<std::string> playNextInput();
  // Plays the inputs left.
  std::optional<std::string> playAllInputs();
  // After the last input: runs on, from one timed event to the next, until the match is over
  // and nothing is pending, or it is plainly stuck; true when it ended.
  bool playOut();

  // Frame by frame, for a replay watched at a pace of its own: the inputs due before the next
  // frame, then that frame, of the clock step it had (after the last input the match runs on in
  // frames of the usual length).
  std::optional<std::string> deliverDueInputs();
  double nextStep() const;
  void playFrame();
  // The match asked to leave its scene (a surrender): a replay that stays on the table calls
  // the load off and ends there, with what the match came to.
  void endHere();
  // Heard or silent from now on: a replay watched at the match's own pace sounds as it did.
  void hearSound(bool heard);

  void onInput(InputSeen seen) { seen_ = std::move(seen); }
  void onFrame(FrameSeen seen) { frameSeen_ = std::move(seen); }
  const engine::Record& record() const { return record_; }
  std::int64_t frames() const { return frames_; }
  const MatchWatch& watch() const { return watch_; }
  bool ended() const { return ended_; }

  // Done with: the runtime's own store back, with the replay's stored values written into it
  // first, so that it holds what the record comes to up to its last input. For resuming.
  void keepItsSettings();

  void sceneLoading(std::string_view name) override;
  void inputArrives(engine::InputKind, const engine::SceneObject*, std::string) override {}
  void frameRan(double gameSeconds) override;

 private:
  std::optional<std::string> deliverNext();
  std::optional<std::string> deliver(const engine::RecordedInput& input);
  void restoreRuntime();

  engine::Runtime& runtime_;
  engine::Record record_;
  std::size_t next_ = 0;
  std::size_t paceAt_ = 0;  // the frames of the next input's pace already played
  std::int64_t frames_ = 0;
  MatchWatch watch_;
  bool ended_ = false;
  InputSeen seen_;
  FrameSeen frameSeen_;
  engine::InputRecorder* recorderBefore_ = nullptr;
  std::unique_ptr<engine::SettingsStore> ownSettings_;
  std::unique_ptr<engine::AudioOutput> ownAudio_;
  std::unique_ptr<engine::AudioOutput> silence_;  // while the runtime's own sound is heard
};

}  // namespace records
