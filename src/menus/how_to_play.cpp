/*
 * Shows one page of the rules at a time on its own dialog. Opening, closing and turning are named
 * operations; each page change goes through showPage, which sets CurrentPage and the three labels
 * together.
 */
#include "menus/how_to_play.h"

#include <fmt/format.h>

#include "menus/ui_controller.h"

void HowToPlay::describe(engine::Members& members) {
  members.field(MEMBER(PageTitleText))
      .field(MEMBER(PageText))
      .field(MEMBER(PageNumberText))
      .field(MEMBER(uiController))
      .field(MEMBER(CurrentPage))
      .operation("OpenHowToPlay", this, &HowToPlay::OpenHowToPlay)
      .operation("CloseHowToPlay", this, &HowToPlay::CloseHowToPlay)
      .operation("NextRulesPage", this, &HowToPlay::NextRulesPage)
      .operation("PreviousRulesPage", this, &HowToPlay::PreviousRulesPage);
}

void HowToPlay::OpenHowToPlay() {
  showPage(0);
  object().setActive(true);
  click();
}

void HowToPlay::CloseHowToPlay() {
  object().setActive(false);
  click();
}

void HowToPlay::NextRulesPage() {
  showPage(CurrentPage + 1);
  click();
}

void HowToPlay::PreviousRulesPage() {
  showPage(CurrentPage - 1);
  click();
}

void HowToPlay::showPage(int page) {
  // Built on the first showing and then kept; it must precede the count, which divides below.
  if (pages_.empty()) pages_ = how_to_play::pages(how_to_play::numbersInForce());
  const int count = static_cast<int>(pages_.size());
  // A remainder keeps its sign in C++, hence the added count: with six pages, -1 becomes 5 and 6
  // becomes 0.
  CurrentPage = (page % count + count) % count;
  const how_to_play::Page& shown = pages_[static_cast<std::size_t>(CurrentPage)];
  PageTitleText->text = shown.title;
  PageText->text = shown.text;
  PageNumberText->text = fmt::format("{} / {}", CurrentPage + 1, count);
}

void HowToPlay::click() {
  if (uiController != nullptr) uiController->ButtonClickFun();
}
