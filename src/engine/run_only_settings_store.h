#pragma once

#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/memory_settings_store.h"

namespace engine {

using KeySet = std::set<std::string, std::less<>>;

// Whether a key of the set starts with the prefix; every key does with the empty one.
bool anyKeyUnder(const KeySet& keys, std::string_view prefix);

// Settings kept for this run only, standing in for a lasting store that takes no writes (a
// read-only settings file, a folder out of reach): it starts with what the lasting store holds,
// and every value the run writes counts as unsaved, so that no screen shows it as kept.
class RunOnlySettingsStore final : public MemorySettingsStore {
 public:
  explicit RunOnlySettingsStore(std::span<const SettingWrite> stored = {});

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void writeAll(std::span<const SettingWrite> writes) override;
  bool unsavedUnder(std::string_view keyPrefix) const override;

 private:
  KeySet written_;
};

}  // namespace engine
