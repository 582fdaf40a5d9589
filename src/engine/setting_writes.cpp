/*
 * Looks settings up by a linear scan; the typed readers build on findSetting() and never convert
 * between types.
 */
#include "engine/setting_writes.h"

#include <variant>

namespace engine {

// The first entry with the key wins. The result points into the caller's list and must not outlive
// it.
const SettingValue* findSetting(std::span<const SettingWrite> values, std::string_view key) {
  for (const SettingWrite& write : values) {
    if (write.key == key) return &write.value;
  }
  return nullptr;
}

int intSetting(std::span<const SettingWrite> values, std::string_view key, int fallback) {
  const SettingValue* value = findSetting(values, key);
  // A stored float 2.0 yields null here, hence the fallback.
  const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
  return number != nullptr ? *number : fallback;
}

std::string textSetting(std::span<const SettingWrite> values, std::string_view key) {
  const SettingValue* value = findSetting(values, key);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string();
}

}  // namespace engine
