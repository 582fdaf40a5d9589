#pragma once

#include <array>
#include <string>
#include <string_view>

// The stored wallet and profile: every balance, name and avatar index that outlives a run, read
// and written straight through the stored settings on every call, so no copy can go stale.
// The two-player keys are a prefix followed directly by the caller's player tag.
class PlayerPreManager {
 public:
  static constexpr std::string_view ChipsValueKey_SignleMode = "ChipsValueSignleMode_Key";
  static constexpr std::string_view PowerChipsValueKey_SignleMode =
      "PowerChipsValueSignlePlayerMode_Key";
  static constexpr std::string_view ChipsValueKey_MultiPlayer = "ChipsValueKey_MultiPlayer_Key";
  static constexpr std::string_view PowerChipsValueKey_MultiPlayer =
      "PowerChipsValueKey_MultiPlayer_Key";
  // Every key of the wallet starts with one of these.
  static constexpr std::array<std::string_view, 4> WalletKeyPrefixes{
      ChipsValueKey_SignleMode, PowerChipsValueKey_SignleMode, ChipsValueKey_MultiPlayer,
      PowerChipsValueKey_MultiPlayer};

  static int GetChipsValue_SignleMode();
  static void SetChipsValue_SignleMode(int ChipsValue);
  static int GetPowerChipsUSeValue_SPMode();
  static void SetPowerChipsUSeValue_SPMode(int powerChips);

  static int GetChipsValue_MultiPlayerMode(std::string_view stPlayerName);
  static void SetChipsValue_MultiPlayerMode(std::string_view stPlayerName, int ChipsValue);
  static int GetPowerChipsUSeValue_MPMode(std::string_view stPlayerName);
  static void SetPowerChipsUSeValue_MPMode(std::string_view stPlayerName, int powerChips);

  static void SetPlayerNameSingleMode(std::string_view st);
  static std::string GetPlayerNameSingleMode();

  static void SetSelectedPlayerAvatarId_(std::string_view Avatarkey, int avatarID);
  static int GetSelectedPlayerAvatarId_(std::string_view Avatarkey);

  PlayerPreManager() = delete;
};

// The stored key of one side of the two-player wallet: the prefix directly followed by the tag.
std::string twoPlayerWalletKey(std::string_view prefix, std::string_view stPlayerName);
