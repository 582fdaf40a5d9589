/*
 * Checks finished HUD pictures by their sizes, names and sampled pixels instead of comparing them
 * with stored images. The tests take their pictures from hudPictures() and only read them, so they
 * do not depend on one another's order. A spot is given either in pixels, through colourAt, or as
 * a share of width and height, through colourAtShare, which keeps its place if a picture is drawn
 * at another size. Two helpers serve several tests: one checks that a picture is usable at all,
 * the other joins the three avatar lists.
 */
#include "art/hud_pictures.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "art/picture_checks.h"

namespace art {
namespace {

using testing::colourAt;
using testing::colourAtShare;

// A fatal assertion leaves only the function it stands in: a null picture ends this helper before
// the dereferences below, while the calling test runs on. The text in what identifies the picture,
// as a null one has no name to print.
void expectWellFormed(const engine::Picture& picture, const std::string& what) {
  ASSERT_NE(picture, nullptr) << what;
  EXPECT_FALSE(picture->name.empty()) << what;
  EXPECT_GT(picture->width, 0) << what;
  // Each entry holds one packed pixel, so 160 by 160 needs 25600 entries; colourAt relies on this
  // when it turns a row and column into an index.
  EXPECT_EQ(picture->pixels().size(), std::size_t(picture->width * picture->height)) << what;
}

// Copies player one's list and appends to the copy, so the shared lists stay as they are. The
// order is player one, player two, robots.
std::vector<engine::Picture> allAvatars() {
  const HudPictures& p = hudPictures();
  std::vector<engine::Picture> all = p.playerOneAvatars;
  all.insert(all.end(), p.playerTwoAvatars.begin(), p.playerTwoAvatars.end());
  all.insert(all.end(), p.robotAvatars.begin(), p.robotAvatars.end());
  return all;
}

// The match stores an avatar by its index and scripts find it by name.
TEST(Avatars, SixPeopleForEachPlayerAndRobotsForTheComputer) {
  const HudPictures& p = hudPictures();
  // Fatal, because the indexing below would run past a shorter list: [5] needs six entries. Longer
  // lists pass.
  ASSERT_GE(p.playerOneAvatars.size(), 6u);
  ASSERT_GE(p.playerTwoAvatars.size(), 6u);
  ASSERT_GE(p.robotAvatars.size(), 3u);
  EXPECT_EQ(p.playerOneAvatars[2]->name, "PlayerOneAvatar2");
  EXPECT_EQ(p.playerTwoAvatars[5]->name, "PlayerTwoAvatar5");
  EXPECT_EQ(p.robotAvatars[1]->name, "RobotAvatar1");
}

// Avatars are shown at their own size inside the 180 frame and under the 200 glow.
TEST(Avatars, RoundPicturesThatFitTheFrame) {
  const HudPictures& p = hudPictures();
  EXPECT_EQ(p.avatarFrame->width, 180);
  EXPECT_EQ(p.turnGlow->width, 200);
  for (const engine::Picture& avatar : allAvatars()) {
    expectWellFormed(avatar, "avatar");
    EXPECT_EQ(avatar->width, 160) << avatar->name;
    EXPECT_EQ(avatar->height, 160) << avatar->name;
    // The shares lead to pixel 80, 80 of a 160 picture; 159 is its last row and column.
    EXPECT_EQ(colourAtShare(*avatar, 0.5f, 0.5f).a, 1.0f) << avatar->name;
    EXPECT_EQ(colourAt(*avatar, 0, 0).a, 0.0f) << avatar->name;
    EXPECT_EQ(colourAt(*avatar, 159, 159).a, 0.0f) << avatar->name;
  }
}

TEST(Avatars, EveryOneLooksDifferent) {
  const std::vector<engine::Picture> all = allAvatars();
  // b starts after a, so each pair is compared once and no avatar with itself. The limit of 0.03
  // is a mean over all pixels and four channels, about 7.6 levels of 255, so a small change of
  // detail is not enough.
  for (std::size_t a = 0; a < all.size(); ++a) {
    for (std::size_t b = a + 1; b < all.size(); ++b) {
      EXPECT_GT(testing::difference(*all[a], *all[b]), 0.03f)
          << all[a]->name << " " << all[b]->name;
    }
  }
}

TEST(TurnGlow, ARingOfLightAroundTheFrame) {
  const engine::PictureData& glow = *hudPictures().turnGlow;
  // Alpha is read back from 8 bits, so a comparison with exactly 0 holds just when the stored byte
  // is zero.
  EXPECT_EQ(colourAtShare(glow, 0.5f, 0.5f).a, 0.0f) << "the avatar shows through";
  EXPECT_GT(colourAtShare(glow, 0.5f, 0.06f).a, 0.8f) << "bright just outside the frame";
  EXPECT_EQ(colourAt(glow, 0, 0).a, 0.0f);
  engine::Color light = colourAtShare(glow, 0.5f, 0.06f);
  EXPECT_GT(light.r, light.b + 0.3f) << "golden";
}

// One use of a picture. The same picture may stand in several rows, once for each rectangle it has
// to fill.
struct Stretched {
  std::string what;
  engine::Picture picture;
  float width;  // the rectangle the scenes stretch it to
  float height;
};

// Stretched pictures are drawn at their rectangles' proportions, so their corners stay round;
// they are rounded, opaque inside and clear at the corners.
TEST(Plates, DrawnInTheProportionsOfTheirRectangles) {
  const HudPictures& p = hudPictures();
  const Stretched kPlates[] = {
      {"rules panel", p.panel, 540.0f, 900.0f},
      {"game-over dialog", p.panel, 960.0f, 1400.0f},
      {"alert", p.alertPanel, 820.0f, 140.0f},
      {"main-menu button", p.button, 420.0f, 120.0f},
      {"surrender button", p.button, 300.0f, 90.0f},
      {"name plate", p.namePlate, 360.0f, 90.0f},
      {"computer's name plate", p.computerNamePlate, 360.0f, 90.0f},
      {"power button", p.plainButton, 180.0f, 110.0f},
      {"collect button", p.plainButton, 250.0f, 110.0f},
  };
  // Relative, as it applies to the quotient of the two aspects. The plain button must suit both
  // 180 by 110 (1.64) and 250 by 110 (2.27), which leaves its own aspect between about 1.59 and
  // 2.13.
  constexpr float kStretchAllowed = 0.3f;
  for (const Stretched& s : kPlates) {
    expectWellFormed(s.picture, s.what);
    const engine::PictureData& picture = *s.picture;
    float aspect = float(picture.width) / float(picture.height);
    EXPECT_NEAR(aspect / (s.width / s.height), 1.0f, kStretchAllowed) << s.what;
    EXPECT_GT(colourAtShare(picture, 0.5f, 0.5f).a, 0.9f) << s.what;
    EXPECT_EQ(colourAt(picture, 0, 0).a, 0.0f) << s.what;
    EXPECT_EQ(colourAt(picture, picture.width - 1, picture.height - 1).a, 0.0f) << s.what;
  }
}

TEST(Plates, PlainButtonAndRibbonAreGreySoATintColoursThem) {
  for (const engine::Picture& plain : {hudPictures().plainButton, hudPictures().plainRibbon}) {
    for (std::uint32_t pixel : plain->pixels()) {
      // Red sits in the top byte and alpha in the lowest. 0x808080FF passes as grey, while
      // 0xFF8000FF fails with red 255 against green 128.
      std::uint32_t r = pixel >> 24;
      std::uint32_t g = (pixel >> 16) & 0xFFU;
      std::uint32_t b = (pixel >> 8) & 0xFFU;
      // A pixel without alpha shows nothing, so its colour does not matter.
      if ((pixel & 0xFFU) == 0) continue;
      ASSERT_TRUE(r == g && g == b) << plain->name << " " << std::hex << pixel;
    }
  }
}

TEST(Trophies, GoldForAWinSilverForALoss) {
  const HudPictures& p = hudPictures();
  for (const engine::Picture& trophy : {p.winnerTrophy, p.lossTrophy}) {
    expectWellFormed(trophy, "trophy");
    EXPECT_EQ(trophy->width, 240) << "drawn at its own size";
    EXPECT_EQ(trophy->height, 240);
    EXPECT_EQ(colourAt(*trophy, 0, 239).a, 0.0f);
  }
  // Both trophies are read at the same spot, pixel 100, 96 of 240. Silver may still differ by 0.12
  // between red and blue, about 30 levels.
  engine::Color gold = colourAtShare(*p.winnerTrophy, 0.42f, 0.4f);
  engine::Color silver = colourAtShare(*p.lossTrophy, 0.42f, 0.4f);
  EXPECT_EQ(gold.a, 1.0f);
  EXPECT_GT(gold.r, gold.b + 0.3f);
  EXPECT_EQ(silver.a, 1.0f);
  EXPECT_NEAR(silver.r, silver.b, 0.12f);
}

// A banner with the colour expected near the middle of its band, each channel from 0 to 1.
struct BannerCase {
  engine::Picture banner;
  float red;
  float green;
  float blue;
};

// Ribbons of the banner rectangle's shape, told apart by colour; their words come from labels.
TEST(Banners, RibbonsInTheColoursOfTheirOutcome) {
  const HudPictures& p = hudPictures();
  const BannerCase kBanners[] = {
      {p.youWinner, 0.2f, 0.7f, 0.35f},
      {p.youLoss, 0.78f, 0.25f, 0.22f},
      {p.playerOneWon, 0.18f, 0.5f, 0.93f},
      {p.playerTwoWon, 0.95f, 0.47f, 0.23f},
  };
  for (const BannerCase& c : kBanners) {
    const engine::PictureData& banner = *c.banner;
    expectWellFormed(c.banner, "banner");
    // Five times as wide as high, without the allowance the plates get.
    EXPECT_FLOAT_EQ(float(banner.width) / float(banner.height), 800.0f / 160.0f) << banner.name;
    engine::Color middle = colourAtShare(banner, 0.5f, 0.42f);
    EXPECT_EQ(middle.a, 1.0f) << banner.name;
    // For the green 0.7 of youWinner this accepts 0.54 to 0.86.
    constexpr float kShading = 0.16f;  // the band is lit from above
    EXPECT_NEAR(middle.r, c.red, kShading) << banner.name;
    EXPECT_NEAR(middle.g, c.green, kShading) << banner.name;
    EXPECT_NEAR(middle.b, c.blue, kShading) << banner.name;
    EXPECT_EQ(colourAt(banner, 0, 0).a, 0.0f) << banner.name;
    EXPECT_EQ(colourAtShare(banner, 0.02f, 0.6f).a, 0.0f) << banner.name << " notched tail";
  }
}

TEST(HudPictures, EveryPictureHasItsOwnName) {
  const HudPictures& p = hudPictures();
  // The pictures below are listed by hand, so a new member of HudPictures is covered only once it
  // is added there.
  std::vector<engine::Picture> all = allAvatars();
  for (const engine::Picture& one :
       {p.avatarFrame, p.turnGlow, p.panel, p.alertPanel, p.button, p.namePlate,
        p.computerNamePlate, p.winnerTrophy, p.lossTrophy, p.youWinner, p.youLoss, p.playerOneWon,
        p.playerTwoWon, p.plainButton, p.plainRibbon}) {
    expectWellFormed(one, "hud picture");
    all.push_back(one);
  }
  std::set<std::string> names;
  // insert gives false for a name already in the set, so the failure prints the name that occurs
  // twice.
  for (const engine::Picture& one : all) EXPECT_TRUE(names.insert(one->name).second) << one->name;
}

}  // namespace
}  // namespace art
