/*
 * Opening the screen works out the figures of all modes from the stored records into statistics_
 * and picks the mode to show. show() then fills tabs, figures and chart from that result. Choosing
 * another tab only changes ShownMode and draws again from the same statistics_, so a match
 * recorded meanwhile counts only from the next opening.
 */
#include "menus/statistics_screen.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/members.h"
#include "engine/runtime.h"
#include "engine/setting_writes.h"
#include "engine/ui/layout_rect.h"
#include "menus/match_outcome_keys.h"
#include "menus/mode_captions.h"
#include "menus/statistics_figures.h"
#include "menus/ui_controller.h"

namespace {

using Mode = AppController::GamePlayMode;

// The mode the newest record was played in; the first mode before any.
Mode newestMode(const engine::RecordStore& records) {
  const std::vector<engine::Record> newest = records.newest(1);
  if (newest.empty()) return Mode::SINGLE_PLAYER;
  const std::string played = engine::textSetting(newest.front().setup, outcome_keys::kMode);
  // A stored name that matches no mode falls back like an empty store does.
  return engine::enumByName<Mode>(played).value_or(Mode::SINGLE_PLAYER);
}

// Goals count as well as totals: a highest of 2350 gives 2350 / 1000 + 1 = 3 steps, so 3000, and
// exactly 2000 also gives 3000. No points give 1000, so the result is never zero and heightFor can
// divide by it.
int scaleTop(const std::vector<TotalAgainstGoal>& points) {
  int highest = 0;
  for (const TotalAgainstGoal& point : points) {
    highest = std::max({highest, point.total, point.goal});
  }
  constexpr int kStep = StatisticsScreen::kScaleStep;
  return (std::max(highest, 0) / kStep + 1) * kStep;
}

// A value of 1500 under a top of 3000 in a column 200 high gives 100. Zero and negative values
// come out as 0 and are raised to kLeastHeight.
float heightFor(int value, int top, float columnHeight) {
  const float share = static_cast<float>(std::max(value, 0)) / static_cast<float>(top);
  return std::max(StatisticsScreen::kLeastHeight, share * columnHeight);
}

}  // namespace

void StatisticsScreen::describe(engine::Members& members) {
  members.field(MEMBER(ModeTabs))
      .field(MEMBER(ChosenTabSprite))
      .field(MEMBER(TabSprite))
      .field(MEMBER(FigureTexts))
      .field(MEMBER(FiguresPanel))
      .field(MEMBER(EmptyText))
      .field(MEMBER(ChartColumns))
      .field(MEMBER(WonBarSprite))
      .field(MEMBER(LostBarSprite))
      .field(MEMBER(ChartScale))
      .field(MEMBER(ChartScaleText))
      .field(MEMBER(ChartEmptyText))
      .field(MEMBER(uiController))
      .field(MEMBER(ShownMode))
      .operation("OpenStatistics", this, &StatisticsScreen::OpenStatistics)
      .operation("CloseStatistics", this, &StatisticsScreen::CloseStatistics);
}

void StatisticsScreen::OpenStatistics() {
  const engine::RecordStore& records = runtime().records();
  statistics_ = statisticsOf(records.newest(std::numeric_limits<std::size_t>::max()));
  // show() reads ShownMode, so it must be set first.
  ShownMode = newestMode(records);
  show();
  object().setActive(true);
  click();
}

void StatisticsScreen::CloseStatistics() {
  object().setActive(false);
  click();
}

void StatisticsScreen::ShowModeStatistics(Mode mode) {
  ShownMode = mode;
  show();
  click();
}

void StatisticsScreen::show() {
  // The mode's number indexes both the tabs and the statistics, so both must keep the order of the
  // enum.
  const auto shown = static_cast<std::size_t>(ShownMode);
  for (std::size_t i = 0; i < ModeTabs.size(); ++i) {
    ModeTabs[i]->picture = i == shown ? ChosenTabSprite : TabSprite;
  }
  const ModeStatistics& figures = statistics_.modes.at(shown);
  const bool played = figures.played > 0;
  FiguresPanel->setActive(played);
  EmptyText->object().setActive(!played);
  EmptyText->text = fmt::format("No {} match has been played yet.", modeCaption(figures.mode));
  const auto rows = statistics_figures::figures();
  for (std::size_t i = 0; i < rows.size() && i < FigureTexts.size(); ++i) {
    FigureTexts[i]->text = rows[i].value(figures);
  }
  showChart(figures);
}

void StatisticsScreen::showChart(const ModeStatistics& figures) {
  const int top = scaleTop(figures.last);
  // The chart goes by the charted matches, not by figures.played, so it can be empty while the
  // figures show.
  ChartScale->setActive(!figures.last.empty());
  ChartScaleText->text = std::to_string(top);
  ChartEmptyText->object().setActive(figures.last.empty());
  for (std::size_t i = 0; i < ChartColumns.size(); ++i) {
    engine::SceneObject& column = *ChartColumns[i];
    column.setActive(i < figures.last.size());
    if (i >= figures.last.size()) continue;
    const TotalAgainstGoal& point = figures.last[i];
    // The column's own height stands for the full scale. Only its children are changed below, so
    // drawing again starts from the same height.
    const float height = column.get<engine::LayoutRect>()->size.y;
    engine::SceneObject& bar = *column.findChild(kBarName);
    bar.get<engine::LayoutRect>()->size.y = heightFor(point.total, top, height);
    bar.get<engine::Image>()->picture = point.won ? WonBarSprite : LostBarSprite;
    // The mark is moved, not stretched, by the same scaling as the bar, so the two can be compared
    // directly.
    column.findChild(kGoalMarkName)->get<engine::LayoutRect>()->anchoredPosition.y =
        heightFor(point.goal, top, height);
  }
}

void StatisticsScreen::click() {
  if (uiController != nullptr) uiController->ButtonClickFun();
}
