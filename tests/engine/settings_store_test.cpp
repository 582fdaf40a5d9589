/*
 * Checks the settings stores: the one in memory, and the SQLite one that keeps its values in a
 * file. The typed tests run the same writes and reads against both kinds and, for the SQLite kind,
 * repeat the reads after closing and reopening the file. The later tests first prepare a data
 * folder (damaged, locked, blocked or holding a trigger), then open a store on it and check the
 * values, the files left behind and the lines in the log. The last two use a child process, since
 * one needs a file size limit and the other a sudden kill. A store must be closed before the next
 * one opens, so many tests use a temporary store that ends with its statement.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/memory_settings_store.h"
#include "engine/settings_files.h"
#include "engine/sqlite_settings_store.h"

// POSIX leaves it to the program to declare this; spawnHelper hands it on so that the child gets
// the same environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::Log;
using engine::MemorySettingsStore;
using engine::SettingsStore;
using engine::SqliteSettingsStore;
using settings_files::contains;
using settings_files::readBytes;
using settings_files::TempDir;
using settings_files::writeBytes;

// ---------------------------------------------------------------------------------------------
// Both stores answer reads alike; the file store must answer the same after a reopen.

struct MemoryKind {
  // Reopening would give a new, empty store, so reopen() leaves this kind alone.
  static constexpr bool kKeepsValues = false;
  // No store writes here; the member lets the fixture's TearDown treat both kinds alike.
  Log log;
  std::unique_ptr<SettingsStore> open() { return std::make_unique<MemorySettingsStore>(); }
};

struct SqliteKind {
  static constexpr bool kKeepsValues = true;
  TempDir dir;
  Log log;
  std::unique_ptr<SettingsStore> open() { return SqliteSettingsStore::open(dir.path(), log); }
};

// Gives the typed suites readable names in the test output in place of type indexes.
struct KindName {
  template <typename Kind>
  static std::string GetName(int) {
    return Kind::kKeepsValues ? "Sqlite" : "Memory";
  }
};

template <typename Kind>
class SettingsStoreTest : public testing::Test {
 protected:
  void reopen() {
    if constexpr (Kind::kKeepsValues) {
      // The old store must go first: a plain assignment would open the new one while the old one
      // still held the file.
      store_.reset();
      store_ = kind_.open();
    }
  }
  // Any logged line fails the test. Without this, a SQLite store that had fallen back to memory
  // could pass as a working one until the reopen.
  void TearDown() override {
    for (const std::string& line : kind_.log.lines()) ADD_FAILURE() << "logged: " << line;
  }

  // Declared before the store, so it is built first and destroyed last: the store uses its folder
  // and its log.
  Kind kind_;
  std::unique_ptr<SettingsStore> store_ = kind_.open();
};

using StoreKinds = testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(SettingsStoreTest, StoreKinds, KindName);

// The three fallbacks differ from every value that readCases() writes, so a fallback can't be
// mistaken for a stored value.
constexpr int kIntFallback = -31;
constexpr float kFloatFallback = 0.75f;
constexpr std::string_view kStringFallback = "fallback";

using Write = std::function<void(SettingsStore&, const std::string& key)>;

Write writeInt(int value) {
  return [value](SettingsStore& store, const std::string& key) { store.setInt(key, value); };
}
Write writeFloat(float value) {
  return [value](SettingsStore& store, const std::string& key) { store.setFloat(key, value); };
}
// The closure owns its copy of the string, with its length, so bytes after a NUL survive until the
// write runs.
Write writeString(std::string value) {
  return [value](SettingsStore& store, const std::string& key) { store.setString(key, value); };
}
// A default string_view, unlike "", has no characters behind it at all.
Write writeEmptyView() {
  return [](SettingsStore& store, const std::string& key) {
    store.setString(key, std::string_view());
  };
}
Write erase() {
  return [](SettingsStore& store, const std::string& key) { store.deleteKey(key); };
}

// What each getter answers after the writes; an empty expectation stands for the fallback.
struct ReadCase {
  std::string key;
  // Run in order, all on the same key, so later ones replace or delete what earlier ones stored.
  std::vector<Write> writes;
  // At most one of the three is set, because a key holds one value of one type: writing a string
  // over an int makes getInt answer its fallback.
  std::optional<int> asInt;
  std::optional<float> asFloat;
  std::optional<std::string> asString;
};

std::vector<ReadCase> readCases() {
  using namespace std::string_literals;
  // The s suffix keeps the whole literal; built from a plain char pointer, the string would stop
  // at the NUL. The quotes and the dashes would break a statement that pasted the value into its
  // SQL.
  const std::string bytes = "it's \"\xc3\xbc\"\0;--"s;
  // Some rows work as a pair: "nul\0key" is written and "nul" is not, so a store that cut keys at
  // the NUL would show "nul" as present. The DROP TABLE key would harm the later reads if keys
  // were pasted into SQL.
  return {
      {"Absent", {}, {}, {}, {}},
      {"Int", {writeInt(42)}, 42, {}, {}},
      {"NegativeInt", {writeInt(-7)}, -7, {}, {}},
      {"SmallestInt", {writeInt(INT_MIN)}, INT_MIN, {}, {}},
      {"LargestInt", {writeInt(INT_MAX)}, INT_MAX, {}, {}},
      {"Float", {writeFloat(2.5f)}, {}, 2.5f, {}},
      {"DigitsAreAString", {writeString("42")}, {}, {}, "42"},
      {"EmptyString", {writeEmptyView()}, {}, {}, ""},
      {"AnyBytes", {writeString(bytes)}, {}, {}, bytes},
      {"IntThenString", {writeInt(1), writeString("one")}, {}, {}, "one"},
      {"StringThenFloat", {writeString("x"), writeFloat(0.5f)}, {}, 0.5f, {}},
      {"FloatThenInt", {writeFloat(1.5f), writeInt(3)}, 3, {}, {}},
      {"Deleted", {writeInt(5), erase()}, {}, {}, {}},
      {"DeletedThenWritten", {writeString("x"), erase(), writeFloat(-1.25f)}, {}, -1.25f, {}},
      {"DeleteOfAbsent", {erase()}, {}, {}, {}},
      {"x'); DROP TABLE settings; --", {writeInt(1)}, 1, {}, {}},
      {"nul\0key"s, {writeInt(8)}, 8, {}, {}},
      {"nul", {}, {}, {}, {}},
      {"", {writeString("empty key")}, {}, {}, "empty key"},
  };
}

void expectReads(const SettingsStore& store, const ReadCase& read) {
  SCOPED_TRACE("key \"" + read.key + "\"");
  // Tests whether an optional is set, not what it holds, so the expected empty string still counts
  // as present.
  const bool present = read.asInt || read.asFloat || read.asString;
  EXPECT_EQ(store.hasKey(read.key), present);
  EXPECT_EQ(store.getInt(read.key, kIntFallback), read.asInt.value_or(kIntFallback));
  EXPECT_EQ(store.getFloat(read.key, kFloatFallback), read.asFloat.value_or(kFloatFallback));
  EXPECT_EQ(store.getString(read.key, kStringFallback),
            read.asString.value_or(std::string(kStringFallback)));
}

// The reads before the reopen must leave nothing behind: absent keys stay absent after it.
TYPED_TEST(SettingsStoreTest, EachGetterAnswersItsOwnTypeElseTheFallback) {
  const std::vector<ReadCase> reads = readCases();
  // Every case is written before any is read, so a write that spills over into another case's key
  // shows up.
  for (const ReadCase& read : reads) {
    for (const Write& write : read.writes) write(*this->store_, read.key);
  }
  for (const ReadCase& read : reads) expectReads(*this->store_, read);
  this->reopen();
  for (const ReadCase& read : reads) expectReads(*this->store_, read);
}

TYPED_TEST(SettingsStoreTest, ABatchStoresEveryValueAndItsLastWriteOfAKeyWins) {
  // The batch has to replace this value and its type as well, from string to int.
  this->store_->setString("Chips", "replaced by the batch");
  const std::vector<engine::SettingWrite> batch = {
      {"Chips", 520}, {"Volume", 0.5f}, {"Name", "Ann"}, {"Power", 11}, {"Power", 12}};
  this->store_->writeAll(batch);
  // An empty batch must be accepted and leave the stored values alone.
  this->store_->writeAll({});
  this->reopen();
  EXPECT_EQ(this->store_->getInt("Chips"), 520);
  EXPECT_EQ(this->store_->getFloat("Volume"), 0.5f);
  EXPECT_EQ(this->store_->getString("Name"), "Ann");
  // Power is in the batch twice, as 11 and then 12; the order of the batch decides.
  EXPECT_EQ(this->store_->getInt("Power"), 12);
}

// Comparing bits tells -0.0f from 0.0f, which == calls equal. The copy through memcpy is the
// defined way to read a float's bits.
std::uint32_t bitsOf(float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

TYPED_TEST(SettingsStoreTest, FloatsComeBackBitForBit) {
  using Limits = std::numeric_limits<float>;
  // Values that a detour through decimal text or a narrower range could change: fractions without
  // an exact binary form, the negative zero, the smallest and largest magnitudes and the
  // infinities.
  const std::vector<float> values = {0.1f,
                                     1.0f / 3.0f,
                                     -0.0f,
                                     Limits::min(),
                                     Limits::denorm_min(),
                                     Limits::max(),
                                     Limits::lowest(),
                                     Limits::infinity(),
                                     -Limits::infinity()};
  for (std::size_t i = 0; i < values.size(); ++i) {
    this->store_->setFloat("Float" + std::to_string(i), values[i]);
  }
  this->reopen();
  for (std::size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(values[i]);
    EXPECT_EQ(bitsOf(this->store_->getFloat("Float" + std::to_string(i))), bitsOf(values[i]));
  }
}

// A NaN volume would fill the music with NaN samples; it is stored as no value at all.
TYPED_TEST(SettingsStoreTest, ANaNIsStoredAsNoValue) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  this->store_->setFloat("Music", 0.5f);
  // The NaN must also remove the 0.5 stored before it; keeping the old value would be wrong too.
  this->store_->setFloat("Music", kNaN);
  // The same rule within a batch: Sound has a number and then a NaN, and Fx has nothing but a NaN.
  const std::vector<engine::SettingWrite> batch = {{"Sound", 0.5f}, {"Sound", kNaN}, {"Fx", kNaN}};
  this->store_->writeAll(batch);
  this->reopen();
  for (const char* key : {"Music", "Sound", "Fx"}) {
    EXPECT_FALSE(this->store_->hasKey(key)) << key;
    EXPECT_EQ(this->store_->getFloat(key, kFloatFallback), kFloatFallback) << key;
  }
}

// ---------------------------------------------------------------------------------------------
// The settings file: where it lives, and what happens when it cannot be used.

// Sets an environment variable (or unsets it, for null) until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the pointer from getenv may stop being valid once the variable
    // is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  // A variable that was unset before is unset again, not left as an empty one.
  ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void set(const char* value) {
    if (value != nullptr) {
      setenv(name_, value, 1);
    } else {
      unsetenv(name_);
    }
  }

  // Only the pointer is kept, so the name must outlive the guard; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

// A relative folder counts as unset: it would depend on where the game was started from.
TEST(DefaultDataDirTest, IsUnderXdgDataHomeElseUnderHomeElseNowhere) {
  // A null stands for a variable that isn't set and "" for one that is set but empty; both must
  // lead to the same answer.
  struct Case {
    const char* home;
    const char* dataHome;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {"/home/ann", "/data", "/data/farkle"},
      {"/home/ann", "", "/home/ann/.local/share/farkle"},
      {"/home/ann", nullptr, "/home/ann/.local/share/farkle"},
      {"/home/ann", "data", "/home/ann/.local/share/farkle"},
      {nullptr, "/data", "/data/farkle"},
      {nullptr, nullptr, std::nullopt},
      {"", nullptr, std::nullopt},
      {"ann", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.home == nullptr ? "unset" : c.home) << ", "
                                    << (c.dataHome == nullptr ? "unset" : c.dataHome));
    // Both guards end with each turn of the loop, so no case sees the variables of the one before.
    const ScopedEnv home("HOME", c.home);
    const ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome);
    EXPECT_EQ(engine::defaultDataDir("farkle"), c.expected);
  }
}

// Holds no open store, because the tests first have to put the file into some state. A store from
// open() that isn't kept closes at the end of its statement.
class SqliteSettingsFileTest : public testing::Test {
 protected:
  std::unique_ptr<SettingsStore> open() { return SqliteSettingsStore::open(dir_.path(), log_); }
  fs::path file() const { return dir_.path() / SqliteSettingsStore::kFileName; }
  // The name a damaged file is expected to get, in the same folder; numbers start at 1.
  fs::path aside(int number) const {
    return dir_.path() / ("settings.db.damaged-" + std::to_string(number));
  }

  TempDir dir_;
  Log log_;
};

void writeGarbage(const fs::path& file) {
  constexpr int kRepeats = 500;  // a few pages' worth
  std::string garbage;
  for (int i = 0; i < kRepeats; ++i) garbage += "no settings here ";
  writeBytes(file, garbage);
}

// A real settings file whose pages after the first, the schema's, are overwritten.
void overwriteTablePages(const fs::path& file) {
  Log log;
  // The temporary store is closed when this statement ends, so the bytes are read from a finished
  // file. The tests later check that Coins is gone.
  SqliteSettingsStore::open(file.parent_path(), log)->setInt("Coins", 5);
  std::string bytes = readBytes(file);
  constexpr std::size_t kPageSizeOffset = 16;  // big-endian, in the database header
  // The bytes 0x10 and 0x00 give 0x1000, or 4096. The casts matter where char is signed: a byte of
  // 0x80 or more would otherwise turn negative and spoil the sum.
  const std::size_t pageSize = static_cast<unsigned char>(bytes.at(kPageSizeOffset)) << 8 |
                               static_cast<unsigned char>(bytes.at(kPageSizeOffset + 1));
  // With a single page there would be nothing to overwrite and the file would stay sound.
  ASSERT_GT(bytes.size(), pageSize);
  // The first page stays whole, so the file still looks like a database with the right schema; the
  // damage shows only when the table's own pages are read.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(pageSize), bytes.end(), '\xa5');
  writeBytes(file, bytes);
}

// A sound database, made by someone else, with its own table called settings.
void writeForeignTable(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // The file passes as SQLite and has the expected table name, but its columns are not the
  // store's.
  EXPECT_EQ(
      sqlite3_exec(db, "CREATE TABLE settings(name TEXT, amount REAL)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  sqlite3_close(db);
}

// Names each case of a parameterized test after its "name" field.
struct CaseName {
  template <typename Case>
  std::string operator()(const testing::TestParamInfo<Case>& tested) const {
    return tested.param.name;
  }
};

struct Damage {
  const char* name;
  // Creates the damaged file at the path it is given.
  void (*make)(const fs::path& file);
  // GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
  // the struct.
  friend void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }
};

class DamagedSettingsFileTest : public SqliteSettingsFileTest,
                                public testing::WithParamInterface<Damage> {};

TEST_P(DamagedSettingsFileTest, IsKeptAsideAndPlayGoesOnWithDefaults) {
  GetParam().make(file());
  // Read before the store opens, since opening moves the file aside.
  const std::string damaged = readBytes(file());
  auto store = open();
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_TRUE(contains(log_.lines()[0], "damaged")) << log_.lines()[0];
  EXPECT_TRUE(contains(log_.lines()[0], aside(1).filename().string())) << log_.lines()[0];
  // Compared inside EXPECT_TRUE so that a failure prints the message and not thousands of raw
  // bytes.
  EXPECT_TRUE(readBytes(aside(1)) == damaged) << "the damaged copy was altered";
  EXPECT_FALSE(store->hasKey("Coins"));

  // The new file that takes the damaged one's place must keep values too, which the reopen below
  // proves.
  store->setInt("Coins", 9);
  store.reset();
  // Drops the line about the damage, so the last check sees only what the second open logs.
  log_.clear();
  EXPECT_EQ(open()->getInt("Coins"), 9);
  EXPECT_TRUE(log_.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsFileTest,
                         testing::Values(Damage{"Garbage", writeGarbage},
                                         Damage{"OverwrittenPages", overwriteTablePages},
                                         Damage{"ForeignTable", writeForeignTable}),
                         CaseName());

TEST_F(SqliteSettingsFileTest, EarlierDamagedCopiesAreNeverOverwritten) {
  // The first number is taken, so the new copy has to go to the second.
  writeBytes(aside(1), "an earlier copy");
  writeGarbage(file());
  const std::string damaged = readBytes(file());
  open();
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_TRUE(contains(log_.lines()[0], aside(2).filename().string())) << log_.lines()[0];
  EXPECT_EQ(readBytes(aside(1)), "an earlier copy");
  EXPECT_TRUE(readBytes(aside(2)) == damaged) << "the damaged copy was altered";
}

struct UnusableLocation {
  const char* name;
  fs::path (*make)(const fs::path& root);  // answers the data folder to open
  friend void PrintTo(const UnusableLocation& l, std::ostream* out) { *out << l.name; }
};

// No folder can be made here, because its parent is a regular file.
fs::path folderBelowAFile(const fs::path& root) {
  writeBytes(root / "file", "a file, not a folder");
  return root / "file" / "farkle";
}

// The folder itself is fine, but a directory stands where the database file should be.
fs::path databaseIsAFolder(const fs::path& root) {
  fs::create_directory(root / SqliteSettingsStore::kFileName);
  return root;
}

class UnusableSettingsLocationTest : public SqliteSettingsFileTest,
                                     public testing::WithParamInterface<UnusableLocation> {};

TEST_P(UnusableSettingsLocationTest, FallsBackToMemoryWithOneLogLine) {
  const fs::path dataDir = GetParam().make(dir_.path());
  auto store = SqliteSettingsStore::open(dataDir, log_);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_TRUE(contains(log_.lines()[0], "kept in memory")) << log_.lines()[0];
  store->setString("Name", "Ann");
  EXPECT_EQ(store->getString("Name"), "Ann");
  // Still the one line from opening: writes to the store in memory add none.
  EXPECT_EQ(log_.lines().size(), 1u);
  EXPECT_FALSE(fs::exists(dataDir / "settings.db.damaged-1"));
}

INSTANTIATE_TEST_SUITE_P(Locations, UnusableSettingsLocationTest,
                         testing::Values(UnusableLocation{"FolderBelowAFile", folderBelowAFile},
                                         UnusableLocation{"DatabaseIsAFolder", databaseIsAFolder}),
                         CaseName());

// A second copy of the game holding the file must not get it set aside as damaged.
TEST_F(SqliteSettingsFileTest, FileLockedByAnotherProgramIsLeftAlone) {
  open()->setInt("Coins", 3);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // SQLite locks count per connection, so a second connection in this process blocks the store as
  // another program would.
  EXPECT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  auto store = open();
  // Closing ends the open transaction and gives up the lock, so the last open below can reach the
  // file.
  sqlite3_close(other);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_TRUE(contains(log_.lines()[0], "kept in memory")) << log_.lines()[0];
  EXPECT_FALSE(fs::exists(aside(1)));
  // This store only lives in memory; after it goes, the 3 read below can come from the file alone.
  store.reset();
  EXPECT_EQ(open()->getInt("Coins"), 3);
}

// A trigger planted in the file refuses one key, so the batch fails on its last row.
TEST_F(SqliteSettingsFileTest, ABatchThatFailsHalfwayLeavesTheFileAsItWas) {
  open()->setInt("Chips", 500);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  // A trigger is saved in the database, so it also acts on the store's own connection. Chips comes
  // first in the batch and is accepted before Power is refused.
  EXPECT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN new.key = 'Power' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  auto store = open();
  const std::vector<engine::SettingWrite> batch = {{"Chips", 520}, {"Power", 11}};
  store->writeAll(batch);
  ASSERT_EQ(log_.lines().size(), 1u);
  // Both keys are named, although only Power was refused, because neither was saved.
  EXPECT_TRUE(contains(log_.lines()[0], "could not save \"Chips\", \"Power\"")) << log_.lines()[0];
  EXPECT_EQ(store->getInt("Chips"), 520) << "the run goes on with the batch";
  store.reset();
  log_.clear();
  store = open();
  // The old 500 shows that the accepted Chips row was rolled back together with the refused one.
  EXPECT_EQ(store->getInt("Chips"), 500);
  EXPECT_FALSE(store->hasKey("Power"));
}

// Runs in a child process, where a file size limit of zero makes every write fail as a full
// disk would. The exit code and stderr tell the parent what happened.
[[noreturn]] void saveOnAFullDisk(const fs::path& dataDir) {
  Log log;
  // Opened before the limit is set, so that only the later writes fail and not the opening.
  auto store = SqliteSettingsStore::open(dataDir, log);
  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Only the soft limit drops to zero. The hard limit stays, so the process may raise the soft one
  // again later.
  const rlimit noRoom{0, room.rlim_max};
  // By default this signal ends the process when a write passes the limit; ignored, the write
  // fails with an error that the store can handle.
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &noRoom);
  store->setInt("Coins", 4);
  store->setFloat("Volume", 0.5f);  // a drag of a slider fails many times, but says so once
  store->setFloat("Volume", 0.25f);
  const bool shownWhileFailing = !log.shownNotice().empty();
  store->saveAgain();  // no use while the disk is full
  // The argument is the beginning of a key: "Co" finds Coins. Gems has not been written yet, so
  // nothing is unsaved under it.
  const bool toldUnsaved =
      store->unsavedUnder("Co") && store->unsavedUnder("Volume") && !store->unsavedUnder("Gems");
  setrlimit(RLIMIT_FSIZE, &room);  // stderr may be a file too
  store->saveAgain();              // once there is room again, what was held is saved
  // Every key begins with the empty string, so this asks whether anything at all is still unsaved.
  const bool toldSaved = !store->unsavedUnder("");
  store->setInt("Gems", 1);
  // The parent can't see this log; it matches its pattern against the child's stderr.
  for (const std::string& line : log.lines()) std::cerr << line << '\n';
  const bool keptForTheRun = store->getInt("Coins") == 4;
  // Three failed writes and a failed retry make one line, and the recovery makes the second.
  const bool saidTwice = log.lines().size() == 2 && contains(log.lines()[1], "saving works again");
  // The screen says so while saving fails, and no longer once it works.
  const bool shownOnlyWhileFailing = shownWhileFailing && log.shownNotice().empty();
  // std::exit doesn't destroy local objects, so the store is never closed here. What the parent
  // finds in the file was saved by the calls above.
  std::exit(keptForTheRun && saidTwice && shownOnlyWhileFailing && toldUnsaved && toldSaved
                ? EXIT_SUCCESS
                : EXIT_FAILURE);
}

TEST_F(SqliteSettingsFileTest, FailedWritesAreLoggedOnceAndSavedWhenThereIsRoomAgain) {
  // Closed again before the child starts, since a SQLite connection must not be carried across a
  // fork. The child's 4 then has to replace this 3.
  open()->setInt("Coins", 3);
  // The statement runs in a child process, so the size limit and the ignored signal don't reach
  // the other tests.
  EXPECT_EXIT(saveOnAFullDisk(dir_.path()), testing::ExitedWithCode(EXIT_SUCCESS),
              "could not save \"Coins\"");
  const auto store = open();
  EXPECT_EQ(store->getInt("Coins"), 4);
  // Of the two values held for Volume, the later one must be the one that gets saved.
  EXPECT_EQ(store->getFloat("Volume"), 0.25f);
  EXPECT_EQ(store->getInt("Gems"), 1);
  EXPECT_TRUE(log_.lines().empty());
}

struct Spawned {
  // Stays -1 when no child was started.
  pid_t pid = -1;
  int output = -1;  // the reading end of the child's stdout
};

Spawned spawnHelper(const std::string& name, std::vector<std::string> args) {
  const std::string program = std::string(FARKLE_TEST_HELPERS) + "/" + name;
  args.insert(args.begin(), program);
  // The pointers lead into the strings of args, which must not change from here until the spawn.
  // The list has to end with a null.
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's stdout becomes the writing end of the pipe, and the child drops the reading end,
  // which it has no use for.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  Spawned spawned;
  // posix_spawn returns an error number, and after a failure the pid it leaves is unspecified,
  // hence the reset.
  if (posix_spawn(&spawned.pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) {
    spawned.pid = -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its own writing end; otherwise readLine would wait forever on a child
  // that died without a word.
  close(pipeEnds[1]);
  // The caller has to close this end.
  spawned.output = pipeEnds[0];
  return spawned;
}

// Blocks until the child writes a whole line or closes its stdout.
std::string readLine(int fd) {
  // Reads one byte at a time, so nothing after the newline is taken from the pipe. At the end of
  // the output or on an error it answers what it has so far, perhaps nothing.
  std::string line;
  char c = 0;
  while (read(fd, &c, 1) == 1 && c != '\n') line += c;
  return line;
}

TEST_F(SqliteSettingsFileTest, ValueWrittenJustBeforeAKillIsThere) {
  const Spawned writer =
      spawnHelper("settings_writer", {dir_.path().string(), "HighScore", "4242"});
  ASSERT_NE(writer.pid, -1);
  EXPECT_EQ(readLine(writer.output), "written");
  close(writer.output);
  // SIGKILL can't be caught, so the child gets no chance to close its store or flush anything.
  kill(writer.pid, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, and its file locks with it, before the file is opened
  // here.
  ASSERT_EQ(waitpid(writer.pid, &status, 0), writer.pid);
  // Proves that the kill ended the child; one that had exited by itself could have closed its
  // store in the normal way.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

  EXPECT_EQ(open()->getInt("HighScore"), 4242);
  EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
