/*
 * Checks pictures by sampling them: the colour at a pixel or at a share of the width and height,
 * which holds at whatever size they are made. The table and the tokens are each tested for name,
 * shape, alpha and rough hue.
 */
#include "art/table_pictures.h"

#include <gtest/gtest.h>

#include "art/palette.h"
#include "art/picture_checks.h"

namespace art {
namespace {

using testing::colourAt;
using testing::colourAtShare;

TEST(Table, OpaqueFeltLitInTheMiddle) {
  const engine::PictureData& table = *tablePicture();
  EXPECT_EQ(table.name, "Table");
  EXPECT_NEAR(float(table.width) / float(table.height), 1080.0f / 1920.0f, 0.01f) << "portrait";
  // The lowest byte of a pixel is its alpha. ASSERT stops at the first clear pixel instead of
  // reporting thousands.
  for (std::uint32_t pixel : table.pixels()) ASSERT_EQ(pixel & 0xFFU, 0xFFU);
  engine::Color middle = colourAtShare(table, 0.5f, 0.45f);
  engine::Color corner = colourAt(table, 0, 0);
  EXPECT_GT(middle.g, middle.r + 0.2f) << "green";
  EXPECT_GT(testing::brightness(middle), testing::brightness(corner) + 0.1f);
}

struct TokenCase {
  engine::Picture picture;
  const char* name;
};

TEST(Tokens, RoundAndOpaqueInTheMiddle) {
  const TokenCase kTokens[] = {
      {chipIcon(), "Chip"}, {powerChipIcon(), "PowerChip"}, {roundMarker(), "RoundMarker"}};
  for (const TokenCase& c : kTokens) {
    const engine::PictureData& token = *c.picture;
    EXPECT_EQ(token.name, c.name);
    EXPECT_EQ(token.width, token.height) << c.name;
    EXPECT_EQ(colourAtShare(token, 0.5f, 0.45f).a, 1.0f) << c.name;
    // A round token leaves the corners of its square picture clear; the two top ones are sampled.
    EXPECT_EQ(colourAt(token, 0, 0).a, 0.0f) << c.name;
    EXPECT_EQ(colourAt(token, token.width - 1, 0).a, 0.0f) << c.name;
  }
  engine::Color chip = colourAtShare(*chipIcon(), 0.5f, 0.85f);
  engine::Color power = colourAtShare(*powerChipIcon(), 0.5f, 0.85f);
  EXPECT_GT(chip.r, chip.b + 0.3f) << "a red chip";
  EXPECT_GT(power.b, power.g + 0.2f) << "a purple power chip";
}

}  // namespace
}  // namespace art
