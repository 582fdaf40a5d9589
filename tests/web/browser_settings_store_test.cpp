// The browser's settings store, over a map standing in for the page's local storage: values come
// back with their types across a reload, each write leaves a whole document behind, and damaged
// or refused storage loses nothing that the player can still keep.
#include "backend/web/browser_settings_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/web/settings_document.h"
#include "engine/log.h"

namespace {

using web::BrowserSettingsStore;
using web::SettingsDocument;

// What the browser keeps between visits, shared by the stores of successive "reloads".
struct Items {
  std::map<std::string, std::string, std::less<>> kept;
  bool refuseWrites = false;
  int writes = 0;
};

class FakeStorage final : public web::ItemStorage {
 public:
  explicit FakeStorage(Items& items) : items_(items) {}
  std::optional<std::string> read(std::string_view name) override {
    auto found = items_.kept.find(name);
    if (found == items_.kept.end()) return std::nullopt;
    return found->second;
  }
  bool write(std::string_view name, std::string_view text) override {
    if (items_.refuseWrites) return false;
    ++items_.writes;
    items_.kept.insert_or_assign(std::string(name), std::string(text));
    return true;
  }

 private:
  Items& items_;
};

class BrowserSettingsStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<BrowserSettingsStore> open() {
    return std::make_unique<BrowserSettingsStore>(std::make_unique<FakeStorage>(items), log);
  }
  std::string item() const { return items.kept.at(std::string(BrowserSettingsStore::kItemName)); }

  Items items;
  engine::Log log;
};

TEST_F(BrowserSettingsStoreTest, ValuesComeBackWithTheirTypesAfterAReload) {
  {
    auto store = open();
    store->setInt("Chips", 1250);
    store->setFloat("Volume", 0.3f);
    store->setString("Name", "Zoë \"Z\" \\ 1\n");
    store->setInt("Gone", 1);
    store->deleteKey("Gone");
  }
  auto reloaded = open();
  EXPECT_EQ(reloaded->getInt("Chips"), 1250);
  EXPECT_EQ(reloaded->getFloat("Volume"), 0.3f);
  EXPECT_EQ(reloaded->getString("Name"), "Zoë \"Z\" \\ 1\n");
  EXPECT_FALSE(reloaded->hasKey("Gone"));
  // A key read with another type answers the fallback, as every store does.
  EXPECT_EQ(reloaded->getFloat("Chips", -1.0f), -1.0f);
  EXPECT_EQ(reloaded->getString("Volume", "none"), "none");
  EXPECT_TRUE(log.lines().empty());
}

// The item is the whole store after every write: a tab killed right after keeps it all.
TEST_F(BrowserSettingsStoreTest, EveryWriteLeavesTheWholeStoreInOneItem) {
  auto store = open();
  store->setInt("Chips", 10);
  store->setInt("PowerChips", 2);
  std::optional<SettingsDocument> stored = web::decodeSettings(item());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->size(), 2U);
  EXPECT_EQ(std::get<int>(stored->at("Chips")), 10);
}

TEST_F(BrowserSettingsStoreTest, ABatchIsOneWriteAndTheLaterValueOfAKeyWins) {
  auto store = open();
  std::vector<engine::SettingWrite> batch{
      {"Chips", 100}, {"Name", std::string("Ann")}, {"Chips", 90}};
  store->writeAll(batch);
  EXPECT_EQ(items.writes, 1);
  EXPECT_EQ(open()->getInt("Chips"), 90);
  EXPECT_EQ(open()->getString("Name"), "Ann");
}

TEST_F(BrowserSettingsStoreTest, ANotANumberFloatRemovesTheKeyAndNeverReadsBack) {
  auto store = open();
  store->setFloat("Volume", 0.5f);
  store->setFloat("Volume", std::numeric_limits<float>::quiet_NaN());
  std::vector<engine::SettingWrite> batch{{"Music", std::numeric_limits<float>::quiet_NaN()}};
  store->writeAll(batch);
  EXPECT_FALSE(store->hasKey("Volume"));
  EXPECT_FALSE(open()->hasKey("Volume"));
  EXPECT_FALSE(open()->hasKey("Music"));
  items.kept.insert_or_assign(std::string(BrowserSettingsStore::kItemName),
                              "{\"Volume\":[\"float\",\"nan\"]}");
  EXPECT_FALSE(open()->hasKey("Volume"));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(BrowserSettingsStoreTest, ADamagedItemIsKeptAsideAndTheGameStartsFromDefaults) {
  std::string damaged = "{\"Chips\":[\"int\",\"12";
  items.kept.emplace(BrowserSettingsStore::kItemName, damaged);
  auto store = open();
  EXPECT_FALSE(store->hasKey("Chips"));
  EXPECT_EQ(items.kept.at(std::string(BrowserSettingsStore::kDamagedItemName)), damaged);
  ASSERT_EQ(log.lines().size(), 1U);
  EXPECT_NE(log.lines()[0].find("damaged"), std::string::npos);
  store->setInt("Chips", 5);
  EXPECT_EQ(open()->getInt("Chips"), 5);
}

TEST_F(BrowserSettingsStoreTest, ARefusedWriteKeepsTheValueForTheVisitAndIsToldOnce) {
  auto store = open();
  items.refuseWrites = true;
  store->setInt("Chips", 7);
  store->setInt("Chips", 8);
  EXPECT_EQ(store->getInt("Chips"), 8);
  EXPECT_EQ(log.lines().size(), 1U);
}

// A balance on screen must not look kept while the browser refuses it, and a later try that
// gets through keeps it without waiting for the player's next change.
TEST_F(BrowserSettingsStoreTest, ARefusedWriteIsUnsavedUntilATryGetsThrough) {
  auto store = open();
  store->setString("Name", "Ann");
  EXPECT_FALSE(store->unsavedUnder(""));
  items.refuseWrites = true;
  std::vector<engine::SettingWrite> settlement{{"Chips", 120}, {"PowerChips", 3}};
  store->writeAll(settlement);
  store->saveAgain();
  EXPECT_TRUE(store->unsavedUnder("Chips"));
  EXPECT_TRUE(store->unsavedUnder("Power"));
  EXPECT_FALSE(store->unsavedUnder("Name"));
  items.refuseWrites = false;
  store->saveAgain();
  EXPECT_FALSE(store->unsavedUnder(""));
  EXPECT_EQ(open()->getInt("Chips"), 120);
  EXPECT_EQ(open()->getInt("PowerChips"), 3);
}

// Texts that are not the store's document, each of which must read as damaged, never half.
TEST(SettingsDocument, TextsThatAreNotADocumentAreRefused) {
  for (const char* text :
       {"", "[]", "{", "{\"a\":[\"int\",\"1\"]", "{\"a\":[\"int\",\"1x\"]}",
        "{\"a\":[\"int\",\"99999999999\"]}", "{\"a\":[\"float\",\"\"]}", "{\"a\":[\"bool\",\"1\"]}",
        "{\"a\":[\"int\",1]}", "{\"a\":[\"string\",\"\\ud800\"]}", "{\"a\":[\"string\",\"\\q\"]}",
        "{\"a\":[\"string\",\"x\"]} trailing", "{\"a\":[\"string\",\"\n\"]}"}) {
    EXPECT_FALSE(web::decodeSettings(text)) << text;
  }
}

TEST(SettingsDocument, FloatsComeBackBitForBitAndEscapesAsJsonWritesThem) {
  SettingsDocument document{{"tiny", std::numeric_limits<float>::denorm_min()},
                            {"third", 1.0f / 3.0f},
                            {"big", std::numeric_limits<float>::max()},
                            {"negative", -0.0f}};
  std::optional<SettingsDocument> back = web::decodeSettings(web::encodeSettings(document));
  ASSERT_TRUE(back);
  for (const auto& [key, value] : document) {
    float original = std::get<float>(value);
    float read = std::get<float>(back->at(key));
    EXPECT_EQ(std::signbit(read), std::signbit(original)) << key;
    EXPECT_EQ(read, original) << key;
  }
  std::optional<SettingsDocument> escaped =
      web::decodeSettings(" { \"k\\u00e9\" : [ \"string\" , \"\\ud83c\\udfb2\\t\\/\\u0041\" ] } ");
  ASSERT_TRUE(escaped);
  EXPECT_EQ(std::get<std::string>(escaped->at("k\xC3\xA9")), "\xF0\x9F\x8E\xB2\t/A");
}

}  // namespace
