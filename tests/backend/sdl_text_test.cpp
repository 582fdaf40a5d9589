#include <gtest/gtest.h>

#include "backend/sdl/sdl_text_measurer.h"
#include "backend/sdl/text_lines.h"
#include "engine/log.h"

namespace desktop {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

TEST(SdlTextLines, CutsRunsAtNewlinesKeepingTheirColours) {
  std::vector<TextLine> lines = splitLines({{"Score\n12", kRed}, {" pts", kBlue}});
  std::vector<TextLine> expected{{{"Score", kRed}}, {{"12", kRed}, {" pts", kBlue}}};
  EXPECT_EQ(lines, expected);
}

TEST(SdlTextLines, KeepsEmptyLines) {
  EXPECT_EQ(splitLines({{"a\n\nb\n", kRed}}),
            (std::vector<TextLine>{{{"a", kRed}}, {}, {{"b", kRed}}, {}}));
  EXPECT_EQ(splitLines({}), std::vector<TextLine>(1));
}

TEST(SdlTextMeasurer, MeasuresWithTheDrawnFontInProportionToTheSize) {
  engine::Log log;
  SdlTextMeasurer measurer(log);
  engine::Vec2 small = measurer.measure("Farkle", 20.0f);
  engine::Vec2 large = measurer.measure("Farkle", 40.0f);
  EXPECT_FLOAT_EQ(large.x, 2 * small.x);
  EXPECT_FLOAT_EQ(large.y, 2 * small.y);
  // A proportional face: the same count of narrow letters takes less room than wide ones.
  EXPECT_LT(measurer.measure("iiiiii", 20.0f).x, measurer.measure("MMMMMM", 20.0f).x);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace desktop
