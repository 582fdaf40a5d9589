#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings_store.h"

// One movement of the stored wallet, such as a settlement or a payout: each balance it changes
// is read from the store, the change added exactly and the sum saturated at the limits of an
// int, and on store() every new balance reaches the file in one batch. A crash therefore leaves
// the wallet before or after the movement, never between, and no balance ever wraps around.
// Changes are 64 bits wide so that a caller can pass twice a stake or a negated stake exactly.
class WalletMovement {
 public:
  WalletMovement& singlePlayerChips(std::int64_t change);
  WalletMovement& singlePlayerPowerChips(std::int64_t change);
  WalletMovement& twoPlayerChips(std::string_view stPlayerName, std::int64_t change);
  WalletMovement& twoPlayerPowerChips(std::string_view stPlayerName, std::int64_t change);
  // The two-player bet screen hands out fixed starting amounts instead of changing balances.
  WalletMovement& twoPlayerBalances(std::string_view stPlayerName, int chips, int powerChips);

  void store();

 private:
  // balance is the stored balance, read only when the movement does not hold the key already.
  WalletMovement& add(std::string key, int balance, std::int64_t change);
  WalletMovement& set(std::string key, int value);
  engine::SettingWrite* pending(std::string_view key);

  std::vector<engine::SettingWrite> writes_;
};
