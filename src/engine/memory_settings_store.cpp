/*
 * Keeps settings in a sorted map from key to a variant. Getters look the key up by exact type and
 * return the fallback on a miss, while float and batch writes pass through store(), which can
 * erase instead of write.
 */
#include "engine/memory_settings_store.h"

#include <utility>

namespace engine {

const SettingValue* MemorySettingsStore::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

// A type mismatch counts as a miss: after setInt("a", 3), getFloat("a", 1.0f) returns 1.0. The
// inner find(key) picks the plain overload, since T cannot be deduced from the arguments.
template <typename T>
const T* MemorySettingsStore::find(std::string_view key) const {
  const SettingValue* value = find(key);
  return value == nullptr ? nullptr : std::get_if<T>(value);
}

bool MemorySettingsStore::hasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

int MemorySettingsStore::getInt(std::string_view key, int fallback) const {
  const int* value = find<int>(key);
  return value == nullptr ? fallback : *value;
}

float MemorySettingsStore::getFloat(std::string_view key, float fallback) const {
  const float* value = find<float>(key);
  return value == nullptr ? fallback : *value;
}

std::string MemorySettingsStore::getString(std::string_view key, std::string_view fallback) const {
  const std::string* value = find<std::string>(key);
  return value == nullptr ? std::string(fallback) : *value;
}

void MemorySettingsStore::setInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::setFloat(std::string_view key, float value) {
  store(std::string(key), value);
}

void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::deleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

// Writes apply in order, so the last one for a repeated key wins.
void MemorySettingsStore::writeAll(std::span<const SettingWrite> writes) {
  for (const SettingWrite& write : writes) store(write.key, write.value);
}

// A value that isNotANumber() accepts leaves the key absent, so later getters return their
// fallback.
void MemorySettingsStore::store(std::string key, SettingValue value) {
  // Not through deleteKey: a store that derives from this one may do more on a deletion.
  if (isNotANumber(value)) {
    values_.erase(key);
  } else {
    values_.insert_or_assign(std::move(key), std::move(value));
  }
}

// Entries come out in key order, the map's own.
std::vector<SettingWrite> MemorySettingsStore::everything() const {
  std::vector<SettingWrite> all;
  for (const auto& [key, value] : values_) all.push_back({key, value});
  return all;
}

}  // namespace engine
