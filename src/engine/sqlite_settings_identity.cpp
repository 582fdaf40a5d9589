#include "engine/sqlite_settings_identity.h"

#include <fmt/format.h>

#include <string>

#include "engine/sqlite_connection.h"
#include "engine/sqlite_record_tables.h"

namespace engine::sqlite {

namespace {

// The four bytes spell "FRKL".
constexpr int kApplicationId = 0x46524b4c;
// 1: the settings table; 2: the record tables beside it.
constexpr int kSchemaVersion = 2;
constexpr const char* kCreateSql =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
    "WITHOUT ROWID";
constexpr const char* kApplicationIdSql = "PRAGMA application_id";
constexpr const char* kUserVersionSql = "PRAGMA user_version";
constexpr const char* kSchemaObjectsSql = "SELECT count(*) FROM sqlite_schema";
constexpr const char* kOwnTableSql =
    "SELECT (SELECT group_concat(name, ',') FROM "
    "(SELECT name FROM pragma_table_info('settings') ORDER BY cid)) = 'key,type,value'";

}  // namespace

// Whose file this is: ours by its mark, a new empty one, one of ours from before the mark, one
// a newer version of the game wrote, or another program's.
int identify(sqlite3* db, Identity& identity) {
  sqlite3_int64 applicationId = 0;
  sqlite3_int64 version = 0;
  sqlite3_int64 objects = 0;
  sqlite3_int64 ownTable = 0;
  int result = queryInt(db, kApplicationIdSql, applicationId);
  if (result == SQLITE_OK) result = queryInt(db, kUserVersionSql, version);
  if (result == SQLITE_OK) result = queryInt(db, kSchemaObjectsSql, objects);
  if (result == SQLITE_OK) result = queryInt(db, kOwnTableSql, ownTable);
  if (result != SQLITE_OK) return result;
  if (applicationId == kApplicationId) {
    identity = version > kSchemaVersion   ? Identity::Newer
               : ownTable != 1            ? Identity::Foreign
               : version < kSchemaVersion ? Identity::OursOlder
                                          : Identity::Ours;
  } else if (applicationId != 0 || version != 0) {
    identity = Identity::Foreign;
  } else if (objects == 0) {
    identity = Identity::New;
  } else {
    // Without the mark only the one table of the game's earlier files makes a file ours.
    identity = objects == 1 && ownTable == 1 ? Identity::OursUnmarked : Identity::Foreign;
  }
  return SQLITE_OK;
}

// An older file keeps its settings table as it is and gains the tables it lacks.
int makeOurs(sqlite3* db, Identity identity) {
  const std::string sql = fmt::format(
      "BEGIN IMMEDIATE; {}{}{}; PRAGMA application_id = {}; PRAGMA user_version = {}; COMMIT",
      identity == Identity::New ? kCreateSql : "", identity == Identity::New ? "; " : "",
      kCreateRecordTablesSql, kApplicationId, kSchemaVersion);
  const int result = execute(db, sql.c_str());
  if (result != SQLITE_OK && sqlite3_get_autocommit(db) == 0) execute(db, "ROLLBACK");
  return result;
}

}  // namespace engine::sqlite
