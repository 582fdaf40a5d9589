#include "art/menu_pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "art/picture_checks.h"

namespace art {
namespace {

using testing::colourAt;
using testing::colourAtShare;

struct Stretched {
  engine::Picture picture;
  float width;  // the rectangle the menus stretch it to
  float height;
};

std::vector<Stretched> stretchedPictures() {
  const MenuPictures& p = menuPictures();
  return {{p.modeButton, 660, 140},   {p.smallButton, 240, 110},   {p.roundButton, 90, 90},
          {p.startButton, 600, 140},  {p.panel, 1000, 300},        {p.squarePanel, 360, 360},
          {p.stripPanel, 1000, 110},  {p.dialogPanel, 860, 760},   {p.titleBanner, 820, 240},
          {p.powerOnLit, 200, 90},    {p.powerOnUnlit, 200, 90},   {p.powerOffLit, 200, 90},
          {p.powerOffUnlit, 200, 90}, {p.choiceButton, 1000, 130}, {p.selectionMarker, 1000, 130},
          {p.sliderTrack, 860, 60},   {p.inputField, 560, 90},     {p.computerBadge, 320, 70}};
}

// Stretched to their rectangles, so drawn in about their proportions, or the corners would come
// out oval; rounded, so clear in their corners.
TEST(MenuPlates, DrawnInTheProportionsOfTheirRectanglesWithRoundCorners) {
  constexpr float kStretchAllowed = 0.2f;
  for (const Stretched& s : stretchedPictures()) {
    const engine::PictureData& picture = *s.picture;
    SCOPED_TRACE(picture.name);
    ASSERT_EQ(picture.pixels().size(), std::size_t(picture.width * picture.height));
    float aspect = float(picture.width) / float(picture.height);
    EXPECT_NEAR(aspect / (s.width / s.height), 1.0f, kStretchAllowed);
    EXPECT_EQ(colourAt(picture, 0, 0).a, 0.0f);
    EXPECT_EQ(colourAt(picture, picture.width - 1, picture.height - 1).a, 0.0f);
  }
}

// Buttons and fields are solid; the sections of a screen let the felt show through, darkened;
// the marker is a ring that leaves the chosen button in sight; the backdrop dims the menu
// behind a dialog without hiding it.
TEST(MenuPlates, SolidButtonsSeeThroughSectionsAndARingForTheChoice) {
  const MenuPictures& p = menuPictures();
  for (const engine::Picture& solid : {p.modeButton, p.smallButton, p.startButton, p.dialogPanel,
                                       p.titleBanner, p.choiceButton, p.inputField}) {
    EXPECT_EQ(colourAtShare(*solid, 0.5f, 0.5f).a, 1.0f) << solid->name;
  }
  for (const engine::Picture& section : {p.panel, p.squarePanel, p.stripPanel}) {
    float alpha = colourAtShare(*section, 0.5f, 0.5f).a;
    EXPECT_GT(alpha, 0.3f) << section->name;
    EXPECT_LT(alpha, 0.9f) << section->name;
  }
  EXPECT_EQ(colourAtShare(*p.selectionMarker, 0.5f, 0.5f).a, 0.0f);
  EXPECT_EQ(colourAt(*p.selectionMarker, p.selectionMarker->width / 2, 1).a, 1.0f);
  float dim = colourAt(*p.backdrop, 0, 0).a;
  EXPECT_GT(dim, 0.4f);
  EXPECT_LT(dim, 0.9f);
}

// The power-dice option shows which way it is set: the lit On green, the lit Off red, either
// unlit grey.
TEST(MenuPlates, ALitOptionIsColouredAndAnUnlitOneGrey) {
  const MenuPictures& p = menuPictures();
  constexpr float kColoured = 0.15f;
  engine::Color on = colourAtShare(*p.powerOnLit, 0.5f, 0.5f);
  engine::Color off = colourAtShare(*p.powerOffLit, 0.5f, 0.5f);
  EXPECT_GT(on.g, on.r + kColoured);
  EXPECT_GT(off.r, off.g + kColoured);
  for (const engine::Picture& unlit : {p.powerOnUnlit, p.powerOffUnlit}) {
    engine::Color grey = colourAtShare(*unlit, 0.5f, 0.5f);
    EXPECT_LT(std::abs(grey.r - grey.g) + std::abs(grey.g - grey.b), kColoured) << unlit->name;
  }
}

// Scripts and logs tell the pictures apart by name.
TEST(MenuPictures, EveryPictureHasItsOwnName) {
  std::set<std::string> names;
  for (const Stretched& s : stretchedPictures()) names.insert(s.picture->name);
  const MenuPictures& p = menuPictures();
  for (const engine::Picture& other : {p.backdrop, p.chip, p.powerChip}) {
    names.insert(other->name);
  }
  EXPECT_EQ(names.size(), stretchedPictures().size() + 3);
  for (const char* expected : {"PowerOnLit", "PowerOnUnlit", "PowerOffLit", "PowerOffUnlit"}) {
    EXPECT_EQ(names.count(expected), 1u) << expected;
  }
}

}  // namespace
}  // namespace art
