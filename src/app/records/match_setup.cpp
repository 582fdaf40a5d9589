/*
 * Turns the state a match starts from into a list of named values and back again. setupOfMatch
 * reads the app state, the random generator and the clock, and restoreSetup writes them back under
 * the same keys, so a renamed key no longer finds values already stored. Enums are kept by name
 * rather than by number.
 */
#include "app/records/match_setup.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/members.h"
#include "engine/runtime.h"
#include "engine/setting_writes.h"
#include "game/state/app_controller.h"
#include "menus/match_outcome_keys.h"

namespace records {

namespace {

// The set-up values the statistics and the history read too are named where they read them.
using outcome_keys::kGoal;
using outcome_keys::kMode;
using outcome_keys::kName1;
using outcome_keys::kName2;
using outcome_keys::kStake;
constexpr const char* kPowerDice = "powerDice";
constexpr const char* kPrize = "prize";
constexpr const char* kPowerChipPrize = "powerChipPrize";
// The generator's state is 64 bits, more than a stored integer holds: it is kept as text.
constexpr const char* kRandomState = "randomState";
// The game clock as the match began, exactly: a double written in hexadecimal.
constexpr const char* kClock = "clock";

// The value serves as an index into the names, so enumNames must list them in the order of the
// enumerators, from 0 and without gaps. The Enum{} argument only picks the overload.
template <class Enum>
std::string nameOf(Enum value) {
  return enumNames(Enum{})[static_cast<std::size_t>(value)];
}

}  // namespace

// Has to run before the match draws its first random number: a state taken later would give the
// replay other dice.
std::vector<engine::SettingWrite> setupOfMatch(engine::Runtime& runtime) {
  return {
      {kMode, nameOf(AppController::gamePlayMode)},
      {kPowerDice, nameOf(AppController::powerChipsSerive)},
      {kName1, AppController::P1InputNameSt},
      {kName2, AppController::P2InputNameSt},
      {kStake, AppController::CurrrtBetValue},
      {kPrize, AppController::CurrentPrizeValue},
      {kPowerChipPrize, AppController::CurrentPrizePowerValue2},
      {kGoal, AppController::CurrentGoalValue},
      {kRandomState, std::to_string(runtime.random().state())},
      {kClock, fmt::format("{:a}", runtime.clock().now())},
  };
}

std::optional<std::string> restoreSetup(std::span<const engine::SettingWrite> setup,
                                        engine::Runtime& runtime) {
  const auto mode =
      engine::enumByName<AppController::GamePlayMode>(engine::textSetting(setup, kMode));
  const auto power =
      engine::enumByName<AppController::PowerChipsSerive>(engine::textSetting(setup, kPowerDice));
  const std::string state = engine::textSetting(setup, kRandomState);
  std::uint64_t randomState = 0;
  const auto [end, error] = std::from_chars(state.data(), state.data() + state.size(), randomState);
  // All the checks come before the first write, so a refused set-up leaves the app state, the
  // generator and the clock as they were. Comparing `end` refuses text with a tail: "12x" reads as
  // 12 but stops before the x.
  if (!mode || !power || state.empty() || error != std::errc() ||
      end != state.data() + state.size()) {
    return "its set-up is not one this game can play";
  }
  AppController::gamePlayMode = *mode;
  AppController::powerChipsSerive = *power;
  AppController::P1InputNameSt = engine::textSetting(setup, kName1);
  AppController::P2InputNameSt = engine::textSetting(setup, kName2);
  AppController::CurrrtBetValue = engine::intSetting(setup, kStake);
  AppController::CurrentPrizeValue = engine::intSetting(setup, kPrize);
  AppController::CurrentPrizePowerValue2 = engine::intSetting(setup, kPowerChipPrize);
  AppController::CurrentGoalValue = engine::intSetting(setup, kGoal);
  runtime.random().restore(randomState);
  // Records without the clock start wherever the runtime's clock stands.
  const std::string clock = engine::textSetting(setup, kClock);
  char* clockEnd = nullptr;
  const double began = std::strtod(clock.c_str(), &clockEnd);
  // A clock that does not read as one finite number is treated like a missing one, and the set-up
  // still counts as restored. The text 0x1.8p+3 restarts the clock at 12.
  if (!clock.empty() && clockEnd == clock.c_str() + clock.size() && std::isfinite(began)) {
    runtime.clock().restart(began);
  }
  // An empty answer means success; a text is the reason for a refusal.
  return std::nullopt;
}

}  // namespace records
