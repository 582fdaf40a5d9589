/*
 * Turns one match record into the texts and the standing of a history row. historyLineOf is the
 * way in; the helpers above it take the mode, names and goal from the set-up, and the ending,
 * totals and chips from the outcome. Nothing is kept between calls, and the record is only read.
 */
#include "menus/history_lines.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/setting_writes.h"
#include "game/state/app_controller.h"
#include "menus/match_outcome_keys.h"
#include "menus/match_statistics.h"
#include "menus/mode_captions.h"
#include "menus/player_names.h"
#include "menus/wallet_change.h"

namespace history_lines {

namespace {

using namespace outcome_keys;

constexpr const char* kSeparator = " \u00b7 ";
constexpr const char* kComputerName = "COMPUTER";

std::string modeOf(const engine::Record& record) {
  return engine::textSetting(record.setup, kMode);
}

bool alone(const engine::Record& record) {
  return modeOf(record) == AppController::modeName(AppController::GamePlayMode::SINGLE_PLAYER);
}

std::string secondPlayer(const engine::Record& record) {
  // The mode decides before any name is read, so a second name left in the set-up is ignored
  // against the computer.
  if (modeOf(record) == AppController::modeName(AppController::GamePlayMode::VsCOMPUTER)) {
    return kComputerName;
  }
  return player_names::typedOr(engine::textSetting(record.setup, kName2), player_names::kPlayer2);
}

// Totals are known once the match has an outcome that played: a refused match never did.
bool hasTotals(const engine::Record& record) {
  const std::string end = engine::textSetting(record.outcome, kEnd);
  return end == kFinished || end == kLeft;
}

std::string withTotal(std::string name, const engine::Record& record, const char* key) {
  if (!hasTotals(record)) return name;
  return fmt::format("{} {}", name, engine::intSetting(record.outcome, key));
}

// Alone, the goal takes the second player's place. Totals follow the names only where hasTotals
// allows them: a refused match against the computer reads "ANNA · COMPUTER".
std::string playersOf(const engine::Record& record) {
  const char* unnamed = alone(record) ? player_names::kSinglePlayer : player_names::kPlayer1;
  const std::string first = withTotal(
      player_names::typedOr(engine::textSetting(record.setup, kName1), unnamed), record, kTotal1);
  const std::string second = alone(record)
                                 ? fmt::format("GOAL {}", engine::intSetting(record.setup, kGoal))
                                 : withTotal(secondPlayer(record), record, kTotal2);
  return first + kSeparator + second;
}

struct Ending {
  const char* result;
  Standing standing;
};

Ending endingOf(const engine::Record& record) {
  // The order matters: an open record is settled before its outcome is read, and leaving or
  // refusal is tested before the won value, so neither can show as WON.
  if (record.status == engine::RecordStatus::Open) return {"UNFINISHED", Standing::Other};
  const std::string end = engine::textSetting(record.outcome, kEnd);
  if (end == kLeft) return {"GAVE UP", Standing::Lost};
  if (end == kRefused) return {"SETTLED", Standing::Lost};
  if (engine::intSetting(record.outcome, kWon) == 1) return {"WON", Standing::Won};
  return {"LOST", Standing::Lost};
}

std::string chipsOf(const engine::Record& record) {
  if (record.status == engine::RecordStatus::Open) return "";
  constexpr long long kLargest = std::numeric_limits<int>::max();
  // The long long is brought into int's range before the cast. The lower bound is -max, not int's
  // minimum, so the result can also be negated without overflow.
  const long long change = std::clamp(chipsOfMatch(record), -kLargest, kLargest);
  return wallet_change::text(0, static_cast<int>(change), wallet_change::kChips);
}

}  // namespace

HistoryLine historyLineOf(const engine::Record& record) {
  const Ending ending = endingOf(record);
  HistoryLine line;
  // Without a start time the separator goes too, so the text never begins with a dot.
  line.when = record.started.empty() ? modeCaption(modeOf(record))
                                     : record.started + kSeparator + modeCaption(modeOf(record));
  line.players = playersOf(record);
  line.result = ending.result;
  line.standing = ending.standing;
  line.chips = chipsOf(record);
  return line;
}

}  // namespace history_lines
