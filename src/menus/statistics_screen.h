#pragma once

#include <vector>

#include "engine/assets.h"
#include "engine/component.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "game/state/app_controller.h"
#include "menus/match_statistics.h"

class UI_Controller;

// The statistics screen over the main menu: for one mode at a time, chosen by its tab, what the
// records of the matches played add up to, and a chart of the mode's last finished matches,
// each a bar of its grand total beside the mark of its goal. The figures are worked out from the
// records each time the screen opens, so they are the matches as played. It opens on the mode
// of the newest match.
class StatisticsScreen : public engine::Component {
 public:
  // The parts of a chart column, which the scene names so: the total's bar and the goal's mark,
  // both hung from the column's foot.
  static constexpr const char* kBarName = "Bar";
  static constexpr const char* kGoalMarkName = "GoalMark";
  // The bars and marks never shrink below this, so that a total of nothing still shows.
  static constexpr float kLeastHeight = 6.0f;
  // The top of the chart's scale is the first whole number of these above every total and goal,
  // so that a goal's mark never lies on the chart's top line.
  static constexpr int kScaleStep = 1000;

  std::string_view typeName() const override { return "StatisticsScreen"; }
  void describe(engine::Members& members) override;

  // One per mode, in the order of the modes; the shown mode's tab wears the chosen picture.
  std::vector<engine::Image*> ModeTabs;
  engine::Picture ChosenTabSprite;
  engine::Picture TabSprite;
  // The values of the figures, in the order of statistics_figures::figures().
  std::vector<engine::TextLabel*> FigureTexts;
  // The figures and the chart, shown once the mode has a match; the empty line otherwise.
  engine::SceneObject* FiguresPanel = nullptr;
  engine::TextLabel* EmptyText = nullptr;
  // The chart's columns from the left, oldest match first, and what the bars are drawn with.
  std::vector<engine::SceneObject*> ChartColumns;
  engine::Picture WonBarSprite;
  engine::Picture LostBarSprite;
  // The numbers up the chart's side, the top one its scale's; not there while nothing is charted.
  engine::SceneObject* ChartScale = nullptr;
  engine::TextLabel* ChartScaleText = nullptr;
  engine::TextLabel* ChartEmptyText = nullptr;
  // Plays the click of every button of the screen.
  UI_Controller* uiController = nullptr;
  AppController::GamePlayMode ShownMode = AppController::GamePlayMode::SINGLE_PLAYER;

  void OpenStatistics();
  void CloseStatistics();
  void ShowModeStatistics(AppController::GamePlayMode mode);

 private:
  void show();
  void showChart(const ModeStatistics& figures);
  void click();

  MatchStatistics statistics_;
};
