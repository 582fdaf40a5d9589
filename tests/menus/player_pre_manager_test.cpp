/*
 * Pins down how the wallet and profile integers, and the single-player name, reach the settings
 * store. One table pairs each integer's getter and setter with its exact key and its default, and
 * the StoredWallet tests walk that table, comparing what the accessors do with what the store
 * itself holds. The accessors are called without a store, so the tests rely on them reaching the
 * settings of the fixture's live runtime. A separate test fixes the tag strings that end the
 * per-player keys.
 */
#include "menus/player_pre_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/runtime.h"
#include "game/state/app_controller.h"
#include "menus/player_tag.h"

namespace {

using Mode = AppController::GamePlayMode;
using Turn = AppController::PlayerTurn;

// One stored integer of the wallet or profile: how the game reads and writes it, the key it must
// land under, and what it reads as before anything was written.
struct StoredInt {
  const char* what;
  std::function<int()> get;
  std::function<void(int)> set;
  std::string key;
  // Differs from entry to entry: single-player chips start at 500, but two-player and computer
  // chips at 1000.
  int absent;
};

// The lambdas capture the tags by value because the returned table outlives these locals. The keys
// are written out in full instead of being built from the tags, so a changed tag shows up as a
// mismatch instead of changing both sides together.
std::vector<StoredInt> storedInts() {
  const std::string p1Multi = playerTag(Turn::PLAYER_1, Mode::MULTI_PLAYER);
  const std::string p2Multi = playerTag(Turn::PLAYER_2, Mode::MULTI_PLAYER);
  const std::string p2Computer = playerTag(Turn::PLAYER_2, Mode::VsCOMPUTER);
  return {
      {"single-player chips", &PlayerPreManager::GetChipsValue_SignleMode,
       &PlayerPreManager::SetChipsValue_SignleMode, "ChipsValueSignleMode_Key", 500},
      {"single-player power chips", &PlayerPreManager::GetPowerChipsUSeValue_SPMode,
       &PlayerPreManager::SetPowerChipsUSeValue_SPMode, "PowerChipsValueSignlePlayerMode_Key", 10},
      {"player 1 chips, two players",
       [=] { return PlayerPreManager::GetChipsValue_MultiPlayerMode(p1Multi); },
       [=](int v) { PlayerPreManager::SetChipsValue_MultiPlayerMode(p1Multi, v); },
       "ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER", 1000},
      {"player 2 power chips, two players",
       [=] { return PlayerPreManager::GetPowerChipsUSeValue_MPMode(p2Multi); },
       [=](int v) { PlayerPreManager::SetPowerChipsUSeValue_MPMode(p2Multi, v); },
       "PowerChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER", 3},
      {"computer chips",
       [=] { return PlayerPreManager::GetChipsValue_MultiPlayerMode(p2Computer); },
       [=](int v) { PlayerPreManager::SetChipsValue_MultiPlayerMode(p2Computer, v); },
       "ChipsValueKey_MultiPlayer_KeyPlayer2VsCOMPUTER", 1000},
      {"computer power chips",
       [=] { return PlayerPreManager::GetPowerChipsUSeValue_MPMode(p2Computer); },
       [=](int v) { PlayerPreManager::SetPowerChipsUSeValue_MPMode(p2Computer, v); },
       "PowerChipsValueKey_MultiPlayer_KeyPlayer2VsCOMPUTER", 3},
      {"computer's robot picture",
       [] {
         // These accessors take the whole key, not a tag, so the same literal has to stand in the
         // getter, the setter and the key column.
         return PlayerPreManager::GetSelectedPlayerAvatarId_("selecteAvatarPlayer2VCMode_Key");
       },
       [](int v) {
         PlayerPreManager::SetSelectedPlayerAvatarId_("selecteAvatarPlayer2VCMode_Key", v);
       },
       "selecteAvatarPlayer2VCMode_Key", 0},
  };
}

class StoredWallet : public ::testing::Test {
 protected:
  // Reaches the store directly, so a test can check an accessor without relying on its opposite
  // number.
  engine::SettingsStore& store() { return runtime.settings(); }
  engine::Runtime runtime;
};

TEST_F(StoredWallet, AbsentKeysReadAsTheirStartingValuesAndStayAbsent) {
  for (const StoredInt& stored : storedInts()) {
    SCOPED_TRACE(stored.what);
    EXPECT_EQ(stored.get(), stored.absent);
    EXPECT_EQ(stored.get(), stored.absent) << "a second read still sees the default";
    EXPECT_FALSE(store().hasKey(stored.key)) << "a read must not store the default";
  }
  EXPECT_EQ(PlayerPreManager::GetPlayerNameSingleMode(), "");
  EXPECT_FALSE(store().hasKey("PlayerNameSingleMode"));
}

// The keys are what earlier runs stored: a key spelt differently loses a player's purse.
TEST_F(StoredWallet, WritesLandUnderTheExactKeysWithNoSeparatorBeforeTheTag) {
  for (const StoredInt& stored : storedInts()) {
    SCOPED_TRACE(stored.what);
    stored.set(42);
    // The fallback of -1 differs from 42, so a value written under another key fails here.
    EXPECT_EQ(store().getInt(stored.key, -1), 42);
  }
  PlayerPreManager::SetPlayerNameSingleMode("ANNA");
  EXPECT_EQ(store().getString("PlayerNameSingleMode"), "ANNA");
  EXPECT_EQ(PlayerPreManager::GetPlayerNameSingleMode(), "ANNA");
}

TEST_F(StoredWallet, EveryReadGoesToTheStore) {
  for (const StoredInt& stored : storedInts()) {
    SCOPED_TRACE(stored.what);
    store().setInt(stored.key, 7);
    EXPECT_EQ(stored.get(), 7);
    store().setInt(stored.key, 8);
    // Two different values are needed: a getter that kept its first result would pass the check
    // for 7 and fail only here.
    EXPECT_EQ(stored.get(), 8) << "a cached value would still read 7";
  }
}

// A balance below zero must not be clamped to 0 or mistaken for a missing key and replaced by the
// default.
TEST_F(StoredWallet, NegativeBalancesAreKeptAsTheyAre) {
  for (const StoredInt& stored : storedInts()) {
    SCOPED_TRACE(stored.what);
    stored.set(-1250);
    EXPECT_EQ(stored.get(), -1250);
  }
}

TEST(PlayerTag, IsTheSeatDirectlyFollowedByTheModeName) {
  EXPECT_EQ(playerTag(Turn::PLAYER_1, Mode::MULTI_PLAYER), "Player1MULTI_PLAYER");
  EXPECT_EQ(playerTag(Turn::PLAYER_2, Mode::MULTI_PLAYER), "Player2MULTI_PLAYER");
  EXPECT_EQ(playerTag(Turn::PLAYER_2, Mode::VsCOMPUTER), "Player2VsCOMPUTER");
}

}  // namespace
