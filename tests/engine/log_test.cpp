// The log keeps its latest lines, numbered from the first ever written, so a reader that noted
// where it stopped reads on from there even after old lines are gone.
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kBeyond = 3;

TEST(Log, KeepsTheLatestLinesNumberedFromTheFirst) {
  Log log;
  const std::size_t total = Log::kKeptLines + kBeyond;
  for (std::size_t n = 0; n < total; ++n) log.write("line " + std::to_string(n));
  EXPECT_EQ(log.lines().size(), Log::kKeptLines);
  EXPECT_EQ(log.firstKept(), kBeyond);
  EXPECT_EQ(log.written(), total);
  EXPECT_EQ(log.lines().front(), "line " + std::to_string(kBeyond));
  EXPECT_EQ(log.linesSince(total - 1),
            std::vector<std::string>{"line " + std::to_string(total - 1)});
  EXPECT_EQ(log.linesSince(0).size(), Log::kKeptLines);  // what was dropped stays dropped
  EXPECT_TRUE(log.linesSince(total).empty());
  log.clear();
  log.write("after");
  EXPECT_EQ(log.linesSince(total), std::vector<std::string>{"after"});
}

}  // namespace
}  // namespace engine
