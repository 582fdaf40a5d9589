/*
 * Checks that coloured text runs are split into lines at newlines, with the pieces keeping their
 * run's colour.
 */
#include "engine/render/text_lines.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

TEST(TextLines, CutsRunsAtNewlinesKeepingTheirColours) {
  std::vector<TextLine> lines = splitLines({{"Score\n12", kRed}, {" pts", kBlue}});
  std::vector<TextLine> expected{{{"Score", kRed}}, {{"12", kRed}, {" pts", kBlue}}};
  EXPECT_EQ(lines, expected);
}

TEST(TextLines, KeepsEmptyLines) {
  // Three newlines make four lines, the last one empty; no runs at all still give one empty line.
  EXPECT_EQ(splitLines({{"a\n\nb\n", kRed}}),
            (std::vector<TextLine>{{{"a", kRed}}, {}, {{"b", kRed}}, {}}));
  EXPECT_EQ(splitLines({}), std::vector<TextLine>(1));
}

}  // namespace
}  // namespace engine
