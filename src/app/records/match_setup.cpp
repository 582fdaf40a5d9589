#include "app/records/match_setup.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/members.h"
#include "engine/runtime.h"
#include "game/state/app_controller.h"

namespace records {

namespace {

constexpr const char* kMode = "mode";
constexpr const char* kPowerDice = "powerDice";
constexpr const char* kName1 = "name1";
constexpr const char* kName2 = "name2";
constexpr const char* kStake = "stake";
constexpr const char* kPrize = "prize";
constexpr const char* kPowerChipPrize = "powerChipPrize";
constexpr const char* kGoal = "goal";
// The generator's state is 64 bits, more than a stored integer holds: it is kept as text.
constexpr const char* kRandomState = "randomState";
// The game clock as the match began, exactly: a double written in hexadecimal.
constexpr const char* kClock = "clock";

template <class Enum>
std::optional<Enum> enumByName(const std::string& name) {
  const auto names = enumNames(Enum{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (name == names[i]) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

template <class Enum>
std::string nameOf(Enum value) {
  return enumNames(Enum{})[static_cast<std::size_t>(value)];
}

}  // namespace

const engine::SettingValue* findValue(std::span<const engine::SettingWrite> values,
                                      std::string_view key) {
  for (const engine::SettingWrite& write : values) {
    if (write.key == key) return &write.value;
  }
  return nullptr;
}

int intValue(std::span<const engine::SettingWrite> values, std::string_view key, int fallback) {
  const engine::SettingValue* value = findValue(values, key);
  const int* number = value != nullptr ? std::get_if<int>(value) : nullptr;
  return number != nullptr ? *number : fallback;
}

std::string textValue(std::span<const engine::SettingWrite> values, std::string_view key) {
  const engine::SettingValue* value = findValue(values, key);
  const std::string* text = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return text != nullptr ? *text : std::string();
}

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
  const auto mode = enumByName<AppController::GamePlayMode>(textValue(setup, kMode));
  const auto power = enumByName<AppController::PowerChipsSerive>(textValue(setup, kPowerDice));
  const std::string state = textValue(setup, kRandomState);
  std::uint64_t randomState = 0;
  const auto [end, error] = std::from_chars(state.data(), state.data() + state.size(), randomState);
  if (!mode || !power || state.empty() || error != std::errc() ||
      end != state.data() + state.size()) {
    return "its set-up is not one this game can play";
  }
  AppController::gamePlayMode = *mode;
  AppController::powerChipsSerive = *power;
  AppController::P1InputNameSt = textValue(setup, kName1);
  AppController::P2InputNameSt = textValue(setup, kName2);
  AppController::CurrrtBetValue = intValue(setup, kStake);
  AppController::CurrentPrizeValue = intValue(setup, kPrize);
  AppController::CurrentPrizePowerValue2 = intValue(setup, kPowerChipPrize);
  AppController::CurrentGoalValue = intValue(setup, kGoal);
  runtime.random().restore(randomState);
  // Records without the clock start wherever the runtime's clock stands.
  const std::string clock = textValue(setup, kClock);
  char* clockEnd = nullptr;
  const double began = std::strtod(clock.c_str(), &clockEnd);
  if (!clock.empty() && clockEnd == clock.c_str() + clock.size() && std::isfinite(began)) {
    runtime.clock().restart(began);
  }
  return std::nullopt;
}

}  // namespace records
