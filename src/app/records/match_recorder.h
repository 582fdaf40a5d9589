#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/records/match_watch.h"
#include "engine/input_recorder.h"
#include "engine/record_store.h"

namespace engine {
class Runtime;
}

namespace records {

// Records every match played on the runtime into its record store, from the match scene's load
// to the game-over dialog or to leaving the scene: the set-up and stored values it starts
// from, then each input that reaches it, written as it comes, so that a kill at any moment
// leaves a record that replays up to its last input. While it lives the runtime reports its
// input step to it; nothing in the game knows.
class MatchRecorder final : public engine::InputRecorder {
 public:
  // When a match began, as the player's clock tells it.
  using DateSource = std::function<std::string()>;

  MatchRecorder(engine::Runtime& runtime, DateSource date);
  ~MatchRecorder() override;
  MatchRecorder(const MatchRecorder&) = delete;
  MatchRecorder& operator=(const MatchRecorder&) = delete;

  void sceneLoading(std::string_view name) override;
  void inputArrives(engine::InputKind kind, const engine::SceneObject* target,
                    std::string value) override;
  void frameRan(double gameSeconds) override;

  // Goes on recording a match that a replay has brought up to its last input.
  void continueRecord(const engine::Record& record, std::int64_t frames, const MatchTally& tally);
  bool recording() const { return id_ != 0; }

 private:
  void begin();
  void close(engine::RecordStatus status);

  engine::Runtime& runtime_;
  DateSource date_;
  engine::RecordId id_ = 0;
  std::int64_t frame_ = 0;
  std::vector<double> pace_;
  MatchWatch watch_;
};

}  // namespace records
