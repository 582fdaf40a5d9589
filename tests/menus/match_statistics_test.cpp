// The statistics add up the records, per mode: won and played, streaks, totals and turns of the
// finished matches only, and chips won and lost, a refused match costing its stake.
#include "menus/match_statistics.h"

#include <gtest/gtest.h>

#include "menus/match_outcome_keys.h"

namespace {

using namespace outcome_keys;

// Builds a record whose status is Finished however the match ended; how it ended is told by `end`
// alone. Goal, stake, farkles, free rolls and powers are the same in each record, so the expected
// sums depend only on the arguments.
engine::Record match(engine::RecordId id, const char* mode, const char* end, int won, int total,
                     const char* rounds, int chips) {
  engine::Record record;
  record.id = id;
  record.status = engine::RecordStatus::Finished;
  record.setup = {{kMode, std::string(mode)}, {kGoal, 3000}, {kStake, 40}};
  record.outcome = {
      {kEnd, std::string(end)}, {kWon, won},    {kTotal1, total}, {kRounds1, std::string(rounds)},
      {kChips, chips},          {kFarkles1, 2}, {kFreeRolls1, 1}, {kPowers1, 1}};
  return record;
}

TEST(MatchStatistics, AddUpTheRecordsOfEachMode) {
  std::vector<engine::Record> records{
      match(3, "SINGLE_PLAYER", kFinished, 1, 3200, "500 0 700", 20),
      match(1, "SINGLE_PLAYER", kFinished, 1, 3100, "300 300", 20),
      match(2, "SINGLE_PLAYER", kFinished, 1, 3000, "1500 -500", 20),
      match(4, "SINGLE_PLAYER", kLeft, 0, 800, "800", -40),
      match(5, "SINGLE_PLAYER", kFinished, 1, 4000, "400", 20),
      match(6, "VsCOMPUTER", kRefused, 0, 0, "", 0),
  };
  records.push_back(match(7, "VsCOMPUTER", kFinished, 0, 2000, "2000", -40));
  records.back().status = engine::RecordStatus::Open;  // still being played: left out
  const MatchStatistics statistics = statisticsOf(records);
  // The records cover two modes, yet three entries are expected: a mode without matches keeps its
  // place, which is why the computer's mode is read at index 2.
  ASSERT_EQ(statistics.modes.size(), 3u);
  const ModeStatistics& single = statistics.modes[0];
  EXPECT_EQ(single.mode, "SINGLE_PLAYER");
  // Four matches played to the end and the one that was left; leaving counts as played but not as
  // finished.
  EXPECT_EQ(single.played, 5);
  EXPECT_EQ(single.won, 4);
  EXPECT_EQ(single.finished, 4);
  EXPECT_EQ(single.longestWinningStreak, 3);
  EXPECT_EQ(single.bestTotal, 4000);
  // (3200 + 3100 + 3000 + 4000) / 4; the 800 of the match that was left stays out.
  EXPECT_DOUBLE_EQ(single.averageTotal, 3325.0);
  EXPECT_EQ(single.bestTurn, 1500);
  // The finished matches have 3 + 2 + 2 + 1 = 8 turns, worth 1200 + 600 + 1000 + 400 = 3200. A
  // turn of 0 and one of -500 count as turns too.
  EXPECT_DOUBLE_EQ(single.averageTurn, 3200.0 / 8);
  EXPECT_DOUBLE_EQ(single.farklesPerMatch, 2.0);
  EXPECT_EQ(single.chipsWon, 80);
  EXPECT_EQ(single.chipsLost, 40);
  const ModeStatistics& computer = statistics.modes[2];
  // Only the refused match counts here. Its own chips entry is 0, so the 40 lost can only come
  // from the stake in its setup; the open match would have made it 80.
  EXPECT_EQ(computer.played, 1);
  EXPECT_EQ(computer.chipsLost, 40);
  EXPECT_EQ(computer.finished, 0);
  ASSERT_EQ(statistics.last.size(), 4u);
  // Id 1 stands second in the vector but first here, so the list follows the ids and not the order
  // the records were given in.
  EXPECT_EQ(statistics.last.front().total, 3100);
  EXPECT_EQ(statistics.last.back().total, 4000);
  EXPECT_NE(statisticsJson(statistics).find("\"longestWinningStreak\": 3"), std::string::npos);
}

}  // namespace
