/*
 * Lists recent match records in a fixed set of rows and starts the replay of a chosen one.
 * OpenHistory fills matches_, which the paging, the rows and ReplayMatch then share until the next
 * opening. CurrentPage and the number of rows turn a row into an index in that list.
 */
#include "menus/match_history.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/runtime.h"
#include "menus/history_lines.h"
#include "menus/ui_controller.h"

namespace {

// The row must have a child of this name with a TextLabel on it; both are dereferenced directly.
engine::TextLabel& partOf(engine::SceneObject& row, const char* name) {
  return *row.findChild(name)->get<engine::TextLabel>();
}

}  // namespace

void MatchHistory::describe(engine::Members& members) {
  members.field(MEMBER(HistoryRows))
      .field(MEMBER(PageNumberText))
      .field(MEMBER(PreviousPageButton))
      .field(MEMBER(NextPageButton))
      .field(MEMBER(EmptyText))
      .field(MEMBER(ReplayHint))
      .field(MEMBER(WonColor))
      .field(MEMBER(LostColor))
      .field(MEMBER(OtherColor))
      .field(MEMBER(uiController))
      .field(MEMBER(CurrentPage))
      .operation("OpenHistory", this, &MatchHistory::OpenHistory)
      .operation("CloseHistory", this, &MatchHistory::CloseHistory)
      .operation("NextHistoryPage", this, &MatchHistory::NextHistoryPage)
      .operation("PreviousHistoryPage", this, &MatchHistory::PreviousHistoryPage);
}

void MatchHistory::OpenHistory() {
  // Read first, since the button states, the hint and the page count below all depend on this
  // list.
  matches_ = runtime().records().newest(kShownMatches);
  const bool pages = pageCount() > 1;
  PreviousPageButton->setActive(pages);
  NextPageButton->setActive(pages);
  PageNumberText->object().setActive(pages);
  EmptyText->object().setActive(matches_.empty());
  ReplayHint->setActive(!matches_.empty());
  showPage(0);
  object().setActive(true);
  click();
}

void MatchHistory::CloseHistory() {
  object().setActive(false);
  click();
}

void MatchHistory::NextHistoryPage() {
  showPage(CurrentPage + 1);
  click();
}

void MatchHistory::PreviousHistoryPage() {
  showPage(CurrentPage - 1);
  click();
}

void MatchHistory::ReplayMatch(std::size_t row) {
  // With 8 rows, row 3 of page index 2 is match 2 * 8 + 3 = 19.
  const std::size_t match = static_cast<std::size_t>(CurrentPage) * HistoryRows.size() + row;
  // A row past the end of a partly filled last page does nothing, not even click.
  if (match >= matches_.size()) return;
  click();
  runtime().application().playRecord(matches_[match].id);
}

// Rounds up: 50 matches in 8 rows give (50 + 7) / 8 = 7 pages. No matches still give one page, so
// showPage never divides by zero.
int MatchHistory::pageCount() const {
  // Stands in for a missing row list, which would otherwise make the divisor zero.
  const std::size_t rows = HistoryRows.empty() ? 1 : HistoryRows.size();
  return std::max(1, static_cast<int>((matches_.size() + rows - 1) / rows));
}

void MatchHistory::showPage(int page) {
  const int count = pageCount();
  // Wraps both ways: of 7 pages, -1 becomes 6 and 7 becomes 0.
  CurrentPage = (page % count + count) % count;
  PageNumberText->text = fmt::format("{} / {}", CurrentPage + 1, count);
  const std::size_t first = static_cast<std::size_t>(CurrentPage) * HistoryRows.size();
  for (std::size_t i = 0; i < HistoryRows.size(); ++i) {
    const std::size_t match = first + i;
    // Rows beyond the last match are hidden, and rows hidden by an earlier page come back.
    HistoryRows[i]->setActive(match < matches_.size());
    if (match < matches_.size()) showRow(*HistoryRows[i], matches_[match]);
  }
}

void MatchHistory::showRow(engine::SceneObject& row, const engine::Record& record) const {
  const history_lines::HistoryLine line = history_lines::historyLineOf(record);
  partOf(row, kWhenName).text = line.when;
  partOf(row, kPlayersName).text = line.players;
  engine::TextLabel& result = partOf(row, kResultName);
  result.text = line.result;
  result.color = line.standing == history_lines::Standing::Won    ? WonColor
                 : line.standing == history_lines::Standing::Lost ? LostColor
                                                                  : OtherColor;
  partOf(row, kChipsName).text = line.chips;
}

void MatchHistory::click() {
  if (uiController != nullptr) uiController->ButtonClickFun();
}
