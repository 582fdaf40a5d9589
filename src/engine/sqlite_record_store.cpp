/*
 * Keeps match records in three tables: a head row, named values for the set-up, settings and
 * outcome, and the inputs in their order. A record is begun, gets its inputs one at a time and is
 * closed with a status and outcome; the reading methods build it again from the same rows.
 * Statements go through Query, which holds on to the first error and skips the steps after it.
 * Failed writes are not reported to the caller as errors: a failed begin gives the id 0, which
 * append and close ignore, and the first failure is logged.
 */
#include "engine/sqlite_record_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/log.h"
#include "engine/record_pace.h"
#include "engine/sqlite_connection.h"
#include "engine/sqlite_settings_identity.h"
#include "engine/sqlite_settings_rows.h"
#include "engine/sqlite_settings_store.h"

namespace engine {

namespace {

using namespace sqlite;

// As the settings store: each write durable when it returns, a slow disk waited for a little.
constexpr int kBusyTimeoutMs = 250;
constexpr const char* kSyncSql = "PRAGMA synchronous = FULL";

// The parts of a record kept as named values; the numbers are part of the file format.
enum class Part : int { Setup = 1, Settings = 2, Outcome = 3 };

// The id is left out, so SQLite picks it as the table's integer primary key and begin reads it
// back.
constexpr const char* kInsertRecordSql =
    "INSERT INTO records(rules, started, status) VALUES(?1, ?2, ?3)";
// The primary key is record, part and key, so a key given twice within one part keeps its last
// value instead of failing the insert.
constexpr const char* kInsertValueSql =
    "INSERT OR REPLACE INTO record_values(record, part, key, type, value) "
    "VALUES(?1, ?2, ?3, ?4, ?5)";
// The step is the number of inputs the record already has: the first gets 0, the third gets 2. No
// counter is kept in memory, and reading by step gives the order of appending.
constexpr const char* kInsertInputSql =
    "INSERT OR REPLACE INTO record_inputs(record, step, frame, kind, target, value, pace) "
    "VALUES(?1, (SELECT count(*) FROM record_inputs WHERE record = ?1), ?2, ?3, ?4, ?5, ?6)";
constexpr const char* kCloseSql = "UPDATE records SET status = ?2 WHERE id = ?1";
constexpr const char* kHeadSql = "SELECT id, rules, started, status FROM records WHERE id = ?1";
constexpr const char* kNewestSql =
    "SELECT id, rules, started, status FROM records ORDER BY id DESC LIMIT ?1";
constexpr const char* kLastOpenSql = "SELECT max(id) FROM records WHERE status = 0";
constexpr const char* kValuesSql =
    "SELECT part, key, type, value FROM record_values WHERE record = ?1 ORDER BY part, key";
constexpr const char* kInputsSql =
    "SELECT frame, kind, target, value, pace FROM record_inputs WHERE record = ?1 ORDER BY step";
constexpr const char* kRecordTablesSql =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN "
    "('records', 'record_values', 'record_inputs')";
constexpr sqlite3_int64 kRecordTables = 3;

int bindInt64(sqlite3_stmt* statement, int index, std::int64_t value) {
  return sqlite3_bind_int64(statement, index, value);
}

// A row of a query with its binds, stepped by the caller; unbound when it goes.
class Query {
 public:
  Query(sqlite3* db, const char* sql) : result_(prepare(db, sql, statement_)) {}
  sqlite3_stmt* get() const { return statement_.get(); }
  int result() const { return result_; }
  // A bind after a failure does nothing, so result_ still names the first error when the chain
  // ends.
  Query& bind(int index, std::int64_t value) {
    if (result_ == SQLITE_OK) result_ = bindInt64(get(), index, value);
    return *this;
  }
  // The text is not copied. It must outlive the last step, as the strings of the records and
  // inputs passed in here do.
  Query& bind(int index, std::string_view text) {
    if (result_ == SQLITE_OK) result_ = bindText(get(), index, text);
    return *this;
  }
  // Unlike the text binds, this has SQLite copy the bytes at once, so they need not outlive the
  // call. Empty bytes bind as an empty blob; a null pointer would bind NULL, which the pace column
  // refuses.
  Query& bindBlob(int index, std::string_view bytes) {
    if (result_ == SQLITE_OK) {
      result_ = sqlite3_bind_blob(get(), index, bytes.empty() ? "" : bytes.data(),
                                  static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    return *this;
  }
  Query& bindValue(int index, const SettingValue& value) {
    if (result_ == SQLITE_OK) result_ = sqlite::bindValue(get(), index, value);
    return *this;
  }
  // For statements that answer no rows. Queries with rows are stepped by their callers, who check
  // result() first.
  int run() { return result_ == SQLITE_OK ? finish(get()) : result_; }

 private:
  // Declared before result_, whose initializer calls prepare and fills this statement. Members are
  // built in the order of declaration, so it must already exist by then.
  Statement statement_;
  int result_;
};

// The type column decides how the value is read, and SQLite converts a value stored in another
// class. A number outside StoredType falls out of the switch and gives nothing, which makes
// readValues refuse the record.
std::optional<SettingValue> valueOf(sqlite3_stmt* row, int typeColumn, int valueColumn) {
  switch (static_cast<StoredType>(sqlite3_column_int(row, typeColumn))) {
    case StoredType::Int:
      return static_cast<int>(sqlite3_column_int64(row, valueColumn));
    case StoredType::Float:
      return static_cast<float>(sqlite3_column_double(row, valueColumn));
    case StoredType::String:
      return std::string(columnText(row, valueColumn));
  }
  return std::nullopt;
}

// The known numbers are listed one by one, so a number from the file becomes a status only when it
// matches one of them. A status added to the enum must be added here too, or its records read as
// unreadable.
std::optional<RecordStatus> statusOf(int stored) {
  switch (stored) {
    case static_cast<int>(RecordStatus::Open):
      return RecordStatus::Open;
    case static_cast<int>(RecordStatus::Finished):
      return RecordStatus::Finished;
    case static_cast<int>(RecordStatus::GivenUp):
      return RecordStatus::GivenUp;
    default:
      return std::nullopt;
  }
}

// The check rests on Tap being the lowest kind and Back the highest, with no gaps between. A kind
// added outside those ends would be refused here, and load would then give nothing for a record
// that holds it.
std::optional<InputKind> kindOf(int stored) {
  if (stored < static_cast<int>(InputKind::Tap) || stored > static_cast<int>(InputKind::Back)) {
    return std::nullopt;
  }
  return static_cast<InputKind>(stored);
}

// The head as a row of kHeadSql or kNewestSql gives it.
std::optional<Record> headOf(sqlite3_stmt* row) {
  // The column numbers are positions in the SELECT lists of both head queries, so the two must
  // keep the same order: id, rules, started, status.
  Record record;
  record.id = sqlite3_column_int64(row, 0);
  record.rules = std::string(columnText(row, 1));
  record.started = std::string(columnText(row, 2));
  std::optional<RecordStatus> status = statusOf(sqlite3_column_int(row, 3));
  if (!status) return std::nullopt;
  record.status = *status;
  return record;
}

// Sorts the values into the record's three lists by their part. Within a list they come in key
// order, not in the order they were written: a set-up saved as b, a reads back as a, b. One value
// of an unknown type or part fails the whole record, so a caller does not get it with a piece
// silently left out.
bool readValues(sqlite3* db, Record& record) {
  Query query(db, kValuesSql);
  query.bind(1, record.id);
  if (query.result() != SQLITE_OK) return false;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(query.get())) == SQLITE_ROW) {
    std::optional<SettingValue> value = valueOf(query.get(), 2, 3);
    if (!value) return false;
    SettingWrite write{std::string(columnText(query.get(), 1)), std::move(*value)};
    switch (static_cast<Part>(sqlite3_column_int(query.get(), 0))) {
      case Part::Setup:
        record.setup.push_back(std::move(write));
        break;
      case Part::Settings:
        record.settings.push_back(std::move(write));
        break;
      case Part::Outcome:
        record.outcome.push_back(std::move(write));
        break;
      default:
        return false;
    }
  }
  // The loop also ends on an error, such as a busy or damaged file. Only SQLITE_DONE says that the
  // last row was reached.
  return result == SQLITE_DONE;
}

bool readInputs(sqlite3* db, Record& record) {
  Query query(db, kInputsSql);
  query.bind(1, record.id);
  if (query.result() != SQLITE_OK) return false;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(query.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = query.get();
    std::optional<InputKind> kind = kindOf(sqlite3_column_int(row, 1));
    // SQLite gives a null pointer for an empty blob, so an empty pace is decoded from an empty
    // view.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, 4));
    std::optional<std::vector<double>> pace = decodePace(
        {bytes == nullptr ? "" : bytes, static_cast<std::size_t>(sqlite3_column_bytes(row, 4))});
    if (!kind || !pace) return false;
    record.inputs.push_back({sqlite3_column_int64(row, 0), *kind, std::string(columnText(row, 2)),
                             std::string(columnText(row, 3)), std::move(*pace)});
  }
  return result == SQLITE_DONE;
}

int connect(const std::filesystem::path& file, SqliteConnection& connection) {
  sqlite3* db = nullptr;
  // Without the create flag a missing file is an error here, not a new empty database.
  int result = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite usually hands back a handle even when opening fails. Owning it before the check closes
  // it in either case and lets open ask it for the message.
  connection.db.reset(db);
  if (result != SQLITE_OK) return result;
  sqlite3_extended_result_codes(db, 1);
  result = sqlite3_busy_timeout(db, kBusyTimeoutMs);
  if (result == SQLITE_OK) result = execute(db, kSyncSql);
  Identity identity = Identity::Foreign;
  if (result == SQLITE_OK) result = identify(db, identity);
  sqlite3_int64 tables = 0;
  if (result == SQLITE_OK) result = queryInt(db, kRecordTablesSql, tables);
  // The code also stands for a healthy database that this store cannot use: one that is not marked
  // as ours, has another version, or lacks one of the three record tables. Nothing is mended here.
  if (result == SQLITE_OK && (identity != Identity::Ours || tables != kRecordTables)) {
    return SQLITE_NOTADB;
  }
  return result;
}

}  // namespace

std::unique_ptr<RecordStore> SqliteRecordStore::open(const std::filesystem::path& dataDir,
                                                     Log& log) {
  const std::filesystem::path file = dataDir / SqliteSettingsStore::kFileName;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return nullptr;
  auto connection = std::make_unique<SqliteConnection>();
  const int result = connect(file, *connection);
  if (result != SQLITE_OK) {
    log.write(fmt::format("records: cannot use {} ({}); matches are recorded in memory this run",
                          file.string(), describe(connection->db.get(), result)));
    return nullptr;
  }
  // The constructor is private, out of reach of make_unique, hence the plain new.
  return std::unique_ptr<RecordStore>(new SqliteRecordStore(std::move(connection), log));
}

SqliteRecordStore::SqliteRecordStore(std::unique_ptr<SqliteConnection> connection, Log& log)
    : connection_(std::move(connection)), log_(log) {}

// Defined here because the header only declares SqliteConnection, and destroying the unique_ptr
// needs the complete type.
SqliteRecordStore::~SqliteRecordStore() = default;

// Stops at the first failure and leaves the earlier values written, so it must run inside the
// caller's transaction, as in begin and close, which roll them back.
int SqliteRecordStore::writeValues(RecordId id, int part, std::span<const SettingWrite> values) {
  for (const SettingWrite& write : values) {
    Query insert(connection_->db.get(), kInsertValueSql);
    const int result = insert.bind(1, id)
                           .bind(2, std::int64_t{part})
                           .bind(3, std::string_view(write.key))
                           .bind(4, std::int64_t{static_cast<int>(typeOf(write.value))})
                           .bindValue(5, write.value)
                           .run();
    if (result != SQLITE_OK) return result;
  }
  return SQLITE_OK;
}

// The head and its values go in one transaction: a record is never there without its set-up.
RecordId SqliteRecordStore::begin(const Record& head) {
  sqlite3* db = connection_->db.get();
  // IMMEDIATE takes the write lock at once. A file that another connection is writing to fails
  // here, after the busy timeout, before anything has been inserted.
  int result = execute(db, "BEGIN IMMEDIATE");
  if (result == SQLITE_OK) {
    Query insert(db, kInsertRecordSql);
    result = insert.bind(1, std::string_view(head.rules))
                 .bind(2, std::string_view(head.started))
                 .bind(3, std::int64_t{static_cast<int>(head.status)})
                 .run();
  }
  // After a failed insert this number means nothing, but result then keeps it from being used. The
  // value inserts that follow would not change it, as their table has no rowid.
  const RecordId id = sqlite3_last_insert_rowid(db);
  if (result == SQLITE_OK) result = writeValues(id, static_cast<int>(Part::Setup), head.setup);
  if (result == SQLITE_OK) {
    result = writeValues(id, static_cast<int>(Part::Settings), head.settings);
  }
  if (result == SQLITE_OK) result = execute(db, "COMMIT");
  if (result == SQLITE_OK) return id;
  // SQLite ends the transaction by itself on some errors, and a failed BEGIN never opened one.
  // Autocommit is off only while there is still something to roll back.
  if (sqlite3_get_autocommit(db) == 0) execute(db, "ROLLBACK");
  noteFailure("a new record", result);
  return 0;
}

void SqliteRecordStore::append(RecordId id, const RecordedInput& input) {
  // After a failed input the record takes no later ones. With steps 0 to 4 stored and the sixth
  // input lost, the seventh would get step 5 and the gap would not show when the record is read.
  if (id == 0 || id == cutShort_) return;
  Query insert(connection_->db.get(), kInsertInputSql);
  const int result = insert.bind(1, id)
                         .bind(2, input.frame)
                         .bind(3, std::int64_t{static_cast<int>(input.kind)})
                         .bind(4, std::string_view(input.target))
                         .bind(5, std::string_view(input.value))
                         .bindBlob(6, encodePace(input.pace))
                         .run();
  if (result == SQLITE_OK) return;
  cutShort_ = id;
  noteFailure("an input of the match", result);
}

void SqliteRecordStore::close(RecordId id, RecordStatus status,
                              std::span<const SettingWrite> outcome) {
  // A begin that failed gave this id, so there is no row to close.
  if (id == 0) return;
  sqlite3* db = connection_->db.get();
  int result = execute(db, "BEGIN IMMEDIATE");
  if (result == SQLITE_OK) {
    Query update(db, kCloseSql);
    result = update.bind(1, id).bind(2, std::int64_t{static_cast<int>(status)}).run();
  }
  // The outcome shares the transaction with the status, so a failure here also takes the new
  // status back.
  if (result == SQLITE_OK) result = writeValues(id, static_cast<int>(Part::Outcome), outcome);
  if (result == SQLITE_OK) result = execute(db, "COMMIT");
  if (result == SQLITE_OK) return;
  if (sqlite3_get_autocommit(db) == 0) execute(db, "ROLLBACK");
  noteFailure("the end of a record", result);
}

// All or nothing: a missing head, an unknown status, or one value or input that cannot be read
// gives no record.
std::optional<Record> SqliteRecordStore::load(RecordId id) const {
  sqlite3* db = connection_->db.get();
  Query head(db, kHeadSql);
  head.bind(1, id);
  if (head.result() != SQLITE_OK || sqlite3_step(head.get()) != SQLITE_ROW) return std::nullopt;
  std::optional<Record> record = headOf(head.get());
  if (!record || !readValues(db, *record) || !readInputs(db, *record)) return std::nullopt;
  return record;
}

std::vector<Record> SqliteRecordStore::newest(std::size_t most) const {
  sqlite3* db = connection_->db.get();
  Query query(db, kNewestSql);
  // A count too large for the signed type turns negative, which SQLite's LIMIT takes as no limit.
  query.bind(1, static_cast<std::int64_t>(most));
  std::vector<Record> heads;
  while (query.result() == SQLITE_OK && sqlite3_step(query.get()) == SQLITE_ROW) {
    std::optional<Record> head = headOf(query.get());
    // The values are read through a second statement while the outer query stays on its row.
    // Inputs are not loaded here, and an unreadable record is skipped without a replacement:
    // asking for 10 with one bad among them gives 9.
    if (head && readValues(db, *head)) heads.push_back(std::move(*head));
  }
  return heads;
}

std::optional<RecordId> SqliteRecordStore::lastOpen() const {
  Query query(connection_->db.get(), kLastOpenSql);
  // max() over no rows still answers one row, holding NULL. Without the type check that would read
  // as the id 0.
  if (query.result() != SQLITE_OK || sqlite3_step(query.get()) != SQLITE_ROW ||
      sqlite3_column_type(query.get(), 0) == SQLITE_NULL) {
    return std::nullopt;
  }
  return sqlite3_column_int64(query.get(), 0);
}

// One line when saving stops; the record ends where the writes stopped.
void SqliteRecordStore::noteFailure(std::string_view what, int result) {
  // Nothing sets the flag back, so later failures of this store, for other records too, are not
  // logged.
  if (failing_) return;
  failing_ = true;
  // The general text of the code is used because a ROLLBACK may have run since and replaced the
  // connection's own message.
  log_.write(fmt::format("records: could not save {} ({}); the record ends there", what,
                         sqlite3_errstr(result)));
}

}  // namespace engine
