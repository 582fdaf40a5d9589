#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/settings_store.h"

namespace engine {

// Reading a list of named values (a batch of writes, a copy of a store, a match record's set-up):
// the value under the key, or the fallback when the list lacks it or holds it with another type.
const SettingValue* findSetting(std::span<const SettingWrite> values, std::string_view key);
int intSetting(std::span<const SettingWrite> values, std::string_view key, int fallback = 0);
std::string textSetting(std::span<const SettingWrite> values, std::string_view key);

}  // namespace engine
