#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/memory_settings_store.h"
#include "engine/run_only_settings_store.h"
#include "engine/settings_store.h"

namespace engine {

class Log;
struct SqliteConnection;
namespace sqlite {
struct FoundRows;
}

// The application's folder for its data: $XDG_DATA_HOME/APP when XDG_DATA_HOME is an absolute
// folder, else $HOME/.local/share/APP; none when HOME is unset or relative too.
std::optional<std::filesystem::path> defaultDataDir(std::string_view appFolder);

// The embedded default: one SQLite file in the data folder, marked as this game's. Each write,
// or batch, is one transaction with a synchronous log, so a value is on disk when the call
// returns, even if the process is killed right after. Values are read once at opening and then
// served from memory, which also keeps a value whose write failed for the rest of the run.
class SqliteSettingsStore final : public SettingsStore {
 public:
  static constexpr std::string_view kFileName = "settings.db";

  // Always answers a usable store and never throws. What cannot be opened as it should costs one
  // log line:
  // - a folder or file out of reach gives a store in memory for this run;
  // - a file that can be read but not written gives its stored values, kept in memory;
  // - a damaged file is kept beside as settings.db.damaged-N (a number no earlier copy has)
  //   together with its -wal and -shm, and every row that can still be read moves into a fresh
  //   file; another program's database is set aside the same way and nothing of it is taken.
  // Values of the wrong type are read exactly where they can be, whole numbers beyond an int
  // are clamped, and each value that was dropped or clamped costs a log line of its own.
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
  bool unsavedUnder(std::string_view keyPrefix) const override;
  void saveAgain() override;
  std::vector<SettingWrite> everything() const override { return values_.everything(); }

 private:
  enum class Saving { Works, Failing };

  SqliteSettingsStore(std::unique_ptr<SqliteConnection> connection, Log& log);

  void putRight(const sqlite::FoundRows& found);
  void writeOne(const SettingWrite& write);
  // SQLite's result codes.
  int writeRows(std::span<const SettingWrite> writes);
  int writeRow(const SettingWrite& write);
  int eraseRow(std::string_view key);
  void noteUnsaved(std::string_view what, int result);
  void noteSaved();

  std::unique_ptr<SqliteConnection> connection_;
  MemorySettingsStore values_;
  // Keys whose value in memory has not reached the file yet.
  KeySet unsaved_;
  Saving saving_ = Saving::Works;
  Log& log_;
};

}  // namespace engine
