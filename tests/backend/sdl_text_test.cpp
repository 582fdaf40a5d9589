#include <gtest/gtest.h>

#include "backend/sdl/sdl_text_measurer.h"
#include "engine/log.h"
#include "engine/render/text_lines.h"

namespace desktop {
namespace {

constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};

TEST(SdlTextLines, CutsRunsAtNewlinesKeepingTheirColours) {
  std::vector<engine::TextLine> lines = engine::splitLines({{"Score\n12", kRed}, {" pts", kBlue}});
  std::vector<engine::TextLine> expected{{{"Score", kRed}}, {{"12", kRed}, {" pts", kBlue}}};
  EXPECT_EQ(lines, expected);
}

TEST(SdlTextLines, KeepsEmptyLines) {
  EXPECT_EQ(engine::splitLines({{"a\n\nb\n", kRed}}),
            (std::vector<engine::TextLine>{{{"a", kRed}}, {}, {{"b", kRed}}, {}}));
  EXPECT_EQ(engine::splitLines({}), std::vector<engine::TextLine>(1));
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
