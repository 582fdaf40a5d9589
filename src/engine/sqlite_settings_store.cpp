#include "engine/sqlite_settings_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <variant>

#include "engine/log.h"

namespace engine {

struct SqliteConnection {
  struct Close {
    void operator()(sqlite3* handle) const { sqlite3_close_v2(handle); }
  };
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

  // Declared first so that it is closed after the statements are finalized.
  std::unique_ptr<sqlite3, Close> db;
  Statement upsert;
  Statement erase;
};

namespace {

using Statement = SqliteConnection::Statement;
using std::filesystem::path;

constexpr std::string_view kAppFolder = "farkle";
// Long enough for another copy of the game to finish a write, short enough not to stall a frame
// for long when the file stays locked.
constexpr int kBusyTimeoutMs = 250;
// Extended result codes keep the primary code in their low byte.
constexpr int kPrimaryCodeMask = 0xff;

// WAL with synchronous=FULL syncs the log at every commit, so each autocommitted write is
// durable when sqlite3_step returns. The journal mode is switched only once the file has proved
// sound, because switching rewrites its header and a damaged file is kept as it was found.
constexpr const char* kSyncSql = "PRAGMA synchronous = FULL";
constexpr const char* kJournalSql = "PRAGMA journal_mode = WAL";
constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kEraseSql = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kSelectSql = "SELECT key, type, value FROM settings";

constexpr int kKeyIndex = 1;
constexpr int kTypeIndex = 2;
constexpr int kValueIndex = 3;
constexpr int kKeyColumn = 0;
constexpr int kTypeColumn = 1;
constexpr int kValueColumn = 2;

// Written to the type column; the numbers are part of the file format.
enum class StoredType : int { Int = 1, Float = 2, String = 3 };

enum class FileState { Usable, Damaged, Unusable };

struct Opened {
  FileState state = FileState::Usable;
  std::string reason;
  std::unique_ptr<SqliteConnection> connection;
  MemorySettingsStore values;
};

Opened failed(FileState state, std::string reason) {
  Opened opened;
  opened.state = state;
  opened.reason = std::move(reason);
  return opened;
}

// A damaged file must be told apart from one that is only out of reach (locked, read-only,
// folder gone): only the first is set aside, the second is left alone for the next run. While
// opening, a plain SQL error means the file's tables are not the ones this store made.
FileState stateAfter(int result) {
  const int primary = result & kPrimaryCodeMask;
  const bool damaged =
      primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
  return damaged ? FileState::Damaged : FileState::Unusable;
}

std::string describe(sqlite3* db, int result) {
  return db != nullptr && sqlite3_errcode(db) == result ? sqlite3_errmsg(db)
                                                        : sqlite3_errstr(result);
}

int prepare(sqlite3* db, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int result = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  statement.reset(raw);
  return result;
}

// A null pointer would bind SQL NULL, so an empty view still binds an empty text.
int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
  constexpr auto kLongest = static_cast<std::size_t>(std::numeric_limits<int>::max());
  if (text.size() > kLongest) return SQLITE_TOOBIG;
  return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string_view columnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return {text == nullptr ? "" : text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

int finish(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

// Unbinds when the write is over, so no statement keeps pointing at the caller's key.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

StoredType typeOf(const SettingValue& value) {
  if (std::holds_alternative<int>(value)) return StoredType::Int;
  if (std::holds_alternative<float>(value)) return StoredType::Float;
  return StoredType::String;
}

int bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
  if (const int* number = std::get_if<int>(&value)) {
    return sqlite3_bind_int(statement, index, *number);
  }
  if (const float* fraction = std::get_if<float>(&value)) {
    return sqlite3_bind_double(statement, index, static_cast<double>(*fraction));
  }
  return bindText(statement, index, std::get<std::string>(value));
}

int writeRow(SqliteConnection& connection, const SettingWrite& write) {
  sqlite3_stmt* upsert = connection.upsert.get();
  const StatementUse use(upsert);
  int result = bindText(upsert, kKeyIndex, write.key);
  if (result == SQLITE_OK) {
    result = sqlite3_bind_int(upsert, kTypeIndex, static_cast<int>(typeOf(write.value)));
  }
  if (result == SQLITE_OK) result = bindValue(upsert, kValueIndex, write.value);
  return result == SQLITE_OK ? finish(upsert) : result;
}

// One transaction for the whole batch; IMMEDIATE takes the write lock up front, so a busy file
// fails the batch before any row of it is written rather than halfway.
int writeRows(SqliteConnection& connection, std::span<const SettingWrite> writes) {
  sqlite3* db = connection.db.get();
  int result = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  for (const SettingWrite& write : writes) {
    if (result == SQLITE_OK) result = writeRow(connection, write);
  }
  if (result == SQLITE_OK) result = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  if (result != SQLITE_OK && sqlite3_get_autocommit(db) == 0) {
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return result;
}

std::string quotedKeys(std::span<const SettingWrite> writes) {
  std::string keys;
  for (const SettingWrite& write : writes) {
    keys += fmt::format("{}{:?}", keys.empty() ? "" : ", ", write.key);
  }
  return keys;
}

int eraseRow(SqliteConnection& connection, std::string_view key) {
  sqlite3_stmt* erase = connection.erase.get();
  const StatementUse use(erase);
  const int result = bindText(erase, kKeyIndex, key);
  return result == SQLITE_OK ? finish(erase) : result;
}

void loadInt(sqlite3_stmt* row, MemorySettingsStore& values) {
  if (sqlite3_column_type(row, kValueColumn) != SQLITE_INTEGER) return;
  const sqlite3_int64 value = sqlite3_column_int64(row, kValueColumn);
  if (value < INT_MIN || value > INT_MAX) return;
  values.setInt(columnText(row, kKeyColumn), static_cast<int>(value));
}

// SQLite stores a NaN as NULL, so a NULL float comes back as a NaN.
void loadFloat(sqlite3_stmt* row, MemorySettingsStore& values) {
  const int storage = sqlite3_column_type(row, kValueColumn);
  if (storage != SQLITE_FLOAT && storage != SQLITE_NULL) return;
  const float value = storage == SQLITE_NULL
                          ? std::numeric_limits<float>::quiet_NaN()
                          : static_cast<float>(sqlite3_column_double(row, kValueColumn));
  values.setFloat(columnText(row, kKeyColumn), value);
}

void loadString(sqlite3_stmt* row, MemorySettingsStore& values) {
  if (sqlite3_column_type(row, kValueColumn) != SQLITE_TEXT) return;
  values.setString(columnText(row, kKeyColumn), columnText(row, kValueColumn));
}

// A row whose value does not fit its type reads as absent, like the fallback promises.
void loadRow(sqlite3_stmt* row, MemorySettingsStore& values) {
  switch (static_cast<StoredType>(sqlite3_column_int(row, kTypeColumn))) {
    case StoredType::Int:
      return loadInt(row, values);
    case StoredType::Float:
      return loadFloat(row, values);
    case StoredType::String:
      return loadString(row, values);
  }
}

int loadValues(sqlite3* db, MemorySettingsStore& values) {
  Statement select;
  int result = prepare(db, kSelectSql, select);
  if (result != SQLITE_OK) return result;
  while ((result = sqlite3_step(select.get())) == SQLITE_ROW) loadRow(select.get(), values);
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int checkIntegrity(sqlite3* db) {
  Statement check;
  int result = prepare(db, "PRAGMA quick_check(1)", check);
  if (result == SQLITE_OK) result = sqlite3_step(check.get());
  if (result != SQLITE_ROW) return result;
  return columnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int connect(const path& file, SqliteConnection& connection) {
  sqlite3* db = nullptr;
  int result =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection.db.reset(db);
  if (result == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) result = SQLITE_READONLY;
  if (result == SQLITE_OK) result = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (result == SQLITE_OK) result = sqlite3_exec(db, kSyncSql, nullptr, nullptr, nullptr);
  return result == SQLITE_OK ? checkIntegrity(db) : result;
}

int prepareStatements(SqliteConnection& connection) {
  sqlite3* db = connection.db.get();
  int result = sqlite3_exec(db, kCreateSql, nullptr, nullptr, nullptr);
  if (result == SQLITE_OK) result = prepare(db, kUpsertSql, connection.upsert);
  if (result == SQLITE_OK) result = prepare(db, kEraseSql, connection.erase);
  return result;
}

Opened openFile(const path& file) {
  Opened opened;
  opened.connection = std::make_unique<SqliteConnection>();
  SqliteConnection& connection = *opened.connection;
  int result = connect(file, connection);
  if (result == SQLITE_OK) result = prepareStatements(connection);
  if (result == SQLITE_OK) result = loadValues(connection.db.get(), opened.values);
  if (result == SQLITE_OK) {
    result = sqlite3_exec(connection.db.get(), kJournalSql, nullptr, nullptr, nullptr);
  }
  if (result == SQLITE_OK) return opened;
  return failed(stateAfter(result), describe(connection.db.get(), result));
}

// The first number that no earlier copy uses, so that none is ever replaced.
path freeDamagedName(const path& file) {
  for (int number = 1;; ++number) {
    path candidate = file;
    candidate += fmt::format(".damaged-{}", number);
    std::error_code error;
    if (!std::filesystem::exists(candidate, error)) return candidate;
  }
}

// A journal left beside needs no moving: SQLite discards the journal of an empty database, and
// the fresh file starts empty.
std::optional<path> setAside(const path& file) {
  const path aside = freeDamagedName(file);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) return std::nullopt;
  return aside;
}

Opened replaceDamaged(const path& file, const std::string& reason, Log& log) {
  const std::optional<path> aside = setAside(file);
  if (!aside) {
    return failed(FileState::Unusable,
                  fmt::format("damaged, could not be moved aside: {}", reason));
  }
  log.write(fmt::format(
      "settings: {} is damaged or not a settings file ({}); kept it as {} and started again "
      "with default settings",
      file.string(), reason, aside->filename().string()));
  return openFile(file);
}

std::unique_ptr<SettingsStore> keepInMemory(Log& log, const path& file, std::string_view reason) {
  log.write(fmt::format("settings: cannot use {} ({}); settings are kept in memory for this run",
                        file.string(), reason));
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace

std::filesystem::path defaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && *dataHome != '\0') return path(dataHome) / kAppFolder;
  const char* home = std::getenv("HOME");
  return path(home == nullptr ? "" : home) / ".local" / "share" / kAppFolder;
}

std::unique_ptr<SettingsStore> SqliteSettingsStore::open(const path& dataDir, Log& log) {
  const path file = dataDir / kFileName;
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) return keepInMemory(log, file, error.message());
  Opened opened = openFile(file);
  if (opened.state == FileState::Damaged) opened = replaceDamaged(file, opened.reason, log);
  if (opened.state != FileState::Usable) return keepInMemory(log, file, opened.reason);
  // The constructor is private so that a store exists only in a usable state.
  return std::unique_ptr<SettingsStore>(
      new SqliteSettingsStore(std::move(opened.connection), std::move(opened.values), log));
}

SqliteSettingsStore::SqliteSettingsStore(std::unique_ptr<SqliteConnection> connection,
                                         MemorySettingsStore values, Log& log)
    : connection_(std::move(connection)), values_(std::move(values)), log_(log) {}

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

void SqliteSettingsStore::writeAll(std::span<const SettingWrite> writes) {
  values_.writeAll(writes);
  reportFailure("save", quotedKeys(writes), writeRows(*connection_, writes));
}

void SqliteSettingsStore::deleteKey(std::string_view key) {
  values_.deleteKey(key);
  reportFailure("delete", fmt::format("{:?}", key), eraseRow(*connection_, key));
}

void SqliteSettingsStore::reportFailure(std::string_view action, std::string_view keys,
                                        int result) {
  if (result == SQLITE_OK) return;
  log_.write(fmt::format(
      "settings: could not {} {} in the settings file ({}); the change holds for this run only",
      action, keys, sqlite3_errstr(result)));
}

}  // namespace engine
