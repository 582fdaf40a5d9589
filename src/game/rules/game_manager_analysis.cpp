// The look at a fresh throw: light the dice that can score, or declare a farkle.
#include <vector>

#include "engine/runtime.h"
#include "game/match/game_manager.h"
#include "game/match/roll_dice_controller.h"
#include "game/opponent/ai_controller.h"
#include "game/rules/roll_analysis.h"
#include "menus/ui_controller.h"

namespace {
constexpr double kComputerPicksDelay = 1.0;
// Long enough to read six dice and the banner, for every player alike.
constexpr double kFarkleThrowShowSeconds = 1.5;
}  // namespace

void GameManager::GetActiveHighlighterOfMatchedDices_WRT_Rules() {
  throwAwaitsAnalysis = false;
  // The free list holds exactly the dice of the throw, in throw order.
  const std::vector<engine::SceneObject*> thrown = NumberOfDiceRollObj_FromBaskitlist;
  std::vector<rules::Face> faces;
  faces.reserve(thrown.size());
  for (engine::SceneObject* die : thrown)
    faces.push_back(die->get<RollDiceController>()->DiceNumber);
  const rules::ThrowAnalysis analysis = rules::analyseThrow(faces);
  GetAcitveHighlightDiceslist.clear();
  for (std::size_t lit : analysis.litDice) GetAcitveHighlightDiceslist.push_back(thrown[lit]);
  if (analysis.isFarkle) {
    declareFarkle();
  } else {
    GetActiveDiceHighlighterBulb(GetAcitveHighlightDiceslist);
  }
  if (!IsFarkleFound) invoke("AI_SelectShootRightAcitveDiceFun", kComputerPicksDelay);
}

void GameManager::GetActiveDiceHighlighterBulb(
    const std::vector<engine::SceneObject*>& pr_HighlightDiceslist) {
  for (engine::SceneObject* die : pr_HighlightDiceslist) {
    auto& controller = *die->get<RollDiceController>();
    controller.ActiveHighlighter();
    controller.IsRightDiceSelectedHightlight = true;
  }
}

void GameManager::declareFarkle() {
  IsFarkleFound = true;
  runtime().log().write("FARKLE ");
  FarkleImageObj->setActive(true);
  GetIntractibleFalseOnDiceShoot_GetCollectScoreAndPowerButton();
  uI_ControllerScript->FArkleSoundclipClickFun();
  // The sheet marks the farkle at once; the table is cleared and the turn goes on or passes
  // once the throw has been read.
  showMoversRound();
  farkleThrowOnShow = true;
  invoke("CheckToPowerServiceOn_IFFarkleCome", kFarkleThrowShowSeconds);
  if (ISFoundCurrent_AITurn()) AIControllerScript->showFarkleAnswerIn(kFarkleThrowShowSeconds);
}
