// Records in the settings file: a file of the first version gains the record tables and keeps
// every setting, a file of the record tables' first schema still reads, and a record cut off
// after any write reads back as the beginning it was.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "app/records/match_setup.h"
#include "engine/log.h"
#include "engine/memory_record_store.h"
#include "engine/setting_writes.h"
#include "engine/settings_files.h"
#include "engine/sqlite_record_store.h"
#include "engine/sqlite_settings_store.h"
#include "records/record_fixture.h"

namespace {

namespace fs = std::filesystem;
using settings_files::TempDir;

// The chips key as both older files hold it; the spelling must match their SQL letter for letter.
constexpr const char* kChips = "ChipsValueSignleMode_Key";

// sqlite3_open creates a missing file, and sqlite3_exec runs the statements in turn until one
// fails, so one call builds a whole old database. A failed ASSERT leaves only this function, not
// the test that called it.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

long long userVersion(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* query = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &query, nullptr);
  sqlite3_step(query);
  const long long version = sqlite3_column_int64(query, 0);
  sqlite3_finalize(query);
  sqlite3_close(db);
  return version;
}

// A file that cannot be opened gives an empty text, not an error.
std::string fileText(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The old file is written by hand: type 1 goes with an integer, 2 with a float and 3 with a text,
// and there is no record table.
TEST(RecordTables, ComeToAFileOfTheFirstVersionWithEverySettingKept) {
  TempDir dir;
  const fs::path file = dir.path() / engine::SqliteSettingsStore::kFileName;
  runSql(file,
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
         "WITHOUT ROWID; INSERT INTO settings VALUES('ChipsValueSignleMode_Key', 1, 777), "
         "('MusicSlider', 2, 0.25), ('PlayerNameSingleMode', 3, 'Ann'); "
         "PRAGMA application_id = 1179798348; PRAGMA user_version = 1");
  engine::Log log;
  auto settings = engine::SqliteSettingsStore::open(dir.path(), log);
  EXPECT_EQ(settings->getInt(kChips), 777);
  EXPECT_FLOAT_EQ(settings->getFloat("MusicSlider"), 0.25f);
  EXPECT_EQ(settings->getString("PlayerNameSingleMode"), "Ann");
  // Checked before the record store opens, so the step from version 1 to 2 is the settings store's
  // work alone.
  EXPECT_EQ(userVersion(file), 2);
  EXPECT_TRUE(log.lines().empty());
  auto records = engine::SqliteRecordStore::open(dir.path(), log);
  ASSERT_TRUE(records);
  EXPECT_NE(records->begin(engine::Record{}), 0);
}

TEST(RecordTables, OfTheFirstSchemaStillRead) {
  TempDir dir;
  runSql(dir.path() / engine::SqliteSettingsStore::kFileName,
         fileText(fs::path(FARKLE_SOURCE_DIR) / "tests/records/fixtures/first_record_schema.sql"));
  engine::Log log;
  auto settings = engine::SqliteSettingsStore::open(dir.path(), log);
  EXPECT_EQ(settings->getInt(kChips), 640);
  auto records = engine::SqliteRecordStore::open(dir.path(), log);
  ASSERT_TRUE(records);
  const std::optional<engine::Record> record = records->load(1);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->status, engine::RecordStatus::Finished);
  EXPECT_EQ(record->started, "2026-12-25 12:00");
  EXPECT_EQ(engine::textSetting(record->setup, "mode"), "VsCOMPUTER");
  // The state needs a text: 16541277244994544673 is above 9223372036854775807, the largest integer
  // SQLite stores.
  EXPECT_EQ(engine::textSetting(record->setup, "randomState"), "16541277244994544673");
  EXPECT_EQ(engine::intSetting(record->outcome, "total1"), 5900);
  // One text holds the ten rounds in order; they add up to 5400, against 5900 in total1.
  EXPECT_EQ(engine::textSetting(record->outcome, "rounds2"),
            "1200 300 650 350 400 350 600 1100 450 0");
  ASSERT_FALSE(record->inputs.empty());
  EXPECT_EQ(record->inputs.front().target, "farkleDustBinController");
  EXPECT_EQ(record->inputs.front().frame, 66);
  EXPECT_DOUBLE_EQ(record->inputs.front().pace.front(), 1.0 / 60.0);
  EXPECT_EQ(record->inputs.back().kind, engine::InputKind::Press);
}

// What one store holds, the other holds too: the file reads back every part of a record.
TEST(RecordTables, HoldARecordAsTheMemoryStoreDoes) {
  // A short beginning keeps the test quick: every append is a synchronous write.
  constexpr std::size_t kInputsKept = 12;
  engine::Record match = record_fixture::recordedMatch(9, true);
  // A match with fewer than 12 inputs would be padded with blank ones here, so the seed must give
  // at least that many.
  match.inputs.resize(kInputsKept);
  // The record begins as open and gets its real status from close, so that lastOpen can be checked
  // on both sides of the close.
  const engine::RecordStatus finalStatus = match.status;
  match.status = engine::RecordStatus::Open;
  TempDir dir;
  engine::Log log;
  auto settings = engine::SqliteSettingsStore::open(dir.path(), log);
  auto file = engine::SqliteRecordStore::open(dir.path(), log);
  engine::MemoryRecordStore memory;
  for (engine::RecordStore* store : {static_cast<engine::RecordStore*>(file.get()),
                                     static_cast<engine::RecordStore*>(&memory)}) {
    const engine::RecordId id = store->begin(match);
    for (const engine::RecordedInput& input : match.inputs) store->append(id, input);
    EXPECT_EQ(store->lastOpen(), id);
    store->close(id, finalStatus, match.outcome);
    EXPECT_FALSE(store->lastOpen());
  }
  // Both stores started empty, so each gave its record the id 1. Values are compared in key order,
  // but inputs must come back in the order they were appended.
  const std::optional<engine::Record> fromFile = file->load(1);
  const std::optional<engine::Record> fromMemory = memory.load(1);
  ASSERT_TRUE(fromFile && fromMemory);
  EXPECT_EQ(record_fixture::describedRecord(*fromFile),
            record_fixture::describedRecord(*fromMemory));
}

}  // namespace
