#pragma once

#include <span>
#include <string>

#include "engine/members.h"

// The values that carry the player's choices from the menus into the match and the match's
// progress back out. Static for the whole run, never stored; a new run starts from these values.
class AppController {
 public:
  enum class PowerChipsSerive { PowerChips_SerivceOnn = 0, PowerChips_ServiceOFF = 1 };
  enum class GamePlayMode { SINGLE_PLAYER = 0, MULTI_PLAYER = 1, VsCOMPUTER = 2 };
  enum class PlayerTurn { PLAYER_1 = 0, PLAYER_2 = 1 };

  static inline PowerChipsSerive powerChipsSerive = PowerChipsSerive::PowerChips_ServiceOFF;
  static inline GamePlayMode gamePlayMode = GamePlayMode::VsCOMPUTER;
  static inline PlayerTurn Player_Turn = PlayerTurn::PLAYER_1;
  static inline std::string P1InputNameSt;
  static inline std::string P2InputNameSt;
  static inline int CurrrtBetValue = 0;
  static inline int CurrentPrizeValue = 0;
  static inline int CurrentPrizePowerValue2 = 0;
  static inline int CurrentGoalValue = 0;
  static inline bool IsTileClickSeriveOn = false;

  // The values by name, for scripts and tools.
  static void describe(engine::Members& members);
  // Back to the values of a new run.
  static void reset();
  // The mode's name, as the two-player wallet keys spell it.
  static const char* modeName(GamePlayMode mode);

  AppController() = delete;
};

std::span<const char* const> enumNames(AppController::PowerChipsSerive);
std::span<const char* const> enumNames(AppController::GamePlayMode);
std::span<const char* const> enumNames(AppController::PlayerTurn);
