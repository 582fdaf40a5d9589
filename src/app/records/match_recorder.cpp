/*
 * Turns what the runtime reports about scenes, inputs and frames into a record of one match at a
 * time. Loading the match scene opens a record, inputs are appended with the clock steps since the
 * input before, and the end of the match or leaving the scene closes it. A nonzero id_ means that
 * a record is open, and the input and frame handlers do nothing without one.
 */
#include "app/records/match_recorder.h"

#include "app/records/match_setup.h"
#include "app/records/rules_fingerprint.h"
#include "engine/object_path.h"
#include "engine/runtime.h"

namespace records {

MatchRecorder::MatchRecorder(engine::Runtime& runtime, DateSource date)
    : runtime_(runtime), date_(std::move(date)) {
  runtime_.recordInputsWith(this);
}

MatchRecorder::~MatchRecorder() {
  // Another recorder may have taken this place since, and it must not be removed.
  if (runtime_.inputRecorder() == this) runtime_.recordInputsWith(nullptr);
}

void MatchRecorder::sceneLoading(std::string_view name) {
  // The old match is closed before a new one begins, so loading the match scene again gives two
  // separate records.
  if (watch_.leaving(runtime_)) close(engine::RecordStatus::GivenUp);
  if (name == kMatchScene) begin();
}

// Fed draws do not follow from the random source's state, so such a match could not be
// replayed: scripts that feed dice are not recorded.
void MatchRecorder::begin() {
  if (runtime_.random().feeding()) {
    runtime_.log().write("records: this match draws fed values, so it is not recorded");
    return;
  }
  engine::Record head;
  head.rules = currentRulesFingerprint();
  head.started = date_ ? date_() : std::string();
  head.setup = setupOfMatch(runtime_);
  head.settings = runtime_.settings().everything();
  id_ = runtime_.records().begin(head);
  frame_ = 0;
  pace_.clear();
  // The settings are moved only now, since the store has just read them from the head. An id of 0
  // means no record was opened, so nothing is watched.
  if (id_ != 0) watch_.begin(runtime_, std::move(head.settings));
}

void MatchRecorder::inputArrives(engine::InputKind kind, const engine::SceneObject* target,
                                 std::string value) {
  // A scene that sets its widgets while it builds is not the player.
  if (id_ == 0 || runtime_.loading()) return;
  // After two frames, a tap carries frame 2 and both steps; a second tap before the next frame
  // carries frame 2 and no steps.
  engine::RecordedInput input{frame_, kind, target != nullptr ? engine::pathOf(*target) : "",
                              std::move(value), std::move(pace_)};
  // A moved-from vector has no specified content, so it is cleared before it collects again.
  pace_.clear();
  runtime_.records().append(id_, input);
}

void MatchRecorder::frameRan(double gameSeconds) {
  if (id_ == 0) return;
  const MatchWatch::Frame frame = watch_.frameRan(runtime_);
  if (frame == MatchWatch::Frame::Outside) return;
  // Step and count grow together, and only for frames of the match, so that a replay can count the
  // same way.
  pace_.push_back(gameSeconds);
  ++frame_;
  if (frame == MatchWatch::Frame::Ended) close(engine::RecordStatus::Finished);
}

void MatchRecorder::continueRecord(const engine::Record& record, std::int64_t frames,
                                   const MatchTally& tally) {
  id_ = record.id;
  frame_ = frames;
  pace_.clear();
  watch_.resume(record.settings, tally);
}

void MatchRecorder::close(engine::RecordStatus status) {
  runtime_.records().close(id_, status, watch_.outcome());
  // From here on inputs and frames are ignored until another match begins.
  id_ = 0;
}

}  // namespace records
