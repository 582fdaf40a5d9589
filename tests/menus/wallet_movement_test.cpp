/*
 * Checks that a change of the wallet reaches the settings store in one call and that balances stop
 * at the ends of an int instead of wrapping. A store that notes its writes takes the place of the
 * runtime's own, each table case sets the amounts and runs one movement through the controller,
 * and the test compares both the balances and the noted writes. The last test uses WalletMovement
 * directly.
 */
#include "menus/wallet_movement.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/memory_settings_store.h"
#include "menus/hud_scene.h"
#include "menus/player_pre_manager.h"

namespace {

using Mode = AppController::GamePlayMode;
using Keys = std::set<std::string>;

constexpr const char* kSingleChips = "ChipsValueSignleMode_Key";
constexpr const char* kSinglePowerChips = "PowerChipsValueSignlePlayerMode_Key";
constexpr const char* kP1MultiChips = "ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER";
constexpr const char* kP2MultiChips = "ChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER";

// Settings that note the keys of each call that writes: a movement split over two calls is one
// a crash can cut in half.
class WriteNotingStore final : public engine::MemorySettingsStore {
 public:
  // Keeps a reference to the test's list, because the runtime takes over the store itself.
  explicit WriteNotingStore(std::vector<Keys>& writes) : writes_(writes) {}

  // A single-value call adds an entry of one key and then stores as usual, so two such calls show
  // up as two entries.
  void setInt(std::string_view key, int value) override {
    writes_.push_back({std::string(key)});
    MemorySettingsStore::setInt(key, value);
  }
  void setFloat(std::string_view key, float value) override {
    writes_.push_back({std::string(key)});
    MemorySettingsStore::setFloat(key, value);
  }
  void setString(std::string_view key, std::string_view value) override {
    writes_.push_back({std::string(key)});
    MemorySettingsStore::setString(key, value);
  }
  void deleteKey(std::string_view key) override {
    writes_.push_back({std::string(key)});
    MemorySettingsStore::deleteKey(key);
  }
  // A batch adds one entry with all its keys, however many values it carries; a movement of
  // several balances must take this form.
  void writeAll(std::span<const engine::SettingWrite> writes) override {
    Keys keys;
    for (const engine::SettingWrite& write : writes) keys.insert(write.key);
    writes_.push_back(std::move(keys));
    MemorySettingsStore::writeAll(writes);
  }

 private:
  std::vector<Keys>& writes_;
};

using Stored = std::vector<std::pair<const char*, int>>;

struct Movement {
  const char* what;
  Mode mode;
  // Between two players the gain is twice the stake and may pass the range of an int before it is
  // added: INT_MIN + 1 plus 2 x INT_MAX is exactly INT_MAX. Capping the doubled stake at INT_MAX
  // first would end at 0.
  int stake;
  int prize;
  int powerPrize;
  Stored before;
  std::function<void(UI_Controller&)> move;
  // Gives the final values and also the exact keys the movement writes. A balance pinned at its
  // limit is listed too, since it is written even when its value stays the same.
  Stored after;
};

void winSinglePlayer(UI_Controller& ui) { ui.GameOverDialoge_SinglePlayer(true, 3000); }
void loseSinglePlayer(UI_Controller& ui) { ui.GameOverDialoge_SinglePlayer(false, 10); }
void player1WinsTwoPlayer(UI_Controller& ui) { ui.GameOverDialoge_Multiplayer(true, true, 9, 1); }
void player2WinsTwoPlayer(UI_Controller& ui) { ui.GameOverDialoge_Multiplayer(false, false, 1, 9); }
void surrender(UI_Controller& ui) { ui.SurrenderGame(); }

// Ordinary amounts, then balances and amounts at the ends of an int: every sum stops there.
const Movement kMovements[] = {
    {"single player wins",
     Mode::SINGLE_PLAYER,
     5,
     20,
     1,
     {},
     winSinglePlayer,
     {{kSingleChips, 520}, {kSinglePowerChips, 11}}},
    {"single player wins at the top",
     Mode::SINGLE_PLAYER,
     5,
     20,
     3,
     {{kSingleChips, INT_MAX - 7}, {kSinglePowerChips, INT_MAX}},
     winSinglePlayer,
     {{kSingleChips, INT_MAX}, {kSinglePowerChips, INT_MAX}}},
    {"single player loses at the bottom",
     Mode::SINGLE_PLAYER,
     100,
     20,
     1,
     {{kSingleChips, INT_MIN + 5}},
     loseSinglePlayer,
     {{kSingleChips, INT_MIN}}},
    {"a stake of the smallest int is repaid, not wrapped",
     Mode::SINGLE_PLAYER,
     INT_MIN,
     0,
     0,
     {{kSingleChips, -5}},
     loseSinglePlayer,
     {{kSingleChips, INT_MAX - 4}}},
    {"computer beaten with the largest prize",
     Mode::VsCOMPUTER,
     1,
     INT_MAX,
     INT_MAX,
     {{kSingleChips, 1}, {kSinglePowerChips, 1}},
     player1WinsTwoPlayer,
     {{kSingleChips, INT_MAX}, {kSinglePowerChips, INT_MAX}}},
    {"two players, both stakes at the limits",
     Mode::MULTI_PLAYER,
     INT_MAX,
     0,
     0,
     {{kP1MultiChips, INT_MIN + 1}, {kP2MultiChips, INT_MIN + 1}},
     player1WinsTwoPlayer,
     {{kP1MultiChips, INT_MAX}, {kP2MultiChips, INT_MIN}}},
    {"two players, player 2 wins exactly",
     Mode::MULTI_PLAYER,
     INT_MAX,
     0,
     0,
     {{kP1MultiChips, INT_MAX}, {kP2MultiChips, -INT_MAX}},
     player2WinsTwoPlayer,
     {{kP1MultiChips, 0}, {kP2MultiChips, INT_MAX}}},
    {"surrender at the bottom",
     Mode::MULTI_PLAYER,
     3000,
     0,
     0,
     {{kSingleChips, INT_MIN}},
     surrender,
     {{kSingleChips, INT_MIN}}},
};

// In the case with a stake of INT_MIN, taking it from -5 gives -5 + 2147483648 = 2147483643, which
// is INT_MAX - 4; negating that stake as an int would overflow.
TEST(WalletMovements, EachMovementIsOneWriteAndStopsAtTheLimits) {
  for (const Movement& movement : kMovements) {
    SCOPED_TRACE(movement.what);
    HudScene scene;
    std::vector<Keys> writes;
    // Swapped in before the balances are seeded and the scene is loaded, so the whole case runs on
    // the noting store.
    scene.runtime.useSettings(std::make_unique<WriteNotingStore>(writes));
    AppController::gamePlayMode = movement.mode;
    AppController::CurrrtBetValue = movement.stake;
    AppController::CurrentPrizeValue = movement.prize;
    AppController::CurrentPrizePowerValue2 = movement.powerPrize;
    for (const auto& [key, value] : movement.before) scene.runtime.settings().setInt(key, value);
    UI_Controller& ui = scene.load();
    // Seeding writes too, and so does a first-run load with its volumes, so the list is emptied
    // just before the movement.
    writes.clear();

    movement.move(ui);

    Keys moved;
    for (const auto& [key, value] : movement.after) {
      EXPECT_EQ(scene.runtime.settings().getInt(key), value) << key;
      moved.insert(key);
    }
    // One entry with just these keys: a split movement, a missing key and an extra key all fail.
    EXPECT_EQ(writes, std::vector<Keys>{moved});
  }
}

// A movement that changes one balance twice reads its own first change, not the store.
TEST(WalletMovements, TwoChangesOfOneBalanceAddUp) {
  engine::Runtime runtime;
  runtime.settings().setInt(kSingleChips, 100);
  // 100 + 20 - 5 = 115; if the second change started from the stored 100, the result would be 95.
  // The power chips start from 10 with nothing stored, which gives 11.
  WalletMovement().singlePlayerChips(20).singlePlayerChips(-5).singlePlayerPowerChips(1).store();
  EXPECT_EQ(PlayerPreManager::GetChipsValue_SignleMode(), 115);
  EXPECT_EQ(PlayerPreManager::GetPowerChipsUSeValue_SPMode(), 11);
}

}  // namespace
