/*
 * Replays a recorded match by running the runtime through the recorded clock steps and sending
 * each input at its frame. start must come first: it checks the rules, restores the set-up, swaps
 * in a settings copy and silent audio, and loads the match scene. Then either playAllInputs and
 * playOut run the match through, or deliverDueInputs and playFrame advance it frame by frame. The
 * runtime reports back through sceneLoading and frameRan, which feed watch_, frames_ and ended_.
 * Destruction or keepItsSettings gives the runtime its own parts back.
 */
#include "app/records/match_replay.h"

#include <fmt/format.h>

#include <charconv>
#include <set>

#include "app/records/match_setup.h"
#include "engine/headless.h"
#include "engine/memory_settings_store.h"
#include "engine/object_path.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace records {

namespace {

// Far longer than any match waits for itself after its last input.
constexpr double kLongestPlayOutSeconds = 3600.0;

std::optional<float> floatOf(const std::string& text) {
  float value = 0.0f;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "1.5" is read, while "1.5x" and an empty text give none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

MatchReplay::MatchReplay(engine::Runtime& runtime, engine::Record record)
    : runtime_(runtime), record_(std::move(record)) {}

MatchReplay::~MatchReplay() { restoreRuntime(); }

std::optional<std::string> MatchReplay::start(const std::string& rules) {
  // Checked before anything on the runtime is touched, so a refused record leaves it as it was.
  if (record_.rules != rules) {
    return fmt::format("it was played by other rules (fingerprint {}, this game's is {})",
                       record_.rules, rules);
  }
  if (std::optional<std::string> why = restoreSetup(record_.setup, runtime_)) return why;
  auto copy = std::make_unique<engine::MemorySettingsStore>();
  copy->writeAll(record_.settings);
  ownSettings_ = runtime_.useSettings(std::move(copy));
  ownAudio_ = runtime_.useAudio(std::make_unique<engine::HeadlessAudio>());
  // Kept to be put back later; until then the earlier recorder hears nothing of the replayed
  // match.
  recorderBefore_ = runtime_.inputRecorder();
  // This must precede the scene load, whose report to sceneLoading is what begins the watch.
  runtime_.recordInputsWith(this);
  runtime_.loadSceneNow(kMatchScene);
  return std::nullopt;
}

std::optional<std::string> MatchReplay::playNextInput() {
  // There must be an input left. Steps that playFrame has already run are skipped, because paceAt_
  // counts them.
  const std::vector<double>& pace = record_.inputs[next_].pace;
  while (paceAt_ < pace.size()) runtime_.frame(pace[paceAt_++]);
  return deliverNext();
}

std::optional<std::string> MatchReplay::deliverNext() {
  // next_ moves on before delivery, so the messages in deliver count from 1: the first input is
  // called input 1.
  const engine::RecordedInput& input = record_.inputs[next_++];
  paceAt_ = 0;
  if (std::optional<std::string> why = deliver(input)) return why;
  if (seen_) seen_(input);
  return std::nullopt;
}

std::optional<std::string> MatchReplay::deliverDueInputs() {
  // Several inputs can fall in one frame. The later ones have an empty pace, which 0 steps played
  // already matches, so they go out in the same call.
  while (inputsLeft() && paceAt_ == record_.inputs[next_].pace.size()) {
    if (std::optional<std::string> why = deliverNext()) return why;
  }
  return std::nullopt;
}

double MatchReplay::nextStep() const {
  // With steps 0.02 and 0.03 and one of them played, the answer is 0.03. With both played, the
  // search goes on to the first step of a later input.
  for (std::size_t input = next_, at = paceAt_; input < record_.inputs.size(); ++input, at = 0) {
    if (at < record_.inputs[input].pace.size()) return record_.inputs[input].pace[at];
  }
  return engine::Clock::kFrameSeconds;
}

void MatchReplay::playFrame() {
  if (!inputsLeft()) {
    runtime_.frame(engine::Clock::kFrameSeconds);
    return;
  }
  const std::vector<double>& pace = record_.inputs[next_].pace;
  // Once the steps are used up no frame runs, so the due inputs must be delivered before the next
  // call.
  if (paceAt_ < pace.size()) runtime_.frame(pace[paceAt_++]);
}

void MatchReplay::endHere() {
  watch_.leaving(runtime_);
  ended_ = true;
}

void MatchReplay::hearSound(bool heard) {
  // One output is in the runtime while the other waits in ownAudio_ or silence_. Asking twice for
  // the same state finds an empty pointer and changes nothing.
  if (heard && ownAudio_) {
    silence_ = runtime_.useAudio(std::move(ownAudio_));
  } else if (!heard && silence_) {
    ownAudio_ = runtime_.useAudio(std::move(silence_));
  }
}

std::optional<std::string> MatchReplay::playAllInputs() {
  while (inputsLeft()) {
    if (std::optional<std::string> why = playNextInput()) return why;
  }
  return std::nullopt;
}

// The frames a replay plays are the record's; a frame out of step with the record's count
// means the record and the game disagree about when the match began.
std::optional<std::string> MatchReplay::deliver(const engine::RecordedInput& input) {
  if (input.frame != frames_) {
    return fmt::format("its input {} came in frame {}, but the replay is at frame {}", next_,
                       input.frame, frames_);
  }
  // Going back has no target, so it is handled before the path is looked up.
  if (input.kind == engine::InputKind::Back) {
    runtime_.input().pressBack();
    return std::nullopt;
  }
  engine::SceneObject* target = engine::objectAtPath(runtime_, input.target);
  // Made up front because an absent object, an object without the right widget and an unreadable
  // slider value all answer with it.
  const std::string missing =
      fmt::format("its input {} goes to {}, which this game does not have", next_, input.target);
  if (target == nullptr) return missing;
  switch (input.kind) {
    case engine::InputKind::Tap:
      runtime_.pointerRelease(*target);
      return std::nullopt;
    case engine::InputKind::Press: {
      auto* button = target->get<engine::Button>();
      if (button == nullptr) return missing;
      runtime_.press(*button);
      return std::nullopt;
    }
    case engine::InputKind::Slide: {
      auto* slider = target->get<engine::Slider>();
      const std::optional<float> value = floatOf(input.value);
      if (slider == nullptr || !value) return missing;
      runtime_.slide(*slider, *value);
      return std::nullopt;
    }
    case engine::InputKind::Type: {
      auto* field = target->get<engine::TextInput>();
      if (field == nullptr) return missing;
      runtime_.type(*field, input.value);
      return std::nullopt;
    }
    // Already handled above; the case only keeps the switch complete.
    case engine::InputKind::Back:
      break;
  }
  return missing;
}

bool MatchReplay::playOut() {
  // The limit is in game time, and both loops below share it.
  const double giveUpAt = runtime_.clock().now() + kLongestPlayOutSeconds;
  while (!ended_ && runtime_.clock().now() < giveUpAt) {
    std::optional<double> next = runtime_.nextEventIn();
    if (!next) break;
    // Jumps straight to the next event: one that is 2.5 seconds away takes a single frame of 2.5
    // seconds.
    runtime_.frame(*next);
  }
  // The match may end with events still pending, and these run too. If the first loop stopped for
  // lack of events or time, this one stops as well.
  while (std::optional<double> next = runtime_.nextEventIn()) {
    if (runtime_.clock().now() >= giveUpAt) break;
    runtime_.frame(*next);
  }
  return ended_;
}

void MatchReplay::sceneLoading(std::string_view name) {
  // Set before the test below, so that a match scene loaded after the end does not start a second
  // watch.
  if (watch_.leaving(runtime_)) ended_ = true;
  if (name == kMatchScene && !ended_) watch_.begin(runtime_, record_.settings);
}

void MatchReplay::frameRan(double) {
  const MatchWatch::Frame frame = watch_.frameRan(runtime_);
  if (frame == MatchWatch::Frame::Outside) return;
  // Frames outside the match are left out, as they are in recording; otherwise deliver would find
  // the count out of step with the input's frame.
  ++frames_;
  // The callback runs before ended_ is set, so on the match's last frame ended() can still answer
  // false.
  if (frameSeen_) frameSeen_();
  if (frame == MatchWatch::Frame::Ended) ended_ = true;
}

// Whatever the replay's store holds is what the record comes to: values the game wrote after
// the last recorded input (a settlement a kill cut off from its record) go, to come again as
// the match plays on.
void MatchReplay::keepItsSettings() {
  // Without the runtime's own store held here, the replay has not started or has already given it
  // back.
  if (!ownSettings_) return;
  const std::vector<engine::SettingWrite> replayed = runtime_.settings().everything();
  std::set<std::string, std::less<>> keys;
  for (const engine::SettingWrite& write : replayed) keys.insert(write.key);
  for (const engine::SettingWrite& write : ownSettings_->everything()) {
    // If the replay holds a and b and the own store b and c, then c goes here and a and b are
    // written below.
    if (keys.count(write.key) == 0) ownSettings_->deleteKey(write.key);
  }
  // Written before restoreRuntime, which moves the own store back into the runtime and drops the
  // replay's copy.
  ownSettings_->writeAll(replayed);
  restoreRuntime();
}

void MatchReplay::restoreRuntime() {
  // Moving empties the pointers, so a second call, such as the destructor's after keepItsSettings,
  // swaps nothing again.
  if (ownSettings_) runtime_.useSettings(std::move(ownSettings_));
  // While the match is heard this pointer is empty, since the runtime already has its own sound,
  // and only the silent output is dropped.
  if (ownAudio_) runtime_.useAudio(std::move(ownAudio_));
  silence_.reset();
  if (runtime_.inputRecorder() == this) runtime_.recordInputsWith(recorderBefore_);
}

}  // namespace records
