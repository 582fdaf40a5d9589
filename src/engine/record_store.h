#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input_recorder.h"
#include "engine/settings_store.h"

namespace engine {

using RecordId = std::int64_t;

// How a recorded session stands: still being played (or cut short by a kill), played to its
// end, or given up: left, or settled without its end because it could not be replayed.
enum class RecordStatus { Open = 0, Finished = 1, GivenUp = 2 };

// One input as it reached the game: before the frame numbered `frame`, counted from the
// session's start, and after the frames whose game-clock steps `pace` holds, those that ran
// since the input before it. Replaying the steps and the inputs in order gives the same session.
struct RecordedInput {
  std::int64_t frame = 0;
  InputKind kind = InputKind::Tap;
  std::string target;  // the object's path (object_path.h); empty for the back key
  std::string value;   // a slider's value, a typed text; empty otherwise
  std::vector<double> pace;
};

// A recorded session: what it started from (`setup`: the app's choices, `settings`: the stored
// values it could read), its inputs, and once it is over what it came to (`outcome`). The
// engine keeps these as named values and knows nothing of what they mean.
struct Record {
  RecordId id = 0;
  std::string rules;    // the fingerprint of the rules it was played by
  std::string started;  // when, as the player's clock gave it
  RecordStatus status = RecordStatus::Open;
  std::vector<SettingWrite> setup;
  std::vector<SettingWrite> settings;
  std::vector<SettingWrite> outcome;
  std::vector<RecordedInput> inputs;
};

// Where records are kept. Every call is durable when it returns, as the settings are: a kill
// right after an append leaves that input in the record. Failures are the store's to report;
// a record that could not be written simply ends where the writes stopped.
class RecordStore {
 public:
  virtual ~RecordStore() = default;

  // Stores the record's head (everything but its inputs) and answers its id.
  virtual RecordId begin(const Record& head) = 0;
  virtual void append(RecordId id, const RecordedInput& input) = 0;
  virtual void close(RecordId id, RecordStatus status, std::span<const SettingWrite> outcome) = 0;

  virtual std::optional<Record> load(RecordId id) const = 0;
  // The heads of the newest records first, at most `most` of them, without their inputs.
  virtual std::vector<Record> newest(std::size_t most) const = 0;
  // The newest record still open, if any.
  virtual std::optional<RecordId> lastOpen() const = 0;
};

}  // namespace engine
