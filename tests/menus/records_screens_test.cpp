// The statistics and the history over the main menu, driven as a player drives them, on records
// laid in the run's store: what each shows, page by page and mode by mode, and that both are
// there only where matches are recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_recorder.h"
#include "engine/ui/layout_rect.h"
#include "menus/history_lines.h"
#include "menus/match_history.h"
#include "menus/match_outcome_keys.h"
#include "menus/menu_fixture.h"
#include "menus/statistics_screen.h"

namespace {

using namespace outcome_keys;

// Stands for the recorder the window runs with: the main menu only asks whether there is one.
class SilentRecorder final : public engine::InputRecorder {
 public:
  void sceneLoading(std::string_view) override {}
  void inputArrives(engine::InputKind, const engine::SceneObject*, std::string) override {}
  void frameRan(double) override {}
};

struct Played {
  const char* mode;
  const char* end;  // kFinished, kLeft, kRefused; nullptr for a match still open
  int won;
  int total1;
  int total2;
  int goal;
  int chips;
};

engine::Record recordOf(const Played& played, std::string started) {
  engine::Record record;
  record.started = std::move(started);
  record.setup = {{kMode, std::string(played.mode)},
                  {kGoal, played.goal},
                  {kStake, 40},
                  {kName1, std::string("ANNA")},
                  {kName2, std::string()}};
  if (played.end == nullptr) return record;
  record.status = engine::RecordStatus::Finished;
  record.outcome = {{kEnd, std::string(played.end)}, {kWon, played.won},
                    {kTotal1, played.total1},        {kTotal2, played.total2},
                    {kRounds1, std::string("300")},  {kChips, played.chips}};
  return record;
}

class RecordsScreens : public MenuScenes {
 protected:
  RecordsScreens() { runtime.recordInputsWith(&recorder_); }
  ~RecordsScreens() override { runtime.recordInputsWith(nullptr); }

  void play(const Played& played, std::string started = "2026-12-25 17:41") {
    const engine::Record record = recordOf(played, std::move(started));
    const engine::RecordId id = runtime.records().begin(record);
    if (played.end != nullptr) runtime.records().close(id, record.status, record.outcome);
  }

  std::string textOf(std::string_view name) {
    engine::SceneObject* object = runtime.find(name);
    if (object == nullptr) return "(no " + std::string(name) + ")";
    return object->get<engine::TextLabel>()->text;
  }

  std::string rowPart(int row, const char* part) {
    engine::SceneObject* shown = runtime.find("HistoryRow" + std::to_string(row));
    if (shown == nullptr) return "(no row)";
    return shown->findChild(part)->get<engine::TextLabel>()->text;
  }

  bool shown(std::string_view name) {
    engine::SceneObject* object = runtime.find(name);
    return object != nullptr && object->activeInHierarchy();
  }

 private:
  SilentRecorder recorder_;
};

TEST(RecordsScreensPlace, AreOnTheMainMenuOnlyWhereMatchesAreRecorded) {
  resetRunState();
  engine::Runtime runtime;
  scenes::registerMenuScenes(runtime);
  runtime.loadSceneNow("MainMenu");
  EXPECT_EQ(runtime.find("OpenStatistics"), nullptr);
  EXPECT_EQ(runtime.find("OpenHistory"), nullptr);
  EXPECT_EQ(runtime.findComponent<StatisticsScreen>(), nullptr);

  SilentRecorder recorder;
  runtime.recordInputsWith(&recorder);
  runtime.loadSceneNow("MainMenu");
  EXPECT_NE(runtime.find("OpenStatistics"), nullptr);
  EXPECT_NE(runtime.find("OpenHistory"), nullptr);
  runtime.recordInputsWith(nullptr);
  resetRunState();
}

// Each tab shows its own mode's figures; the chart keeps the mode's last 20 finished matches,
// oldest on the left, gold for a win and silver for a loss, each bar and goal mark as high as
// its number on a scale to the first thousand above them all.
TEST_F(RecordsScreens, StatisticsShowEachModeAndChartItsLastMatches) {
  for (int i = 1; i <= 24; ++i) {
    const bool won = i % 3 != 0;
    play({"SINGLE_PLAYER", kFinished, won ? 1 : 0, 1000 + 100 * i, 0, 3000, won ? 20 : -40});
  }
  play({"VsCOMPUTER", kLeft, 0, 600, 900, 5000, -100});
  play({"SINGLE_PLAYER", kRefused, 0, 0, 0, 3000, 0});
  enter("MainMenu");
  press("OpenStatistics");
  auto& screen = *runtime.findComponent<StatisticsScreen>();
  EXPECT_EQ(screen.ShownMode, AppController::GamePlayMode::SINGLE_PLAYER);
  EXPECT_EQ(textOf("MatchesPlayed"), "25");
  EXPECT_EQ(textOf("MatchesWon"), "16 (64%)");
  EXPECT_EQ(textOf("BestGrandTotal"), "3400");
  EXPECT_EQ(textOf("LongestWinningStreak"), "2");
  EXPECT_EQ(textOf("ChipsLost"), "360");
  EXPECT_EQ(textOf("ChartScaleText"), "4000");
  EXPECT_FALSE(shown("ChartEmptyText"));

  const float columnHeight = screen.ChartColumns[0]->get<engine::LayoutRect>()->size.y;
  for (std::size_t i = 0; i < screen.ChartColumns.size(); ++i) {
    const int match = static_cast<int>(i) + 5;  // the first four fell off the chart
    engine::SceneObject& column = *screen.ChartColumns[i];
    ASSERT_TRUE(column.activeInHierarchy()) << i;
    engine::SceneObject& bar = *column.findChild(StatisticsScreen::kBarName);
    EXPECT_FLOAT_EQ(bar.get<engine::LayoutRect>()->size.y,
                    columnHeight * static_cast<float>(1000 + 100 * match) / 4000.0f)
        << i;
    EXPECT_EQ(pictureOf(bar.get<engine::Image>()), match % 3 != 0 ? "ChartWonBar" : "ChartLostBar")
        << i;
    EXPECT_FLOAT_EQ(column.findChild(StatisticsScreen::kGoalMarkName)
                        ->get<engine::LayoutRect>()
                        ->anchoredPosition.y,
                    columnHeight * 0.75f);
  }

  press("ShowModeStatistics:VsCOMPUTER");
  EXPECT_EQ(textOf("MatchesPlayed"), "1");
  EXPECT_EQ(textOf("BestGrandTotal"), "\u2014");
  EXPECT_EQ(textOf("ChipsLost"), "100");
  EXPECT_TRUE(shown("ChartEmptyText"));
  EXPECT_FALSE(screen.ChartColumns[0]->activeInHierarchy());
  EXPECT_EQ(screen.ModeTabs[2]->picture, screen.ChosenTabSprite);
  EXPECT_EQ(screen.ModeTabs[0]->picture, screen.TabSprite);

  press("ShowModeStatistics:MULTI_PLAYER");
  EXPECT_FALSE(shown("FiguresPanel"));
  EXPECT_EQ(screen.EmptyText->text, "No TWO PLAYERS match has been played yet.");
}

// The last 50 matches, newest first, ten to a page; the pages turn round at either end, and a
// row replays its match.
TEST_F(RecordsScreens, HistoryPagesTheLastFiftyMatchesNewestFirst) {
  for (int i = 1; i <= 55; ++i) {
    play({"SINGLE_PLAYER", kFinished, 1, 3000 + i, 0, 3000, 20}, "match " + std::to_string(i));
  }
  enter("MainMenu");
  press("OpenHistory");
  EXPECT_EQ(textOf("PageNumberText"), "1 / 5");
  EXPECT_EQ(rowPart(1, MatchHistory::kWhenName), "match 55 \u00b7 SINGLE PLAYER");
  EXPECT_EQ(rowPart(1, MatchHistory::kPlayersName), "ANNA 3055 \u00b7 GOAL 3000");
  EXPECT_EQ(rowPart(10, MatchHistory::kWhenName), "match 46 \u00b7 SINGLE PLAYER");
  press("PreviousHistoryPage");
  EXPECT_EQ(textOf("PageNumberText"), "5 / 5");
  EXPECT_EQ(rowPart(10, MatchHistory::kWhenName), "match 6 \u00b7 SINGLE PLAYER");
  press("NextHistoryPage");
  EXPECT_EQ(textOf("PageNumberText"), "1 / 5");
  press("NextHistoryPage");
  EXPECT_EQ(rowPart(1, MatchHistory::kWhenName), "match 45 \u00b7 SINGLE PLAYER");
  EXPECT_FALSE(shown("EmptyText"));

  // A row plays its own match back: the third of the second page is the 13th newest.
  std::vector<std::int64_t> played;
  runtime.application().setRecordPlayer([&played](std::int64_t id) { played.push_back(id); });
  press("HistoryRow3");
  EXPECT_EQ(played, std::vector<std::int64_t>{43});
}

// One page needs no buttons to turn it; rows past the matches are not there.
TEST_F(RecordsScreens, HistoryOfAFewMatchesIsOnePage) {
  play({"VsCOMPUTER", kFinished, 0, 2900, 3100, 3000, -40});
  enter("MainMenu");
  press("OpenHistory");
  EXPECT_FALSE(shown("NextHistoryPage"));
  EXPECT_FALSE(shown("PreviousHistoryPage"));
  EXPECT_FALSE(shown("PageNumberText"));
  EXPECT_TRUE(shown("HistoryRow1"));
  EXPECT_FALSE(shown("HistoryRow2"));
  auto& history = *runtime.findComponent<MatchHistory>();
  const auto& result =
      *runtime.find("HistoryRow1")->findChild(MatchHistory::kResultName)->get<engine::TextLabel>();
  EXPECT_EQ(result.text, "LOST");
  EXPECT_EQ(result.color, history.LostColor);
}

// How each kind of ending reads in a row: the names as the match showed them, totals only where
// the match was played, the chips it cost or won.
TEST(HistoryLines, SayHowEachMatchEnded) {
  struct Case {
    Played played;
    const char* players;
    const char* result;
    history_lines::Standing standing;
    const char* chips;
  };
  using history_lines::Standing;
  const std::vector<Case> cases{
      {{"SINGLE_PLAYER", kFinished, 1, 3200, 0, 3000, 20},
       "ANNA 3200 \u00b7 GOAL 3000",
       "WON",
       Standing::Won,
       "+20 CHIPS"},
      {{"MULTI_PLAYER", kFinished, 0, 2500, 2500, 5000, -100},
       "ANNA 2500 \u00b7 PLAYER 2 2500",
       "LOST",
       Standing::Lost,
       "\u2212100 CHIPS"},
      {{"VsCOMPUTER", kLeft, 0, 400, 1200, 3000, 0},
       "ANNA 400 \u00b7 COMPUTER 1200",
       "GAVE UP",
       Standing::Lost,
       ""},
      {{"VsCOMPUTER", kRefused, 0, 0, 0, 3000, 0},
       "ANNA \u00b7 COMPUTER",
       "SETTLED",
       Standing::Lost,
       "\u221240 CHIPS"},
      {{"SINGLE_PLAYER", nullptr, 0, 0, 0, 3000, 0},
       "ANNA \u00b7 GOAL 3000",
       "UNFINISHED",
       Standing::Other,
       ""},
  };
  for (const Case& c : cases) {
    const history_lines::HistoryLine line =
        history_lines::historyLineOf(recordOf(c.played, "2026-12-25 17:41"));
    EXPECT_EQ(line.players, c.players) << c.result;
    EXPECT_EQ(line.result, c.result);
    EXPECT_EQ(line.standing, c.standing) << c.result;
    EXPECT_EQ(line.chips, c.chips) << c.result;
  }
  engine::Record unnamed = recordOf(cases[0].played, "");
  unnamed.setup = {{kMode, std::string("SINGLE_PLAYER")}, {kGoal, 3000}};
  const history_lines::HistoryLine line = history_lines::historyLineOf(unnamed);
  EXPECT_EQ(line.when, "SINGLE PLAYER");
  EXPECT_EQ(line.players, "YOU 3200 \u00b7 GOAL 3000");
}

}  // namespace
