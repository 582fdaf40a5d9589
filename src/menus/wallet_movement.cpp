/*
 * Gathers changes to wallet balances and hands them to the settings in one call. Each change
 * becomes a new balance under its wallet's key, and writes_ keeps one entry per key. Nothing
 * reaches the settings before store, so a movement that is never stored leaves the wallets as they
 * were.
 */
#include "menus/wallet_movement.h"

#include <variant>

#include "engine/runtime.h"
#include "game/rules/saturating.h"
#include "menus/player_pre_manager.h"

WalletMovement& WalletMovement::singlePlayerChips(std::int64_t change) {
  return add(std::string(PlayerPreManager::ChipsValueKey_SignleMode),
             PlayerPreManager::GetChipsValue_SignleMode(), change);
}

WalletMovement& WalletMovement::singlePlayerPowerChips(std::int64_t change) {
  return add(std::string(PlayerPreManager::PowerChipsValueKey_SignleMode),
             PlayerPreManager::GetPowerChipsUSeValue_SPMode(), change);
}

WalletMovement& WalletMovement::twoPlayerChips(std::string_view stPlayerName, std::int64_t change) {
  return add(twoPlayerWalletKey(PlayerPreManager::ChipsValueKey_MultiPlayer, stPlayerName),
             PlayerPreManager::GetChipsValue_MultiPlayerMode(stPlayerName), change);
}

WalletMovement& WalletMovement::twoPlayerPowerChips(std::string_view stPlayerName,
                                                    std::int64_t change) {
  return add(twoPlayerWalletKey(PlayerPreManager::PowerChipsValueKey_MultiPlayer, stPlayerName),
             PlayerPreManager::GetPowerChipsUSeValue_MPMode(stPlayerName), change);
}

// Sets both balances outright, replacing anything pending for them; a later change counts from
// these amounts.
WalletMovement& WalletMovement::twoPlayerBalances(std::string_view stPlayerName, int chips,
                                                  int powerChips) {
  set(twoPlayerWalletKey(PlayerPreManager::ChipsValueKey_MultiPlayer, stPlayerName), chips);
  return set(twoPlayerWalletKey(PlayerPreManager::PowerChipsValueKey_MultiPlayer, stPlayerName),
             powerChips);
}

void WalletMovement::store() {
  engine::Runtime::current().settings().writeAll(writes_);
  // Emptying the list lets the same object gather a new movement without writing this one again.
  writes_.clear();
}

WalletMovement& WalletMovement::add(std::string key, int balance, std::int64_t change) {
  // A pending balance stands in for the stored one, so changes add up: from 100, -20 and then +50
  // give 130, not 150.
  if (const engine::SettingWrite* held = pending(key)) balance = std::get<int>(held->value);
  return set(std::move(key), rules::saturated(balance + change));
}

WalletMovement& WalletMovement::set(std::string key, int value) {
  if (engine::SettingWrite* held = pending(key)) {
    held->value = value;
  } else {
    writes_.push_back({std::move(key), value});
  }
  return *this;
}

// The pointer leads into writes_, so use it before the next push_back or clear.
engine::SettingWrite* WalletMovement::pending(std::string_view key) {
  for (engine::SettingWrite& write : writes_) {
    if (write.key == key) return &write;
  }
  return nullptr;
}
