/*
 * Holds settings in memory and notes the key of each change in written_, from which alone
 * unsavedUnder answers. No method here takes a key out again.
 */
#include "engine/run_only_settings_store.h"

namespace engine {

// Keys are sorted, so the first one not below the prefix decides: for "b." among "a.x" and "b.y"
// that is "b.y".
bool anyKeyUnder(const KeySet& keys, std::string_view prefix) {
  const auto first = keys.lower_bound(prefix);
  return first != keys.end() && std::string_view(*first).substr(0, prefix.size()) == prefix;
}

RunOnlySettingsStore::RunOnlySettingsStore(std::span<const SettingWrite> stored) {
  // Calling the base's writeAll keeps these starting values out of written_.
  MemorySettingsStore::writeAll(stored);
}

void RunOnlySettingsStore::setInt(std::string_view key, int value) {
  MemorySettingsStore::setInt(key, value);
  written_.emplace(key);
}

void RunOnlySettingsStore::setFloat(std::string_view key, float value) {
  MemorySettingsStore::setFloat(key, value);
  written_.emplace(key);
}

void RunOnlySettingsStore::setString(std::string_view key, std::string_view value) {
  MemorySettingsStore::setString(key, value);
  written_.emplace(key);
}

void RunOnlySettingsStore::deleteKey(std::string_view key) {
  MemorySettingsStore::deleteKey(key);
  // A deletion counts as unsaved too, even of a key never stored.
  written_.emplace(key);
}

void RunOnlySettingsStore::writeAll(std::span<const SettingWrite> writes) {
  MemorySettingsStore::writeAll(writes);
  for (const SettingWrite& write : writes) written_.insert(write.key);
}

bool RunOnlySettingsStore::unsavedUnder(std::string_view keyPrefix) const {
  return anyKeyUnder(written_, keyPrefix);
}

}  // namespace engine
