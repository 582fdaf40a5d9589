#include "engine/sqlite_settings_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/log.h"
#include "engine/run_only_settings_store.h"
#include "engine/sqlite_connection.h"
#include "engine/sqlite_damaged_copy.h"
#include "engine/sqlite_settings_identity.h"
#include "engine/sqlite_settings_rows.h"

namespace engine {

namespace {

using namespace sqlite;
using std::filesystem::path;

// Long enough for a slow disk to finish a write, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 250;

// WAL with synchronous=FULL syncs the log at every commit, so each committed write is durable
// when sqlite3_step returns. The journal mode is switched only once the file has proved sound,
// because switching rewrites its header and a damaged file is kept as it was found.
constexpr const char* kSyncSql = "PRAGMA synchronous = FULL";
constexpr const char* kJournalSql = "PRAGMA journal_mode = WAL";
constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kEraseSql = "DELETE FROM settings WHERE key = ?1";

// What the screen shows while progress is not being saved.
constexpr const char* kNotSavedThisRun = "PROGRESS IS NOT SAVED THIS TIME";
constexpr const char* kNotSavedNow = "PROGRESS IS NOT BEING SAVED RIGHT NOW";

constexpr int kKeyIndex = 1;
constexpr int kTypeIndex = 2;
constexpr int kValueIndex = 3;

enum class FileState { Usable, ReadOnly, Damaged, Foreign, Unusable };
// Immutable reads a file in a folder where not even SQLite's index of the log can be made; it
// ignores a log, so it comes last.
enum class Access { ReadWrite, ReadOnly, Immutable };

// What a look at the file found. A damaged file keeps whatever rows could be read from it.
struct Opened {
  FileState state = FileState::Usable;
  std::string reason;
  std::unique_ptr<SqliteConnection> connection;
  FoundRows found;
  bool complete = true;   // every row of the table was reached
  bool salvaged = false;  // the rows came from a damaged copy and still need storing
  bool locked = false;    // another program holds the file
};

// A damaged file must be told apart from one that is only out of reach (locked, read-only,
// folder gone): only the first is set aside, the second is left alone for the next run.
FileState stateAfter(int result) {
  const int primary = primaryCode(result);
  const bool damaged =
      primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  return damaged ? FileState::Damaged : FileState::Unusable;
}

int checkIntegrity(sqlite3* db) {
  Statement check;
  int result = prepare(db, "PRAGMA quick_check(1)", check);
  if (result == SQLITE_OK) result = sqlite3_step(check.get());
  if (result != SQLITE_ROW) return result;
  return columnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

// Until the file has proved sound, closing must not checkpoint its log into it: a damaged file
// and its log are kept exactly as they were found.
void checkpointOnClose(sqlite3* db, bool checkpoint) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

// Every byte but the plain ones is escaped, so that no character of a folder's name can pass
// for a part of the address.
std::string immutableUri(const path& file) {
  std::string uri = "file:";
  for (const char c : file.string()) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '.' || c == '_';
    uri += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return uri + "?immutable=1";
}

int openHandle(const path& file, Access access, sqlite3** db) {
  switch (access) {
    case Access::ReadWrite:
      return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    case Access::ReadOnly:
      return sqlite3_open_v2(file.c_str(), db, SQLITE_OPEN_READONLY, nullptr);
    case Access::Immutable:
      return sqlite3_open_v2(immutableUri(file).c_str(), db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
  }
  return SQLITE_MISUSE;
}

int connect(const path& file, Access access, SqliteConnection& connection) {
  sqlite3* db = nullptr;
  int result = openHandle(file, access, &db);
  connection.db.reset(db);
  if (result != SQLITE_OK) return result;
  checkpointOnClose(db, false);
  sqlite3_extended_result_codes(db, 1);
  if (access == Access::ReadWrite && sqlite3_db_readonly(db, "main") == 1) return SQLITE_READONLY;
  result = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (result == SQLITE_OK && access == Access::ReadWrite) result = execute(db, kSyncSql);
  return result == SQLITE_OK ? checkIntegrity(db) : result;
}

int prepareStatements(SqliteConnection& connection) {
  sqlite3* db = connection.db.get();
  int result = prepare(db, kUpsertSql, connection.upsert);
  if (result == SQLITE_OK) result = prepare(db, kEraseSql, connection.erase);
  return result;
}

Opened failed(FileState state, std::string reason) {
  Opened opened;
  opened.state = state;
  opened.reason = std::move(reason);
  return opened;
}

Opened failed(sqlite3* db, int result) {
  Opened opened = failed(stateAfter(result), std::string(describe(db, result)));
  const int primary = primaryCode(result);
  opened.locked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
  return opened;
}

// Reads the file and readies it for writing. Rows read before a failure are kept in the answer,
// so that a damaged file can still give up what it holds.
Opened openFile(const path& file, Access access) {
  Opened opened;
  opened.connection = std::make_unique<SqliteConnection>();
  SqliteConnection& connection = *opened.connection;
  int result = connect(file, access, connection);
  sqlite3* db = connection.db.get();
  Identity identity = Identity::Ours;
  if (result == SQLITE_OK) result = identify(db, identity);
  if (result != SQLITE_OK) return failed(db, result);
  if (identity == Identity::Foreign) return failed(FileState::Foreign, "another program's");
  if (identity == Identity::Newer) {
    return failed(FileState::Unusable, "written by a newer version of the game");
  }
  const bool writable = access == Access::ReadWrite;
  if (writable && identity != Identity::Ours) result = makeOurs(db, identity);
  if (writable && result == SQLITE_OK) result = prepareStatements(connection);
  if (result == SQLITE_OK && identity != Identity::New) {
    result = scanRows(db, ScanOrder::ByKey, opened.found);
  }
  if (writable && result == SQLITE_OK) result = execute(db, kJournalSql);
  if (result == SQLITE_OK) {
    checkpointOnClose(db, true);
    opened.state = writable ? FileState::Usable : FileState::ReadOnly;
    return opened;
  }
  Opened broken = failed(db, result);
  broken.found = std::move(opened.found);
  return broken;
}

// Reads what can still be read from a damaged copy: first in key order up to the first broken
// page, then from the other end back to it.
Opened salvage(const path& aside, Opened damaged) {
  damaged.found = {};
  SqliteConnection connection;
  sqlite3* raw = nullptr;
  if (sqlite3_open_v2(aside.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    connection.db.reset(raw);
    checkpointOnClose(raw, false);
    damaged.complete = scanRows(raw, ScanOrder::ByKey, damaged.found) == SQLITE_OK;
    if (!damaged.complete) scanRows(raw, ScanOrder::ByKeyDescending, damaged.found);
  } else {
    connection.db.reset(raw);
    damaged.complete = false;
  }
  return damaged;
}

std::string lostRows(const Opened& salvaged) {
  const std::size_t dropped = salvaged.found.droppedKeys.size();
  if (salvaged.complete) return std::to_string(dropped);
  constexpr std::string_view kUnreadable = "whatever stood on its unreadable pages";
  return dropped == 0 ? std::string(kUnreadable) : fmt::format("{} and {}", dropped, kUnreadable);
}

// A damaged file is set aside whole, and every row that can still be read moves into the fresh
// file. Another program's file is set aside untouched and nothing of it is taken.
Opened replaceUnsound(const path& file, Opened unsound, Log& log) {
  unsound.connection.reset();
  const bool foreign = unsound.state == FileState::Foreign;
  const std::optional<SetAside> aside = setAside(file);
  if (!aside) {
    return failed(FileState::Unusable, fmt::format("{}, could not be moved aside", unsound.reason));
  }
  Opened fresh = openFile(file, Access::ReadWrite);
  if (foreign) {
    log.write(fmt::format(
        "settings: {} is another program's database, not this game's settings file; kept it "
        "as {} and started again with default settings",
        file.string(), aside->copy.filename().string()));
    return fresh;
  }
  Opened salvaged = salvage(aside->copy, std::move(unsound));
  log.write(fmt::format(
      "settings: {} is damaged ({}); kept it{} as {}, saved {} settings from it into a fresh "
      "file and lost {}",
      file.string(), salvaged.reason, aside->withLog ? " with its log" : "",
      aside->copy.filename().string(), salvaged.found.values.size(), lostRows(salvaged)));
  fresh.found.values = std::move(salvaged.found.values);
  fresh.salvaged = true;
  return fresh;
}

std::vector<SettingWrite> writesOf(const FoundRows& found) {
  std::vector<SettingWrite> writes;
  for (const auto& [key, value] : found.values) writes.push_back({key, value});
  return writes;
}

std::string quotedKeys(std::span<const SettingWrite> writes) {
  std::string keys;
  for (const SettingWrite& write : writes) {
    keys += fmt::format("{}{:?}", keys.empty() ? "" : ", ", write.key);
  }
  return keys;
}

std::unique_ptr<SettingsStore> keepInMemory(Log& log, const path& file, std::string_view reason) {
  log.notice(fmt::format("settings: cannot use {} ({}); settings are kept in memory for this run",
                         file.string(), reason),
             kNotSavedThisRun);
  return std::make_unique<RunOnlySettingsStore>();
}

// A file that can be read but not written still knows the player's chips: play on with them,
// and say once that nothing of this run will be kept.
std::unique_ptr<SettingsStore> readOnly(Log& log, const path& file, const FoundRows& found) {
  log.notice(fmt::format("settings: {} cannot be written; playing on with the stored settings, "
                         "but progress will not be saved this run",
                         file.string()),
             kNotSavedThisRun);
  return std::make_unique<RunOnlySettingsStore>(writesOf(found));
}

}  // namespace

// A relative folder would depend on where the game was started from, so it counts as unset.
std::optional<std::filesystem::path> defaultDataDir(std::string_view appFolder) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && path(dataHome).is_absolute()) return path(dataHome) / appFolder;
  const char* home = std::getenv("HOME");
  if (home == nullptr || !path(home).is_absolute()) return std::nullopt;
  return path(home) / ".local" / "share" / appFolder;
}

std::unique_ptr<SettingsStore> SqliteSettingsStore::open(const path& dataDir, Log& log) {
  const path file = dataDir / kFileName;
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) return keepInMemory(log, file, error.message());
  Opened opened = openFile(file, Access::ReadWrite);
  // A locked file is another copy's at work: reading it past the lock could read half a write.
  if (opened.state == FileState::Unusable && !opened.locked &&
      std::filesystem::exists(file, error)) {
    for (Access access : {Access::ReadOnly, Access::Immutable}) {
      Opened readable = openFile(file, access);
      if (readable.state == FileState::ReadOnly) return readOnly(log, file, readable.found);
    }
  }
  if (opened.state == FileState::Damaged || opened.state == FileState::Foreign) {
    opened = replaceUnsound(file, std::move(opened), log);
  }
  if (opened.state != FileState::Usable) return keepInMemory(log, file, opened.reason);
  for (std::string& note : opened.found.notes) log.write(std::move(note));
  const std::vector<SettingWrite> found = writesOf(opened.found);
  // The constructor is private so that a store exists only in a usable state.
  std::unique_ptr<SqliteSettingsStore> store(
      new SqliteSettingsStore(std::move(opened.connection), log));
  if (opened.salvaged) {
    store->writeAll(found);
  } else {
    store->values_.writeAll(found);
    store->putRight(opened.found);
  }
  return store;
}

// What had to be dropped or clamped is put right in the file, so that it is reported once.
void SqliteSettingsStore::putRight(const sqlite::FoundRows& found) {
  std::vector<SettingWrite> clamped;
  for (const std::string& key : found.clampedKeys) clamped.push_back({key, found.values.at(key)});
  if (!clamped.empty()) writeAll(clamped);
  for (const std::string& key : found.droppedKeys) deleteKey(key);
}

SqliteSettingsStore::SqliteSettingsStore(std::unique_ptr<SqliteConnection> connection, Log& log)
    : connection_(std::move(connection)), log_(log) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

bool SqliteSettingsStore::hasKey(std::string_view key) const { return values_.hasKey(key); }

int SqliteSettingsStore::getInt(std::string_view key, int fallback) const {
  return values_.getInt(key, fallback);
}

float SqliteSettingsStore::getFloat(std::string_view key, float fallback) const {
  return values_.getFloat(key, fallback);
}

std::string SqliteSettingsStore::getString(std::string_view key, std::string_view fallback) const {
  return values_.getString(key, fallback);
}

void SqliteSettingsStore::setInt(std::string_view key, int value) {
  writeOne(SettingWrite{std::string(key), value});
}

void SqliteSettingsStore::setFloat(std::string_view key, float value) {
  writeOne(SettingWrite{std::string(key), value});
}

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
  writeOne(SettingWrite{std::string(key), std::string(value)});
}

void SqliteSettingsStore::writeOne(const SettingWrite& write) {
  writeAll(std::span<const SettingWrite>(&write, 1));
}

// Values a failed write left unsaved ride along with every later write, so that they reach the
// file as soon as it takes writes again.
void SqliteSettingsStore::writeAll(std::span<const SettingWrite> writes) {
  values_.writeAll(writes);
  std::vector<SettingWrite> batch(writes.begin(), writes.end());
  for (const std::string& key : unsaved_) {
    if (const SettingValue* value = values_.find(key)) batch.push_back({key, *value});
  }
  const int result = writeRows(batch);
  if (result == SQLITE_OK) {
    noteSaved();
    return;
  }
  for (const SettingWrite& write : writes) unsaved_.insert(write.key);
  noteUnsaved(quotedKeys(writes), result);
}

bool SqliteSettingsStore::unsavedUnder(std::string_view keyPrefix) const {
  return anyKeyUnder(unsaved_, keyPrefix);
}

// An empty batch carries just what is still unsaved.
void SqliteSettingsStore::saveAgain() {
  if (!unsaved_.empty()) writeAll({});
}

void SqliteSettingsStore::deleteKey(std::string_view key) {
  values_.deleteKey(key);
  const auto pending = unsaved_.find(key);
  if (pending != unsaved_.end()) unsaved_.erase(pending);
  const int result = eraseRow(key);
  if (result != SQLITE_OK) noteUnsaved(fmt::format("the removal of {:?}", key), result);
}

// One transaction for the whole batch; IMMEDIATE takes the write lock up front, so a busy file
// fails the batch before any row of it is written rather than halfway.
int SqliteSettingsStore::writeRows(std::span<const SettingWrite> writes) {
  sqlite3* db = connection_->db.get();
  int result = sqlite::execute(db, "BEGIN IMMEDIATE");
  for (const SettingWrite& write : writes) {
    if (result == SQLITE_OK) result = writeRow(write);
  }
  if (result == SQLITE_OK) result = sqlite::execute(db, "COMMIT");
  if (result != SQLITE_OK && sqlite3_get_autocommit(db) == 0) sqlite::execute(db, "ROLLBACK");
  return result;
}

int SqliteSettingsStore::writeRow(const SettingWrite& write) {
  if (isNotANumber(write.value)) return eraseRow(write.key);
  sqlite3_stmt* upsert = connection_->upsert.get();
  const sqlite::StatementUse use(upsert);
  int result = sqlite::bindText(upsert, kKeyIndex, write.key);
  if (result == SQLITE_OK) {
    result = sqlite3_bind_int(upsert, kTypeIndex, static_cast<int>(sqlite::typeOf(write.value)));
  }
  if (result == SQLITE_OK) result = sqlite::bindValue(upsert, kValueIndex, write.value);
  return result == SQLITE_OK ? sqlite::finish(upsert) : result;
}

int SqliteSettingsStore::eraseRow(std::string_view key) {
  sqlite3_stmt* erase = connection_->erase.get();
  const sqlite::StatementUse use(erase);
  const int result = sqlite::bindText(erase, kKeyIndex, key);
  return result == SQLITE_OK ? sqlite::finish(erase) : result;
}

// A full disk fails every write of a slider's drag: one line when saving stops, one when it
// works again.
void SqliteSettingsStore::noteUnsaved(std::string_view what, int result) {
  if (saving_ == Saving::Failing) return;
  saving_ = Saving::Failing;
  log_.notice(fmt::format("settings: could not save {} in the settings file ({}); changes hold "
                          "for this run and are saved as soon as the file takes them again",
                          what, sqlite3_errstr(result)),
              kNotSavedNow);
}

void SqliteSettingsStore::noteSaved() {
  unsaved_.clear();
  if (saving_ == Saving::Works) return;
  saving_ = Saving::Works;
  log_.write("settings: saving works again; every change of this run is in the settings file");
  log_.withdrawNotice();
}

}  // namespace engine
