/*
 * Maps each balance, name and avatar to a key in the running game's settings and supplies a
 * default for a number that has no stored value. The getter and setter of an item use the same
 * key, so a two-player balance is found again only under the exact tag it was stored with. Setters
 * hand their values on unchanged, while the name is trimmed on reading.
 */
#include "menus/player_pre_manager.h"

#include "engine/runtime.h"
#include "menus/player_names.h"

namespace {

// What a balance reads as before anything was ever stored: a new player's starting purse.
constexpr int kStartChipsSingle = 500;
constexpr int kStartPowerChipsSingle = 10;
constexpr int kStartChipsTwoPlayer = 1000;
// Applies only while a side has no stored balance; the two-player bet screen stores 5 power chips
// for the sides it starts, and that value then wins.
constexpr int kStartPowerChipsTwoPlayer = 3;
constexpr int kFirstAvatar = 0;
constexpr std::string_view kPlayerNameSingleModeKey = "PlayerNameSingleMode";

// Asked of the current runtime on every call, so no reference to the settings is kept between
// calls.
engine::SettingsStore& store() { return engine::Runtime::current().settings(); }

}  // namespace

// Nothing separates the parts: "ChipsValueKey_MultiPlayer_Key" and "Player2VsCOMPUTER" become
// "ChipsValueKey_MultiPlayer_KeyPlayer2VsCOMPUTER". Adding a separator would leave balances
// already stored out of reach.
std::string twoPlayerWalletKey(std::string_view prefix, std::string_view stPlayerName) {
  std::string key(prefix);
  key += stPlayerName;
  return key;
}

int PlayerPreManager::GetChipsValue_SignleMode() {
  return store().getInt(ChipsValueKey_SignleMode, kStartChipsSingle);
}

void PlayerPreManager::SetChipsValue_SignleMode(int ChipsValue) {
  store().setInt(ChipsValueKey_SignleMode, ChipsValue);
}

int PlayerPreManager::GetPowerChipsUSeValue_SPMode() {
  return store().getInt(PowerChipsValueKey_SignleMode, kStartPowerChipsSingle);
}

void PlayerPreManager::SetPowerChipsUSeValue_SPMode(int powerChips) {
  store().setInt(PowerChipsValueKey_SignleMode, powerChips);
}

int PlayerPreManager::GetChipsValue_MultiPlayerMode(std::string_view stPlayerName) {
  return store().getInt(twoPlayerWalletKey(ChipsValueKey_MultiPlayer, stPlayerName),
                        kStartChipsTwoPlayer);
}

void PlayerPreManager::SetChipsValue_MultiPlayerMode(std::string_view stPlayerName,
                                                     int ChipsValue) {
  store().setInt(twoPlayerWalletKey(ChipsValueKey_MultiPlayer, stPlayerName), ChipsValue);
}

int PlayerPreManager::GetPowerChipsUSeValue_MPMode(std::string_view stPlayerName) {
  return store().getInt(twoPlayerWalletKey(PowerChipsValueKey_MultiPlayer, stPlayerName),
                        kStartPowerChipsTwoPlayer);
}

void PlayerPreManager::SetPowerChipsUSeValue_MPMode(std::string_view stPlayerName, int powerChips) {
  store().setInt(twoPlayerWalletKey(PowerChipsValueKey_MultiPlayer, stPlayerName), powerChips);
}

void PlayerPreManager::SetPlayerNameSingleMode(std::string_view st) {
  store().setString(kPlayerNameSingleModeKey, st);
}

std::string PlayerPreManager::GetPlayerNameSingleMode() {
  // The limit of 20 characters is applied to the returned copy; the stored text stays as it was
  // set.
  return player_names::shownName(store().getString(kPlayerNameSingleModeKey));
}

// Avatarkey is the whole key, with no prefix added, so callers must keep it distinct from the
// wallet and name keys.
void PlayerPreManager::SetSelectedPlayerAvatarId_(std::string_view Avatarkey, int avatarID) {
  store().setInt(Avatarkey, avatarID);
}

int PlayerPreManager::GetSelectedPlayerAvatarId_(std::string_view Avatarkey) {
  return store().getInt(Avatarkey, kFirstAvatar);
}
