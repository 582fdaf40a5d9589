#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/settings_store.h"

namespace engine {

// Settings that live only as long as the object: for tests, scripts, and the run in which the
// settings file cannot be used. Each value keeps the type it was written with. A test's store
// that watches some calls derives from it, overrides those and passes them on.
class MemorySettingsStore : public SettingsStore {
 public:
  using Values = std::map<std::string, SettingValue, std::less<>>;

  bool hasKey(std::string_view key) const override;
  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void writeAll(std::span<const SettingWrite> writes) override;
  std::vector<SettingWrite> everything() const override;

  // The value the key holds, of whatever type, else null.
  const SettingValue* find(std::string_view key) const;
  const Values& values() const { return values_; }

 private:
  void store(std::string key, SettingValue value);

  // The stored value if the key holds one of type T, else null.
  template <typename T>
  const T* find(std::string_view key) const;

  Values values_;
};

}  // namespace engine
