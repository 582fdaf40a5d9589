#include <gtest/gtest.h>

#include "backend/sdl/sdl_text_measurer.h"
#include "engine/log.h"

namespace desktop {
namespace {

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
