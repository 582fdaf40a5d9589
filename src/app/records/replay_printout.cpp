/*
 * Prints a match turn by turn, one line for each turn with its throws, the dice kept after each
 * throw and the round's score. It works these out by comparing the dice after each frame and each
 * input with what it saw before. throws_ and keeps_ grow together until the player or the round
 * changes, when endTurn prints them and startTurn clears them. finish must follow the last frame,
 * because no change of turn comes to print the last one.
 */
#include "app/records/replay_printout.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/record_store.h"
#include "engine/runtime.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/state/app_controller.h"

namespace records {

namespace {

using Status = RollDiceController::SlectStatus;

// Dice on the table that may still be set aside, in the order of the dice.
std::vector<int> freeDiceOf(const GameManager& match) {
  std::vector<int> pips;
  for (const engine::SceneObject* die : match.RollDicesArr) {
    const auto& controller = *die->get<RollDiceController>();
    if (die->activeSelf() && controller.slectStatus == Status::UnSelected) {
      // DiceNumber counts from 0, so a 4 is shown as 5 pips.
      pips.push_back(controller.DiceNumber + 1);
    }
  }
  return pips;
}

int playerNumber() {
  return AppController::Player_Turn == AppController::PlayerTurn::PLAYER_1 ? 1 : 2;
}

}  // namespace

// setAside_ is not cleared, because it mirrors the dice themselves and not the turn.
void ReplayPrintout::startTurn() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  started_ = true;
  round_ = match != nullptr ? match->roundCounter : 0;
  player_ = playerNumber();
  throws_.clear();
  keeps_.clear();
  freeDice_.clear();
}

void ReplayPrintout::endTurn() {
  // A turn without a throw prints nothing.
  if (!started_ || throws_.empty()) return;
  const auto& rounds = player_ == 1 ? GameManager::P1_AllRoundTotalPointScore
                                    : GameManager::P2_AllRoundTotalPointScore;
  // Uses the remembered round and player, since the match may already stand at the next turn. A
  // round past the last has no entry and scores 0.
  const int score =
      round_ < GameManager::kRoundCount ? rounds[static_cast<std::size_t>(round_)] : 0;
  out_ << fmt::format("round {}, player {}: throws {}; keeps {}; round score {}\n", round_ + 1,
                      player_, fmt::join(throws_, " | "), fmt::join(keeps_, " | "), score);
}

// A throw shows as dice still to choose from that were not there a frame before: more of them,
// or other faces.
void ReplayPrintout::afterFrame(engine::Runtime&) {
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (match == nullptr) return;
  if (!started_ || playerNumber() != player_ || match->roundCounter != round_) {
    endTurn();
    startTurn();
  }
  std::vector<int> free = freeDiceOf(*match);
  // Keeping one of three dice leaves two, which is no throw; two dice that then show other faces
  // are one.
  const bool thrown =
      free.size() > freeDice_.size() || (free.size() == freeDice_.size() && free != freeDice_);
  if (thrown && !free.empty()) {
    throws_.push_back(fmt::format("{}", fmt::join(free, " ")));
    // Opened empty with each throw, so that the keeps stay matched to the throws even when nothing
    // is kept.
    keeps_.emplace_back();
  }
  freeDice_ = std::move(free);
  noteKeeps();
}

void ReplayPrintout::noteKeeps() {
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (match == nullptr) return;
  setAside_.resize(match->RollDicesArr.size(), false);
  for (std::size_t i = 0; i < match->RollDicesArr.size(); ++i) {
    const auto& controller = *match->RollDicesArr[i]->get<RollDiceController>();
    const bool selected = controller.slectStatus == Status::Selected;
    // Only the change to selected is noted, so a die that stays aside over many frames is not
    // added again in each.
    if (selected && !setAside_[i] && !keeps_.empty()) {
      std::string& kept = keeps_.back();
      kept += fmt::format("{}{}", kept.empty() ? "" : " ", controller.DiceNumber + 1);
    }
    setAside_[i] = selected;
  }
  // Taken anew so that the next frame is compared with the table as the input left it.
  freeDice_ = freeDiceOf(*match);
}

void ReplayPrintout::afterInput(engine::Runtime&, const engine::RecordedInput&) { noteKeeps(); }

void ReplayPrintout::finish() { endTurn(); }

}  // namespace records
