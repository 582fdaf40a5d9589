#include "art/hand_pictures.h"

#include <gtest/gtest.h>

#include "art/picture_checks.h"

namespace art {
namespace {

using testing::colourAt;

constexpr float kGlove = 0.8f;  // brighter than this is glove, not ink or shadow
constexpr int kTipDepth = 6;    // pixels: how far inside the finger's end the tip may lie

struct Tip {
  int x;
  int y;
};

Tip fingertip(const engine::PictureData& hand) {
  return {int(kHandFingertip.x * float(hand.width)), int(kHandFingertip.y * float(hand.height))};
}

bool isGlove(const engine::PictureData& hand, int x, int y) {
  engine::Color c = colourAt(hand, x, y);
  return c.a == 1.0f && testing::brightness(c) > kGlove;
}

// The scene sets this point on what the hand presses, so it must be the top of the finger, in
// the glove itself, with the finger centred on it.
TEST(HandPicture, FingertipIsTheTopOfTheFinger) {
  const engine::PictureData& hand = *pointerHandPicture();
  EXPECT_EQ(hand.name, "PointerHand");
  EXPECT_LT(hand.width, hand.height) << "upright";
  Tip tip = fingertip(hand);
  EXPECT_TRUE(isGlove(hand, tip.x, tip.y));
  EXPECT_FALSE(isGlove(hand, tip.x, tip.y - kTipDepth)) << "the finger ends just above the tip";
  EXPECT_EQ(colourAt(hand, tip.x, 0).a, 0.0f) << "nothing above the tip";
  int left = tip.x;
  int right = tip.x;
  while (left > 0 && isGlove(hand, left - 1, tip.y)) --left;
  while (right < hand.width - 1 && isGlove(hand, right + 1, tip.y)) ++right;
  EXPECT_NEAR(float(left + right) / 2, float(tip.x), 1.0f) << "the finger centred on the tip";
}

TEST(HandPicture, CornersTransparent) {
  const engine::PictureData& hand = *pointerHandPicture();
  for (int x : {0, hand.width - 1}) {
    for (int y : {0, hand.height - 1}) EXPECT_EQ(colourAt(hand, x, y).a, 0.0f) << x << "," << y;
  }
}

TEST(HandPicture, DrawnOnceAndTheSameEveryTime) {
  EXPECT_EQ(pointerHandPicture().get(), pointerHandPicture().get()) << "shared";
  engine::Picture fresh = drawPointerHandPicture();
  EXPECT_NE(fresh.get(), pointerHandPicture().get());
  EXPECT_EQ(fresh->pixels(), drawPointerHandPicture()->pixels());
  EXPECT_EQ(fresh->pixels(), pointerHandPicture()->pixels());
}

}  // namespace
}  // namespace art
