/*
 * Gives the app-wide static values their names for scripts and tools, and sets them back to their
 * starting state. The enum name lists are indexed by enumerator value.
 */
#include "game/state/app_controller.h"

#include <array>

namespace {
// The order has to follow the enumerators' values, and the spelling matches theirs, odd as it is.
constexpr std::array<const char*, 2> kPowerNames{"PowerChips_SerivceOnn", "PowerChips_ServiceOFF"};
constexpr std::array<const char*, 3> kModeNames{"SINGLE_PLAYER", "MULTI_PLAYER", "VsCOMPUTER"};
constexpr std::array<const char*, 2> kTurnNames{"PLAYER_1", "PLAYER_2"};
}  // namespace

std::span<const char* const> enumNames(AppController::PowerChipsSerive) { return kPowerNames; }
std::span<const char* const> enumNames(AppController::GamePlayMode) { return kModeNames; }
std::span<const char* const> enumNames(AppController::PlayerTurn) { return kTurnNames; }

const char* AppController::modeName(GamePlayMode mode) {
  // The wallet keys use this spelling, so changing a name changes the keys. A value outside the
  // list makes at() throw.
  return kModeNames.at(static_cast<std::size_t>(mode));
}

void AppController::describe(engine::Members& members) {
  members.field(MEMBER(powerChipsSerive))
      .field(MEMBER(gamePlayMode))
      .field(MEMBER(Player_Turn))
      .field(MEMBER(P1InputNameSt))
      .field(MEMBER(P2InputNameSt))
      .field(MEMBER(CurrrtBetValue))
      .field(MEMBER(CurrentPrizeValue))
      .field(MEMBER(CurrentPrizePowerValue2))
      .field(MEMBER(CurrentGoalValue))
      .field(MEMBER(IsTileClickSeriveOn));
}

// Repeats the initial values given in the class; a change to one has to be made in both.
void AppController::reset() {
  powerChipsSerive = PowerChipsSerive::PowerChips_ServiceOFF;
  gamePlayMode = GamePlayMode::VsCOMPUTER;
  Player_Turn = PlayerTurn::PLAYER_1;
  P1InputNameSt.clear();
  P2InputNameSt.clear();
  CurrrtBetValue = 0;
  CurrentPrizeValue = 0;
  CurrentPrizePowerValue2 = 0;
  CurrentGoalValue = 0;
  IsTileClickSeriveOn = false;
}
