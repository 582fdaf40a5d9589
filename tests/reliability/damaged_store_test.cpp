// Every way the settings file was found broken, as a table: what is in the folder before the
// game starts, what the game must read from it, and what it must say and keep.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/settings_files.h"
#include "engine/sqlite_settings_store.h"

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::SqliteSettingsStore;
using settings_files::contains;
using settings_files::readBytes;
using settings_files::TempDir;
using settings_files::writeBytes;

// Builds settings folders in a known broken or unwritable state, opens the game's store on them
// and checks what it reads, logs and leaves on disk. Each table row pairs a function that prepares
// the folder with the expected outcome; one parameterised test runs every row, then reopens the
// store to see that the repair lasted. The builders start from a store the game itself wrote, or
// from raw SQL or plain text, and damage the bytes only once no connection is open. The second
// half changes permission bits instead and runs the game's side in a child process, whose exit
// code and error output carry the verdict.
constexpr const char* kChips = "ChipsValueSignleMode_Key";
constexpr const char* kPowerChips = "PowerChipsValueSignlePlayerMode_Key";
// At 200 characters each, 300 fillers make 60,000 bytes of text, so there are pages to break that
// hold no wallet row.
constexpr int kFillers = 300;
// Long enough that the fillers spread over many pages.
const std::string kFillerText(200, 'f');

// Adding 1000 keeps every key at four digits, Filler1000 to Filler1299, so text order and number
// order agree.
std::string fillerKey(int number) { return "Filler" + std::to_string(1000 + number); }

// Creates the file when there is none, which the builders that never call writeSettings rely on.
// It must return void, because ASSERT_EQ leaves the function with a plain return.
void runSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // A failed statement is only recorded, not fatal, so that the connection below is still closed.
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// A settings file the game wrote and closed: the wallet and many fillers.
void writeSettings(const fs::path& dataDir) {
  // Declared before the store, so it is destroyed after it.
  Log log;
  auto store = SqliteSettingsStore::open(dataDir, log);
  store->setInt(kChips, 777);
  store->setInt(kPowerChips, 12);
  for (int i = 0; i < kFillers; ++i) store->setString(fillerKey(i), kFillerText);
}

// Bytes 0x10 0x00 give 0x10 << 8 | 0 = 4096. The at() calls throw on a file shorter than 18 bytes;
// the casts keep bytes from 0x80 up from turning negative.
std::size_t pageSizeOf(const std::string& bytes) {
  constexpr std::size_t kPageSizeOffset = 16;  // big-endian, in the database header
  return static_cast<unsigned char>(bytes.at(kPageSizeOffset)) << 8 |
         static_cast<unsigned char>(bytes.at(kPageSizeOffset + 1));
}

// Does no range check: the caller must make sure that four bytes follow the given position.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The pages a write-ahead log holds newer copies of: each frame starts with its page number.
std::set<std::size_t> pagesInLog(const fs::path& log, std::size_t pageSize) {
  constexpr std::size_t kLogHeader = 32;
  constexpr std::size_t kFrameHeader = 24;
  const std::string bytes = readBytes(log);
  std::set<std::size_t> pages;
  // With 4096-byte pages the frames start at 32, 4152, 8272 and so on. A last frame that is cut
  // short is left out, and an empty log gives an empty set. Checksums are not looked at, so every
  // whole frame counts as covering its page.
  for (std::size_t at = kLogHeader; at + kFrameHeader + pageSize <= bytes.size();
       at += kFrameHeader + pageSize) {
    pages.insert(bigEndian32(bytes, at));
  }
  return pages;
}

// Overwrites one leaf page of the settings table that holds no wallet row and that the log,
// if there is one, does not cover: the damage the wallet must survive.
void breakOneFillerPage(const fs::path& file) {
  constexpr char kIndexLeaf = 0x0a;  // a table without rowid keeps its rows in an index tree
  std::string bytes = readBytes(file);
  const std::size_t pageSize = pageSizeOf(bytes);
  const fs::path log = fs::path(file) += "-wal";
  const std::set<std::size_t> covered = pagesInLog(log, pageSize);
  // Pages count from 1, so page n starts at (n - 1) * pageSize. Page 1 is never chosen, since it
  // begins with the database header, and breaking that would damage the whole file rather than one
  // page.
  for (std::size_t page = bytes.size() / pageSize; page > 1; --page) {
    const auto start = (page - 1) * pageSize;
    const std::string content = bytes.substr(start, pageSize);
    // Only leaves qualify: breaking an inner page would also cut off the pages below it. A page
    // the log covers would be read from the log, and the damage would go unseen.
    if (content[0] != kIndexLeaf || covered.count(page) > 0) continue;
    if (contains(content, "ChipsValue") || contains(content, "PowerChips")) continue;
    // 0xa5 is no valid page type, so SQLite reports the page as corrupt instead of reading wrong
    // rows from it.
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), pageSize, '\xa5');
    writeBytes(file, bytes);
    return;
  }
  // Reached when no page qualifies; without this the case would go on with a sound file.
  ADD_FAILURE() << "no page to break";
}

// The files a killed game leaves: a main file and a log holding the last writes. Copied while
// the store is still open, so nothing is checkpointed into the main file.
void leaveHotLog(const fs::path& dataDir, const std::function<void(const fs::path&)>& damage) {
  // This store is closed again on return, so the main file holds 777 and 12 before the newer
  // values go to the log.
  writeSettings(dataDir);
  TempDir running;
  const fs::path file = dataDir / SqliteSettingsStore::kFileName;
  {
    Log log;
    auto store = SqliteSettingsStore::open(dataDir, log);
    store->setInt(kChips, 900);
    // The last value written is 20 + 179 = 199, which the table expects for the power chips. An
    // older value read back means that part of the log was lost.
    for (int i = 0; i < 180; ++i) store->setInt(kPowerChips, 20 + i);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      fs::copy_file(fs::path(file) += suffix, running.path() / (std::string("copy") + suffix));
    }
  }
  // Must wait until the store above is closed: closing the last connection moves the log into the
  // main file and deletes it, which would undo the copy.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::copy_file(running.path() / (std::string("copy") + suffix), fs::path(file) += suffix,
                  fs::copy_options::overwrite_existing);
  }
  damage(file);
}

// One row of the table. Fields left out keep their defaults, which describe a file that opens
// silently, stays in place and is saved to.
struct StoreCase {
  const char* name;
  std::function<void(const fs::path& dataDir)> make;
  // Keys not listed here are not checked, so a case names only what it can promise.
  std::map<std::string, std::optional<int>> reads = {};  // ints the game must read, or none
  // The number of lines must match too, so an empty list means the game may say nothing.
  std::vector<std::string> lines = {};                   // a part of each log line, in order
  bool setAside = false;
  bool logSetAside = false;
  bool savesToFile = true;
  friend void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }
};

constexpr std::nullopt_t kAbsent = std::nullopt;
const fs::path kFile = SqliteSettingsStore::kFileName;

// The cut at half the size takes away whole pages of rows. Which rows survive is not fixed, so its
// case lists no reads.
void truncated(const fs::path& dir) {
  writeSettings(dir);
  const std::string bytes = readBytes(dir / kFile);
  writeBytes(dir / kFile, bytes.substr(0, bytes.size() / 2));
}

// 500 times 17 characters make 8,500 bytes without SQLite's header. The file must not be empty,
// because SQLite takes an empty file for a new database.
void garbage(const fs::path& dir) {
  std::string text;
  for (int i = 0; i < 500; ++i) text += "no settings here ";
  writeBytes(dir / kFile, text);
}

void oneBadPage(const fs::path& dir) {
  writeSettings(dir);
  breakOneFillerPage(dir / kFile);
}

void hotLogOverDamagedPages(const fs::path& dir) {
  // The log holds newer copies of the pages the damage hits: read through it, the file is sound.
  leaveHotLog(dir, [](const fs::path& file) {
    std::string bytes = readBytes(file);
    const std::size_t pageSize = pageSizeOf(bytes);
    for (std::size_t page : pagesInLog(fs::path(file) += "-wal", pageSize)) {
      // Page 1 of the main file carries the database header, so it stays whole even when the log
      // has a newer copy.
      if (page == 1) continue;
      std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * pageSize), pageSize,
                  '\xa5');
    }
    writeBytes(file, bytes);
  });
}

// The broken page is one the log does not cover, so the log cannot hide it. The newest wallet, 900
// and 199, is in the log alone: a rescue from the main file by itself would find 777 and 12.
void hotLogWithBadPage(const fs::path& dir) { leaveHotLog(dir, breakOneFillerPage); }

// A sound database without a settings table. The 777 in it must not turn up as chips.
void foreignDatabase(const fs::path& dir) {
  runSql(dir / kFile,
         "CREATE TABLE scores(name TEXT, points INTEGER);"
         "INSERT INTO scores VALUES('ann', 777)");
}

// The wallet rows are still there and readable; the changed mark alone must make the game treat
// the file as foreign.
void foreignMark(const fs::path& dir) {
  writeSettings(dir);
  runSql(dir / kFile, "PRAGMA application_id = 1234");
}

// Unlike a foreign file, this one is neither set aside nor saved to, and its wallet is not read.
void newerVersion(const fs::path& dir) {
  writeSettings(dir);
  runSql(dir / kFile, "PRAGMA user_version = 99");
}

// A file of the game from before its files carried the mark.
void unmarkedOwnFile(const fs::path& dir) {
  runSql(dir / kFile,
         "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
         "WITHOUT ROWID; INSERT INTO settings VALUES('ChipsValueSignleMode_Key', 1, 777)");
}

// Type 1 rows are read back as ints. Text and reals count when they are whole numbers, so '777'
// and 777.0 both give 777, while 777.5 and '12abc' are dropped. Values out of range are clamped:
// 2147483648 is one above INT_MAX and becomes INT_MAX. IntVolume has no expected log line, so an
// integer under type 2 must pass silently.
void wrongTypes(const fs::path& dir) {
  writeSettings(dir);
  runSql(dir / kFile,
         "INSERT OR REPLACE INTO settings VALUES"
         "('TextInt', 1, '777'), ('RealWhole', 1, 777.0), ('RealPart', 1, 777.5),"
         "('NullInt', 1, NULL), ('BlobInt', 1, x'0309'), ('TooBig', 1, 2147483648),"
         "('TooSmall', 1, -2147483649), ('HugeText', 1, '99999999999999999999999'),"
         "('WordText', 1, '12abc'), ('NullVolume', 2, NULL), ('TextVolume', 2, 'loud'),"
         "('IntVolume', 2, 1), ('UnknownType', 9, 5)");
}

// Designated initialisers must follow the order of the fields in StoreCase. Expected lines are
// compared by position, which is why those of WrongTypes are sorted by key.
const StoreCase kCases[] = {
    {.name = "Truncated", .make = truncated, .lines = {"is damaged"}, .setAside = true},
    {.name = "Garbage",
     .make = garbage,
     .reads = {{kChips, kAbsent}},
     .lines = {"saved 0 settings from it into a fresh file"},
     .setAside = true},
    {.name = "OneBadPage",
     .make = oneBadPage,
     .reads = {{kChips, 777}, {kPowerChips, 12}},
     .lines = {"lost whatever stood on its unreadable pages"},
     .setAside = true},
    {.name = "HotLogOverDamagedPages",
     .make = hotLogOverDamagedPages,
     .reads = {{kChips, 900}, {kPowerChips, 199}}},
    {.name = "HotLogWithBadPage",
     .make = hotLogWithBadPage,
     .reads = {{kChips, 900}, {kPowerChips, 199}},
     .lines = {"kept it with its log"},
     .setAside = true,
     .logSetAside = true},
    {.name = "ForeignDatabase",
     .make = foreignDatabase,
     .reads = {{kChips, kAbsent}},
     .lines = {"another program's database"},
     .setAside = true},
    {.name = "ForeignMark",
     .make = foreignMark,
     .reads = {{kChips, kAbsent}},
     .lines = {"another program's database"},
     .setAside = true},
    {.name = "NewerVersion",
     .make = newerVersion,
     .reads = {{kChips, kAbsent}},
     .lines = {"newer version"},
     .savesToFile = false},
    {.name = "UnmarkedOwnFile", .make = unmarkedOwnFile, .reads = {{kChips, 777}}},
    {.name = "WrongTypes",
     .make = wrongTypes,
     .reads = {{"TextInt", 777},
               {"RealWhole", 777},
               {"RealPart", kAbsent},
               {"NullInt", kAbsent},
               {"BlobInt", kAbsent},
               {"TooBig", INT_MAX},
               {"TooSmall", INT_MIN},
               {"HugeText", INT_MAX},
               {"WordText", kAbsent},
               {"UnknownType", kAbsent},
               {kChips, 777}},
     .lines = {"dropped \"BlobInt\"",
               "\"HugeText\" in the settings file held 99999999999999999999999",
               "dropped \"NullInt\"", "dropped \"NullVolume\"", "dropped \"RealPart\"",
               "dropped \"TextVolume\"", "\"TooBig\" in the settings file held 2147483648",
               "\"TooSmall\" in the settings file held -2147483649", "dropped \"UnknownType\"",
               "dropped \"WordText\""}},
};

class DamagedStoreTest : public testing::TestWithParam<StoreCase> {
 protected:
  fs::path file() const { return dir_.path() / kFile; }
  // The number is fixed at 1 because every case gets a fresh folder, where the first file set
  // aside is the only one.
  fs::path aside(const char* suffix = "") const {
    return dir_.path() / (std::string("settings.db.damaged-1") + suffix);
  }

  TempDir dir_;
  Log log_;
};

TEST_P(DamagedStoreTest, ReadsWhatCanBeReadAndSaysWhatHappened) {
  const StoreCase& c = GetParam();
  c.make(dir_.path());
  // Taken before the store opens, since opening may move or replace the file; the copy set aside
  // is compared with these bytes.
  const std::string found = readBytes(file());
  auto store = SqliteSettingsStore::open(dir_.path(), log_);

  for (const auto& [key, value] : c.reads) {
    if (value) {
      EXPECT_EQ(store->getInt(key), *value) << key;
    } else {
      // Asks for the key itself, as a number from getInt could not show that nothing is stored.
      EXPECT_FALSE(store->hasKey(key)) << key;
    }
  }
  // Stops the test on a mismatch, because the loop below indexes both lists by the same number.
  ASSERT_EQ(log_.lines().size(), c.lines.size()) << testing::PrintToString(log_.lines());
  for (std::size_t i = 0; i < c.lines.size(); ++i) {
    EXPECT_TRUE(contains(log_.lines()[i], c.lines[i])) << log_.lines()[i];
  }
  EXPECT_EQ(fs::exists(aside()), c.setAside);
  if (c.setAside) {
    // Compares inside EXPECT_TRUE so that a failure does not print two whole binary files.
    EXPECT_TRUE(readBytes(aside()) == found) << "the copy set aside was altered";
  }
  if (c.logSetAside) {
    EXPECT_GT(fs::file_size(aside("-wal")), 0u);
  }

  // Whatever the game read is in its file at the next start, without a word.
  std::map<std::string, std::optional<int>> read;
  for (const auto& [key, value] : c.reads) {
    if (store->hasKey(key)) read[key] = store->getInt(key);
  }
  store->setInt("Written", 1);
  // The first store has to be closed before the second opens, and the log cleared, so that the
  // lines checked below come from the second start alone.
  store.reset();
  log_.clear();
  store = SqliteSettingsStore::open(dir_.path(), log_);
  if (!c.savesToFile) return;
  // The message is evaluated only when the check fails, so front() is never called on an empty
  // list. Silence here also means that dropped and clamped values were put right in the file, not
  // just in memory.
  EXPECT_TRUE(log_.lines().empty()) << log_.lines().front();
  EXPECT_EQ(store->getInt("Written"), 1);
  for (const auto& [key, value] : read) EXPECT_EQ(store->getInt(key), value) << key;
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStoreTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StoreCase>& tested) {
                           // GoogleTest builds the test name from this, so each name must be
                           // unique and made of letters, digits and underscores.
                           return std::string(tested.param.name);
                         });

// --- A folder or file the game may read but not write ------------------------------------------

namespace read_only {

constexpr uid_t kNobody = 65534;

struct Permissions {
  const char* name;
  fs::perms folder;
  fs::perms file;
  friend void PrintTo(const Permissions& p, std::ostream* out) { *out << p.name; }
};

// Runs in a child process. Root may write anywhere, so a root child becomes nobody first.
[[noreturn]] void playOn(const fs::path& dataDir) {
  // Permission bits do not stop root, so the case would prove nothing. The change cannot be
  // undone, which is one reason it happens in the child.
  if (geteuid() == 0 && setuid(kNobody) != 0) std::exit(EXIT_FAILURE);
  Log log;
  auto store = SqliteSettingsStore::open(dataDir, log);
  const bool readStored = store->getInt(kChips) == 777 && store->getInt(kPowerChips) == 12;
  store->setInt(kChips, 1);
  // A second write, so that the check for exactly one log line shows the warning is not repeated.
  store->setInt(kChips, 2);
  // EXPECT_EXIT matches its pattern against the child's error output, so the log has to be printed
  // there.
  for (const std::string& line : log.lines()) std::cerr << line << '\n';
  const bool playsOn = store->getInt(kChips) == 2;
  const bool saidOnScreen = !log.shownNotice().empty();
  // What the run wrote is never kept; what it only read is still in the file.
  const bool toldUnsaved = store->unsavedUnder(kChips) && !store->unsavedUnder(kPowerChips);
  // std::exit does not destroy local objects, so the store is never closed in an orderly way here.
  std::exit(readStored && playsOn && saidOnScreen && toldUnsaved && log.lines().size() == 1
                ? EXIT_SUCCESS
                : EXIT_FAILURE);
}

class ReadOnlyStoreTest : public testing::TestWithParam<Permissions> {};

TEST_P(ReadOnlyStoreTest, ReadsTheStoredWalletAndSaysOnceThatNothingWillBeSaved) {
  TempDir dir;
  writeSettings(dir.path());
  const fs::path file = dir.path() / kFile;
  const std::string before = readBytes(file);
  fs::permissions(file, GetParam().file);
  fs::permissions(dir.path(), GetParam().folder);
  // The child is a separate process, so its change of user does not reach the lines below.
  EXPECT_EXIT(playOn(dir.path()), testing::ExitedWithCode(EXIT_SUCCESS),
              "progress will not be saved");
  // Files can be removed only from a folder that may be written to, so the temporary folder needs
  // its rights back before it is cleaned up.
  fs::permissions(dir.path(), fs::perms::owner_all);
  EXPECT_TRUE(readBytes(file) == before);
}

constexpr fs::perms kReadable =
    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
// 0444 with 0111 gives 0555. On a folder the execute bit is what lets a process reach the files
// inside, and the bits for others matter because a root child goes on as another user.
constexpr fs::perms kEnterable =
    kReadable | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
constexpr fs::perms kWritable =
    kReadable | fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// A writable file in a read-only folder is a case of its own: SQLite keeps its journal or log
// beside the database and cannot create one there.
INSTANTIATE_TEST_SUITE_P(Places, ReadOnlyStoreTest,
                         testing::Values(Permissions{"ReadOnlyFile", kEnterable | kWritable,
                                                     kReadable},
                                         Permissions{"ReadOnlyFolder", kEnterable, kWritable},
                                         Permissions{"BothReadOnly", kEnterable, kReadable}),
                         [](const testing::TestParamInfo<Permissions>& tested) {
                           return std::string(tested.param.name);
                         });

}  // namespace read_only

}  // namespace
