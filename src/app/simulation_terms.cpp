/*
 * Finds the terms of a simulated match by working the real bet screens instead of repeating their
 * rules. termsOffered picks the path for the mode; each path sets the game mode, loads the scene,
 * runs a first frame, applies the options and calls the screen's own
 * SetValueBeforeLoadGamePlayScreen. The result travels through AppController's static values,
 * which termsWritten copies out, so it has to come last. The single-player path can end early with
 * a line of text, while the two-player path writes bet and goal straight into the script.
 */
#include "app/simulation_terms.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "game/state/app_controller.h"
#include "menus/multi_player_bet_selection_script.h"
#include "menus/single_bet_selection_script.h"
#include "menus/ui_controller.h"

namespace app {

namespace {

using Offer = std::variant<SimulatedMatch, std::string>;

void openScreen(engine::Runtime& runtime, const char* scene) {
  // The setting is static and outlives a scene, so it is put back to off before each load; a
  // choice left from earlier would otherwise still be there.
  AppController::powerChipsSerive = AppController::PowerChipsSerive::PowerChips_ServiceOFF;
  runtime.loadSceneNow(scene);
}

// A bet screen opens with the plain table; the power-dice option switches it, as on the screen.
void firstFrame(engine::Runtime& runtime, const SimulationOptions& options) {
  runtime.frame();
  if (options.powerDice) runtime.findComponent<UI_Controller>()->SelectPowerDiceService(true);
}

// The terms the screen's start button writes into the app state.
SimulatedMatch termsWritten(const SimulationOptions& options) {
  // Only meaningful after SetValueBeforeLoadGamePlayScreen. The seed, the level and the
  // perfect-player flag are not set here; runSimulation fills them in.
  SimulatedMatch terms;
  terms.mode = options.mode;
  terms.powerDice = options.powerDice;
  terms.bet = AppController::CurrrtBetValue;
  terms.prize = AppController::CurrentPrizeValue;
  terms.powerChipPrize = AppController::CurrentPrizePowerValue2;
  terms.goal = AppController::CurrentGoalValue;
  return terms;
}

std::string powerDiceText(const SimulationOptions& options) {
  return options.powerDice ? "on" : "off";
}

// The goal buttons' goal labels, in the screen's order.
std::vector<engine::TextLabel*> goalLabels(const SingleBetSelectionScript& goals) {
  std::vector<engine::TextLabel*> labels;
  for (const auto* row : {&goals.Bet1_SelectionTextArry, &goals.Bet2_SelectionTextArry,
                          &goals.Bet3_SelectionTextArry, &goals.Bet4_SelectionTextArry}) {
    // The first label of each row is the goal, so no row may be empty. The pointers belong to the
    // loaded scene and must not be kept beyond it.
    labels.push_back(row->front());
  }
  return labels;
}

// Returns nothing when the stake is set, or the line that refuses it. Both ends of the slider are
// allowed: on a slider from 50 to 1000, 1000 passes and 1001 is refused with the slider left as it
// was.
std::optional<std::string> chooseStake(SingleBetSelectionScript& goals, int stake) {
  engine::Slider& slider = *goals.CurrneModeSlider;
  const int lowest = static_cast<int>(slider.minValue);
  const int highest = static_cast<int>(slider.maxValue);
  if (stake < lowest || stake > highest) {
    return fmt::format("bad value for --bet: {} (a single-player stake is {} to {})", stake, lowest,
                       highest);
  }
  goals.runtime().slide(slider, static_cast<float>(stake));
  return std::nullopt;
}

std::optional<std::string> chooseGoal(engine::Runtime& runtime, SingleBetSelectionScript& goals,
                                      int goal, const SimulationOptions& options) {
  std::vector<std::string> offered;
  for (engine::TextLabel* label : goalLabels(goals)) {
    // The match is on the text as shown, so 5000 finds "5000" but not "5,000". The power-dice
    // option must already be applied, since the labels are read as they stand.
    if (label->text == std::to_string(goal)) {
      // SelectGoalPoint_Fun takes no goal, so the label's parent is made the selected object
      // before the call.
      runtime.select(label->object().parent());
      goals.SelectGoalPoint_Fun();
      return std::nullopt;
    }
    offered.push_back(label->text);
  }
  return fmt::format("bad value for --goal: {} (the single-player goals with power dice {} are {})",
                     goal, powerDiceText(options), fmt::join(offered, ", "));
}

Offer singlePlayerTerms(engine::Runtime& runtime, const SimulationOptions& options) {
  AppController::gamePlayMode = AppController::GamePlayMode::SINGLE_PLAYER;
  openScreen(runtime, UI_Controller::kSinglePlayerBetScene);
  firstFrame(runtime, options);
  SingleBetSelectionScript& goals = *runtime.findComponent<SingleBetSelectionScript>();
  // An option that is not given leaves the screen's own choice in place.
  if (options.bet) {
    if (auto problem = chooseStake(goals, *options.bet)) return *problem;
  }
  if (options.goal) {
    if (auto problem = chooseGoal(runtime, goals, *options.goal, options)) return *problem;
  }
  goals.SetValueBeforeLoadGamePlayScreen();
  return termsWritten(options);
}

Offer twoPlayerTerms(engine::Runtime& runtime, const SimulationOptions& options) {
  // Any mode but MultiPlayer becomes the computer match here; termsOffered has already taken
  // SinglePlayer elsewhere.
  AppController::gamePlayMode = options.mode == SimulatedMode::MultiPlayer
                                    ? AppController::GamePlayMode::MULTI_PLAYER
                                    : AppController::GamePlayMode::VsCOMPUTER;
  openScreen(runtime, UI_Controller::kMultiPlayerBetScene);
  MultiPlayerBetSelectionScript& bets = *runtime.findComponent<MultiPlayerBetSelectionScript>();
  if (options.goal) {
    // Both fields get the same goal, so it does not matter which of them the screen reads. They
    // are set before the first frame runs, the bet only after it.
    bets.GoalSValue = *options.goal;
    bets.UsePowerGoalsValue = *options.goal;
  }
  firstFrame(runtime, options);
  if (options.bet) bets.slectedPointValue = *options.bet;
  bets.SetValueBeforeLoadGamePlayScreen();
  return termsWritten(options);
}

}  // namespace

Offer termsOffered(engine::Runtime& runtime, const SimulationOptions& options) {
  if (options.mode == SimulatedMode::SinglePlayer) return singlePlayerTerms(runtime, options);
  return twoPlayerTerms(runtime, options);
}

}  // namespace app
