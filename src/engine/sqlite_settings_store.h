#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/memory_settings_store.h"
#include "engine/settings_store.h"

namespace engine {

class Log;
struct SqliteConnection;

// $XDG_DATA_HOME/farkle when XDG_DATA_HOME is set and not empty, else $HOME/.local/share/farkle.
std::filesystem::path defaultDataDir();

// The embedded default: one SQLite file in the data folder. Each write, or batch, is one
// transaction with a synchronous journal, so a value is on disk when the call returns, even if
// the process is killed right after. Values are read once at opening and then served from
// memory, which also keeps a value whose write failed for the rest of the run.
class SqliteSettingsStore final : public SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.db";

  // Always answers a usable store and never throws. A folder or file that cannot be used gives
  // one log line and a store in memory for this run. A damaged file, or one that is not a
  // settings file, gives one log line, is kept beside as settings.db.damaged-N (a number no
  // earlier copy has), and a fresh file with default settings takes its place.
  // The log must outlive the store: failed writes are reported there later.
  static std::unique_ptr<SettingsStore> open(const std::filesystem::path& dataDir, Log& log);

  ~SqliteSettingsStore() override;

  bool hasKey(std::string_view key) const override;
  int getInt(std::string_view key, int fallback = 0) const override;
  float getFloat(std::string_view key, float fallback = 0.0f) const override;
  std::string getString(std::string_view key, std::string_view fallback = {}) const override;

  void setInt(std::string_view key, int value) override;
  void setFloat(std::string_view key, float value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  void writeAll(std::span<const SettingWrite> writes) override;

 private:
  SqliteSettingsStore(std::unique_ptr<SqliteConnection> connection, MemorySettingsStore values,
                      Log& log);

  void writeOne(const SettingWrite& write);
  // result is SQLite's answer to the write; anything but success costs one log line.
  void reportFailure(std::string_view action, std::string_view keys, int result);

  std::unique_ptr<SqliteConnection> connection_;
  MemorySettingsStore values_;
  Log& log_;
};

}  // namespace engine
