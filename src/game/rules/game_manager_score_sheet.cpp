// The round score sheet: the turn's rows added up live into the mover's round field and grand
// total, the farkle marks, the doubling of a round, and each row's own total.
#include <cstdint>
#include <numeric>
#include <string>

#include "engine/ui/text_label.h"
#include "game/match/board_row.h"
#include "game/match/farkle_dust_bin_controller.h"
#include "game/match/game_manager.h"
#include "game/match/play_mode.h"
#include "game/match/round_field.h"
#include "game/rules/saturating.h"

namespace {

// From its third "FARKLE" mark of the match on, the computer is ready to cancel a farkle.
constexpr int kComputerFarklesBeforeFarkleMinus = 2;
constexpr const char* kFarkleMark = "FARKLE";
// The double-score power die doubles the round's score.
constexpr int kDoubleScoreFactor = 2;
constexpr engine::Color kScoreColor{1.0f, 1.0f, 1.0f, 1.0f};
constexpr engine::Color kMarkColor{0.0f, 1.0f, 1.0f, 1.0f};

// A handful of ints cannot overflow 64 bits, so the exact sum saturates once.
template <class Scores>
int sumOf(const Scores& scores) {
  return rules::saturated(std::accumulate(scores.begin(), scores.end(), std::int64_t{0}));
}

void showOnField(engine::SceneObject* field, const std::string& text, engine::Color color) {
  engine::TextLabel& score = round_field::score(*field);
  score.text = text;
  score.color = color;
}

}  // namespace

void GameManager::CurrentRoundCalculateAndDisplayTotalPointScore(int TempCurrentLevelPointScore) {
  const engine::SceneObject& row = *currentlevelObj_ARD_WRT_RD_Count;
  engine::SceneObject& tag = board_row::totalTag(row);
  tag.setActive(true);
  engine::SceneObject& shown = board_row::shownOf(tag);
  board_row::pointsOf(shown).text = std::to_string(TempCurrentLevelPointScore);
  shown.setActive(TempCurrentLevelPointScore != 0);
  FreeRollDice_Other_ScoreCalculationSetFun(TempCurrentLevelPointScore);
}

// Every row of the turn keeps its own entry, rows before a free roll in the carried entry, so
// the sum is the turn's score with every row counted once.
void GameManager::FreeRollDice_Other_ScoreCalculationSetFun(int pr_TempCurrentLevelPointScore) {
  CurrentRoundTotalScore_P1 = 0;
  CurrentRoundTotalScore_P2 = 0;
  CurrentLevelTotalpointScore[static_cast<std::size_t>(rollDiceFlipLevel)] =
      pr_TempCurrentLevelPointScore;
  tempvalue = farkleDustBinController->IsFreeRollSeriveAtive ? pr_TempCurrentLevelPointScore : 0;
  showMoversRound();
}

void GameManager::showMoversRound() {
  if (match::player1Moves()) {
    ShowCurrentRoundTotalScore_Player1();
  } else {
    ShowCurrentRoundTotalScore_Player2();
  }
}

int GameManager::turnPointsInPlay() { return sumOf(CurrentLevelTotalpointScore); }

// The sheet already counts the turn in the mover's round; banking only freezes it there.
int GameManager::moversTotalAfterBank() {
  const SheetColumn column = sheetColumnOf(AppController::Player_Turn);
  const std::int64_t round =
      roundCounter < kRoundCount ? column.committed[static_cast<std::size_t>(roundCounter)] : 0;
  return rules::saturated(std::int64_t{sumOf(column.committed)} - round + turnPointsInPlay());
}

void GameManager::carryTurnRowsIntoFreeRoll() {
  const int carried = sumOf(CurrentLevelTotalpointScore);
  CurrentLevelTotalpointScore = {};
  CurrentLevelTotalpointScore[kCarriedRowsEntry] = carried;
}

void GameManager::ShowCurrentRoundTotalScore_Player1() {
  // The sheet closes with the last round.
  if (roundCounter >= kRoundCount) return;
  const SheetColumn column = sheetColumnOf(AppController::PlayerTurn::PLAYER_1);
  const auto r = static_cast<std::size_t>(roundCounter);
  column.working[r] = sumOf(CurrentLevelTotalpointScore);
  if (IsFarkleFound) {
    if (++currentRowFarkleCountP1 >= rules::kFarklesForPenalty) {
      column.working[r] = rules::kFarklePenalty;
      ShowFarkleTextAsRed_P1(column.fields[r], rules::penaltyMark(), rules::kFarklePenalty);
      currentRowFarkleCountP1 = 0;
    } else {
      ShowFarkleTextAsRed_P1(column.fields[r], kFarkleMark, 0);
    }
  } else {
    showOnField(column.fields[r], std::to_string(column.working[r]), kScoreColor);
  }
  commitRound(column);
  CurrentRoundTotalScore_P1 = column.committed[r];
  GeActiveAndDeAvtive_CollectScoreButton();
}

void GameManager::ShowCurrentRoundTotalScore_Player2() {
  if (roundCounter >= kRoundCount) return;
  const SheetColumn column = sheetColumnOf(AppController::PlayerTurn::PLAYER_2);
  const auto r = static_cast<std::size_t>(roundCounter);
  column.working[r] = sumOf(CurrentLevelTotalpointScore);
  if (IsFarkleFound) {
    // Player 2's run of farkles is not cleared by its penalty: every further farkle costs again.
    if (++CurrentRowFarkleCountP2 < rules::kFarklesForPenalty) {
      ShowFarkleTextAsRed_P2(column.fields[r], kFarkleMark, 0);
      ++playerTwoFarkleCounte;
      if (match::computerMode() && playerTwoFarkleCounte > kComputerFarklesBeforeFarkleMinus &&
          !IsFarkleFreePowerSeriveUSed_P2) {
        IsAI_CurrentRowFarkleCountFound = true;
      }
    } else {
      column.working[r] = rules::kFarklePenalty;
      ShowFarkleTextAsRed_P2(column.fields[r], rules::penaltyMark(), rules::kFarklePenalty);
      if (match::computerMode()) IsAI_CurrentRowFarkleCountFound = true;
    }
  } else {
    showOnField(column.fields[r], std::to_string(column.working[r]), kScoreColor);
    CurrentRowFarkleCountP2 = 0;
  }
  commitRound(column);
  CurrentRoundTotalScore_P2 = column.committed[r];
  GeActiveAndDeAvtive_CollectScoreButton();
}

void GameManager::ShowFarkleTextAsRed_P1(engine::SceneObject* FieldObj, const std::string& stValue,
                                         int value) {
  showMark(sheetColumnOf(AppController::PlayerTurn::PLAYER_1), FieldObj, stValue, value);
}

void GameManager::ShowFarkleTextAsRed_P2(engine::SceneObject* FieldObj, const std::string& stValue,
                                         int value) {
  showMark(sheetColumnOf(AppController::PlayerTurn::PLAYER_2), FieldObj, stValue, value);
}

void GameManager::ShowCurrentRound_DoubleTotalScore__Player1() {
  doubleRound(sheetColumnOf(AppController::PlayerTurn::PLAYER_1));
}

void GameManager::ShowCurrentRound_DoubleTotalScore__Player2() {
  doubleRound(sheetColumnOf(AppController::PlayerTurn::PLAYER_2));
}

GameManager::SheetColumn GameManager::sheetColumnOf(AppController::PlayerTurn player) {
  if (player == AppController::PlayerTurn::PLAYER_1) {
    return {P1_CurrentRoundTotalScore, P1_AllRoundTotalPointScore, P1_ShowRoundFieldTextDataArryObj,
            GrandTotalScorePlayer1, P1_AllRoundTotalScoreDisplayText};
  }
  return {P2_CurrentRoundTotalScore, P2_AllRoundTotalPointScore, P2_ShowRoundFieldTextDataArryObj,
          GrandTotalScorePlayer2, P2_AllRoundTotalScoreDisplayText};
}

void GameManager::commitRound(const SheetColumn& column) {
  const auto r = static_cast<std::size_t>(roundCounter);
  column.committed[r] = column.working[r];
  column.grandTotal = sumOf(column.committed);
  column.grandTotalText->text = std::to_string(column.grandTotal);
}

void GameManager::doubleRound(const SheetColumn& column) {
  if (roundCounter >= kRoundCount) return;
  const auto r = static_cast<std::size_t>(roundCounter);
  if (IsDoubleScorePowerFound) {
    column.working[r] = rules::saturatingMultiply(column.working[r], kDoubleScoreFactor);
    IsDoubleScorePowerFound = false;
  }
  round_field::score(*column.fields[r]).text = std::to_string(column.working[r]);
  commitRound(column);
}

void GameManager::showMark(const SheetColumn& column, engine::SceneObject* field,
                           const std::string& mark, int value) {
  showOnField(field, mark, kMarkColor);
  const auto r = static_cast<std::size_t>(roundCounter);
  column.working[r] = value;
  column.committed[r] = value;
}
