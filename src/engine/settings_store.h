#pragma once

#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;

// A float that is not a number is stored as no value at all: no volume or position read back
// from the store is ever NaN.
inline bool isNotANumber(const SettingValue& value) {
  const float* fraction = std::get_if<float>(&value);
  return fraction != nullptr && std::isnan(*fraction);
}

// One value of a batch that is stored all together or not at all.
struct SettingWrite {
  std::string key;
  SettingValue value;
};

// Stored settings: integers, floats and strings under text keys, kept between runs. A read of an
// absent key, or of a key stored with another type, answers the fallback and writes nothing.
// Writing a NaN float removes the key.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual int getInt(std::string_view key, int fallback = 0) const = 0;
  virtual float getFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string getString(std::string_view key, std::string_view fallback = {}) const = 0;

  // Every write is durable when the call returns.
  virtual void setInt(std::string_view key, int value) = 0;
  virtual void setFloat(std::string_view key, float value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void deleteKey(std::string_view key) = 0;

  // Several values that belong together, such as both sides of a settlement: after a crash or a
  // failed write the stored file holds either all of them or none. A later write of a key in the
  // batch wins over an earlier one.
  virtual void writeAll(std::span<const SettingWrite> writes) = 0;

  // A value written under a key that starts with the prefix has not reached the lasting store:
  // its write failed (a full disk) and none has worked since, or this run keeps its settings in
  // memory alone (a read-only file). The empty prefix asks about every key. A store that was
  // never meant to last (a test's, a script's) has nothing unsaved.
  virtual bool unsavedUnder(std::string_view keyPrefix) const {
    (void)keyPrefix;
    return false;
  }
  // One more try to save what failed writes left unsaved; the runtime calls it now and then
  // while anything is unsaved, so that a disk with room again gets the values without waiting
  // for the player's next change.
  virtual void saveAgain() {}
  // Every stored value in key order, for a record that starts from them.
  virtual std::vector<SettingWrite> everything() const = 0;
};

}  // namespace engine
