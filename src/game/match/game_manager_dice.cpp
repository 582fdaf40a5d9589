// The free list, the throw, the guards of a further throw and the reset of the dice before it.
#include <algorithm>

#include "engine/runtime.h"
#include "engine/sprite_renderer.h"
#include "game/match/board_active_dice_controller.h"
#include "game/match/board_row.h"
#include "game/match/dice_draws.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/match/scene_parts.h"

namespace {

// Seconds between the throw and the analysis of its faces.
constexpr double kAnalysisDelay = 1.0;

RollDiceController& dieOf(engine::SceneObject* die) { return *die->get<RollDiceController>(); }

}  // namespace

// Throws every die in the free list: each gets a random face and flies to the out place with the
// same index as its place in the list. With three dice left they take places 0, 1 and 2, whichever
// dice they are, so the place array must be at least as long as the free list.
void GameManager::DiceShoot_NumberOfDiceShootRandomly_FromCupClikRoll() {
  // The loop walks a copy, so a change to the free list while the dice are being activated cannot
  // upset it.
  const std::vector<engine::SceneObject*> thrown = NumberOfDiceRollObj_FromBaskitlist;
  const int faces = static_cast<int>(RollDicesSpritesArr.size());
  for (std::size_t i = 0; i < thrown.size(); ++i) {
    engine::SceneObject* die = thrown[i];
    die->setActive(true);
    // The result indexes the sprite array, so it has to stay below the number of sprites.
    const int face = runtime().random().range(0, faces, kDieFaceDraw);
    die->get<engine::SpriteRenderer>()->picture =
        RollDicesSpritesArr[static_cast<std::size_t>(face)];
    // The value kept is the zero-based sprite index: the first picture is stored as 0, not 1.
    dieOf(die).DiceNumber = face;
    dieOf(die).MoveDiceAfterRoll_InCup(RollDiceOutPlacePosArr[i]);
  }
  SetLevelObj_WRT_RollDiceflipLevel();
  throwAwaitsAnalysis = true;
  invoke("GetActiveHighlighterOfMatchedDices_WRT_Rules", kAnalysisDelay);
  match::setInteractable(*Re_RollDiceBtn, false);
  match::setInteractable(*ScoreDoubleBtn, false);
}

// A farkle wins over a pending free roll. That is why prepareReRoll clears the farkle flag before
// a re-roll raises the free-roll flag: otherwise the farkle branch would run here and the free
// roll would stay pending.
void GameManager::ResetAllRollDicePosAndEnableFalse_BeforeReRollDices() {
  if (IsFarkleFound) {
    ResetDicesValueAnd_ResetOtherValue_OnFarkleFound();
  } else if (IsFreeRollDiceFound) {
    ResetDicesPosAndValue_OnFreeRollDiceFound();
    IsFreeRollDiceFound = false;
  } else {
    moveOnToTheNextRow();
  }
  GetIntractibleFalseOnDiceShoot_GetCollectScoreAndPowerButton();
  FarkleMinusBtn->setActive(false);
}

// The set-aside dice keep their places on the row; the free dice are gathered up plain.
void GameManager::moveOnToTheNextRow() {
  // All dice are hidden, the set-aside ones included. Those keep their Selected status, but once
  // inactive they no longer satisfy IsFoundShootDicesSelectOnDiceClick. The throw activates the
  // free ones again.
  for (engine::SceneObject* die : RollDicesArr) {
    die->setLocalPosition({});
    die->setActive(false);
  }
  for (engine::SceneObject* die : NumberOfDiceRollObj_FromBaskitlist) dieOf(die).becomePlain();
  if (currentlevelObj_ARD_WRT_RD_Count != nullptr) {
    board_row::comboLine(*currentlevelObj_ARD_WRT_RD_Count).setActive(false);
    PrevSelecteBoardlLevelObjAllDiceTexAndArrowDiable();
  }
  LevelDiceIndexCounter = 0;
  GetClickSeriveOff_Of_PrviousLevelActiveDicesOFBoard();
  ++rollDiceFlipLevel;
}

// Appends without looking for duplicates, so the list must be empty beforehand or a die would be
// thrown twice.
void GameManager::SetAllDicesIntolist_ForFlipRoll() {
  NumberOfDiceRollObj_FromBaskitlist.insert(NumberOfDiceRollObj_FromBaskitlist.end(),
                                            RollDicesArr.begin(), RollDicesArr.end());
}

// Taking out a die that is not in the list changes nothing. The free-roll check follows because
// this removal may have emptied the list.
void GameManager::RemoveSelectedDiceFromlist(engine::SceneObject* useDice) {
  std::erase(NumberOfDiceRollObj_FromBaskitlist, useDice);
  IsFoundFreeRollDiceFound();
}

void GameManager::AddDeSelectedDiceFromlist(engine::SceneObject* unselectedDice) {
  // A die lit while it already lay on the row never left the list; it must not be thrown twice.
  auto& free = NumberOfDiceRollObj_FromBaskitlist;
  if (std::find(free.begin(), free.end(), unselectedDice) == free.end()) {
    free.push_back(unselectedDice);
  }
}

// After a farkle the answer is yes with nothing set aside; otherwise one visible, selected die is
// enough.
bool GameManager::IsFoundShootDicesSelectOnDiceClick() {
  if (IsFarkleFound) return true;
  return std::any_of(RollDicesArr.begin(), RollDicesArr.end(), [](engine::SceneObject* die) {
    return die->activeSelf() && dieOf(die).slectStatus == RollDiceController::SlectStatus::Selected;
  });
}

bool GameManager::IsFoundRemaingUnSelectedRollDiceAvaible() {
  return !NumberOfDiceRollObj_FromBaskitlist.empty();
}

// A die that scores nothing is wrong only while its row has no combination and no free roll is
// pending. Slots worth 100 and 0 with a combo of 0 give true; the same slots with a combo of 500
// give false. Without a current row there is nothing to refuse.
bool GameManager::IsFoundWrongSelectDiceActiveInBoard() {
  if (currentlevelObj_ARD_WRT_RD_Count == nullptr) return false;
  const int combo = board_row::comboValue(*currentlevelObj_ARD_WRT_RD_Count);
  for (engine::SceneObject* slot : board_row::slots(*currentlevelObj_ARD_WRT_RD_Count)) {
    if (!slot->activeSelf()) continue;
    if (slot->get<BoardActiveDiceController>()->DiceScorePoint == 0 && combo == 0 &&
        !IsFreeRollDiceFound) {
      runtime().log().write("SELECT WRONG DICE ");
      return true;
    }
  }
  return false;
}

void GameManager::GetIntractibleFalseOnDiceShoot_GetCollectScoreAndPowerButton() {
  match::setInteractable(*CollectScoreBtn, false);
  match::setInteractable(*ScoreDoubleBtn, false);
  match::setInteractable(*Re_RollDiceBtn, false);
}
