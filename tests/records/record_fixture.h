#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/records/match_recorder.h"
#include "app/records/match_replay.h"
#include "app/records/rules_fingerprint.h"
#include "app/script/game_setup.h"
#include "app/simulate.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/ui/text_label.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/state/app_controller.h"

// Matches recorded and replayed headless, and what a player sees of them.
namespace record_fixture {

inline app::SimulatedMatch termsOf(std::uint64_t seed, bool powerDice) {
  app::SimulatedMatch terms;
  terms.seed = seed;
  terms.powerDice = powerDice;
  terms.goal = powerDice ? app::SimulatedMatch::kPowerDiceGoal : app::SimulatedMatch::kGoal;
  return terms;
}

// A game on a store in memory, recording every match.
struct RecordingGame {
  engine::Runtime runtime;
  records::MatchRecorder recorder{runtime, [] { return std::string("2026-12-25 12:00"); }};

  RecordingGame() { script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>()); }
};

inline engine::Record recordedMatch(std::uint64_t seed, bool powerDice) {
  RecordingGame game;
  app::playMatch(game.runtime, termsOf(seed, powerDice));
  return *game.runtime.records().load(game.runtime.records().newest(1).at(0).id);
}

// In key order, as the file gives them back.
inline std::string describedValues(std::vector<engine::SettingWrite> values) {
  std::sort(values.begin(), values.end(),
            [](const auto& a, const auto& b) { return a.key < b.key; });
  std::string text;
  for (const engine::SettingWrite& write : values) {
    text +=
        fmt::format("{}={};", write.key,
                    std::visit([](const auto& v) { return fmt::format("{}", v); }, write.value));
  }
  return text;
}

// Every part of a record but its id, as text.
inline std::string describedRecord(const engine::Record& record) {
  std::string text =
      fmt::format("{} {} {}\n", record.rules, record.started, static_cast<int>(record.status));
  text += describedValues(record.setup) + "\n" + describedValues(record.settings) + "\n" +
          describedValues(record.outcome) + "\n";
  for (const engine::RecordedInput& input : record.inputs) {
    text += fmt::format("{} {} {} {:?} {}\n", input.frame, static_cast<int>(input.kind),
                        input.target, input.value, fmt::join(input.pace, ","));
  }
  return text;
}

// The table as a player sees it: each die's face, where it lies and whether it shows, each
// round's score label, both grand totals, whose turn it is and the stored wallet.
inline std::string tableState(engine::Runtime& runtime) {
  std::string state;
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (match == nullptr) return "no match";
  for (engine::SceneObject* die : match->RollDicesArr) {
    const auto& controller = *die->get<RollDiceController>();
    state += fmt::format("die {} {} {};", die->activeSelf(), controller.DiceNumber,
                         static_cast<int>(controller.slectStatus));
  }
  for (const auto* fields :
       {&match->P1_ShowRoundFieldTextDataArryObj, &match->P2_ShowRoundFieldTextDataArryObj}) {
    for (engine::SceneObject* field : *fields) {
      state += field->child(0)->get<engine::TextLabel>()->text + "|";
    }
  }
  state +=
      fmt::format("totals {} {}; turn {}; round {};", match->P1_AllRoundTotalScoreDisplayText->text,
                  match->P2_AllRoundTotalScoreDisplayText->text,
                  static_cast<int>(AppController::Player_Turn), match->roundCounter);
  return state + describedValues(runtime.settings().everything());
}

}  // namespace record_fixture
