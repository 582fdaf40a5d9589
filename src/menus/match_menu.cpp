/*
 * Switches between the match menu and the surrender question, with a click for each step. The four
 * operations only show and hide dialogs; no chips move here. The dialogs, the stake label and
 * uiController are used without a null check, so they must be set before an operation runs.
 */
#include "menus/match_menu.h"

#include <fmt/format.h>

#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

void MatchMenu::describe(engine::Members& members) {
  members.field(MEMBER(MatchMenuDialog))
      .field(MEMBER(SurrenderDialog))
      .field(MEMBER(SurrenderStakeText))
      .field(MEMBER(uiController))
      .operation("OpenMatchMenu", this, &MatchMenu::OpenMatchMenu)
      .operation("ResumeMatch", this, &MatchMenu::ResumeMatch)
      .operation("AskToSurrender", this, &MatchMenu::AskToSurrender)
      .operation("KeepPlaying", this, &MatchMenu::KeepPlaying);
}

void MatchMenu::OpenMatchMenu() {
  MatchMenuDialog->setActive(true);
  uiController->ButtonClickFun();
}

void MatchMenu::ResumeMatch() {
  MatchMenuDialog->setActive(false);
  uiController->ButtonClickFun();
}

void MatchMenu::AskToSurrender() {
  MatchMenuDialog->setActive(false);
  // Written before the dialog is shown, so the question appears with the current stake.
  SurrenderStakeText->text = stakeSentence();
  SurrenderDialog->setActive(true);
  uiController->ButtonClickFun();
}

void MatchMenu::KeepPlaying() {
  SurrenderDialog->setActive(false);
  uiController->ButtonClickFun();
}

std::string MatchMenu::stakeSentence() {
  const int stake = AppController::CurrrtBetValue;
  // Only a stake of 1 reads "chip"; 0 and 20 both read "chips".
  return fmt::format("You lose your stake of {} chip{}.", stake, stake == 1 ? "" : "s");
}
