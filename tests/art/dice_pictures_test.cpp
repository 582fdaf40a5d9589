#include "art/dice_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "art/picture_checks.h"

namespace art {
namespace {

using testing::brightness;
using testing::colourAt;
using testing::colourAtShare;

struct DiceSet {
  std::string name;
  const std::vector<engine::Picture>& faces;
};

std::vector<DiceSet> diceSets() {
  return {{"Die", rolledDieFaces()}, {"BoardDie", boardDieFaces()}};
}

TEST(DiceFaces, SixSquareFacesPerSetNamedByTheirPips) {
  for (const DiceSet& set : diceSets()) {
    ASSERT_EQ(set.faces.size(), 6u) << set.name;
    for (std::size_t i = 0; i < set.faces.size(); ++i) {
      const engine::PictureData& face = *set.faces[i];
      EXPECT_EQ(face.name, set.name + std::to_string(i + 1));
      EXPECT_EQ(face.width, face.height) << face.name;
      EXPECT_EQ(face.pixels().size(), std::size_t(face.width * face.height)) << face.name;
    }
  }
  EXPECT_LT(boardDieFaces()[0]->width, rolledDieFaces()[0]->width);
}

// A face is a solid rounded body: opaque in the middle, clear in the corners of its picture.
TEST(DiceFaces, OpaqueBodyWithClearRoundedCorners) {
  for (const DiceSet& set : diceSets()) {
    for (const engine::Picture& face : set.faces) {
      const int last = face->width - 1;
      EXPECT_EQ(colourAtShare(*face, 0.5f, 0.47f).a, 1.0f) << face->name;
      EXPECT_EQ(colourAtShare(*face, 0.5f, 0.15f).a, 1.0f) << face->name;
      for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_EQ(colourAt(*face, x, y).a, 0.0f) << face->name << " corner " << x << "," << y;
      }
    }
  }
}

// Every spot a pip can take, over all faces.
std::vector<PipSpot> allSpots() {
  std::vector<PipSpot> spots = pipSpots(5);
  spots.push_back(pipSpots(0)[0]);
  return spots;
}

bool hasSpot(const std::vector<PipSpot>& spots, PipSpot s) {
  for (PipSpot p : spots) {
    if (p.x == s.x && p.y == s.y) return true;
  }
  return false;
}

// Read at the spots: dark where the face has a pip, light where it has none.
TEST(DiceFaces, PipsSitWhereTheFaceCountsThem) {
  const std::vector<std::size_t> pipCounts{1, 2, 3, 4, 5, 6};
  for (const DiceSet& set : diceSets()) {
    for (int face = 0; face < 6; ++face) {
      const engine::PictureData& picture = *set.faces[std::size_t(face)];
      const std::vector<PipSpot> pips = pipSpots(face);
      EXPECT_EQ(pips.size(), pipCounts[std::size_t(face)]);
      for (PipSpot spot : allSpots()) {
        float light = brightness(colourAtShare(picture, spot.x, spot.y));
        if (hasSpot(pips, spot)) {
          EXPECT_LT(light, 0.4f) << picture.name << " pip at " << spot.x << "," << spot.y;
        } else {
          EXPECT_GT(light, 0.75f) << picture.name << " no pip at " << spot.x << "," << spot.y;
        }
      }
    }
  }
}

TEST(DiceFaces, FacesOfASetDifferAndTheSetsDifferFromEachOther) {
  for (const DiceSet& set : diceSets()) {
    for (std::size_t a = 0; a < set.faces.size(); ++a) {
      for (std::size_t b = a + 1; b < set.faces.size(); ++b) {
        EXPECT_GT(testing::difference(*set.faces[a], *set.faces[b]), 0.005f)
            << set.faces[a]->name << " " << set.faces[b]->name;
      }
    }
  }
  // Board dice are warmer and their pips red, so the two are told apart at a glance.
  engine::Color rolledPip = colourAtShare(*rolledDieFaces()[0], pipSpots(0)[0].x, pipSpots(0)[0].y);
  engine::Color boardPip = colourAtShare(*boardDieFaces()[0], pipSpots(0)[0].x, pipSpots(0)[0].y);
  EXPECT_GT(boardPip.r - boardPip.b, rolledPip.r - rolledPip.b + 0.1f);
}

// --- Dice under the match's tints ------------------------------------------------------------

// The match multiplies a thrown die's picture by a colour: white as thrown, green while it is
// lit as scoring, grey once it is set aside.
struct Tint {
  const char* name;
  engine::Color colour;
};
constexpr Tint kTints[]{{"plain", {1.0f, 1.0f, 1.0f, 1.0f}},
                        {"scoring", {0.0f, 1.0f, 0.0f, 1.0f}},
                        {"set aside", {0.5f, 0.5f, 0.5f, 1.0f}}};

float lightness(engine::Color c, engine::Color tint) {
  constexpr float kRed = 0.2126f;
  constexpr float kGreen = 0.7152f;
  constexpr float kBlue = 0.0722f;
  return kRed * c.r * tint.r + kGreen * c.g * tint.g + kBlue * c.b * tint.b;
}

// The picture as drawn `by` times smaller, each pixel the mean of a square of the original.
engine::Picture shrunk(const engine::PictureData& p, int by) {
  const int width = p.width / by;
  const int height = p.height / by;
  std::vector<std::uint32_t> pixels;
  constexpr float kMax = 255.0f;
  auto channel = [](float v) { return std::uint32_t(v * kMax + 0.5f); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      engine::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
      for (int i = 0; i < by * by; ++i) {
        engine::Color c = colourAt(p, x * by + i % by, y * by + i / by);
        sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
      }
      const float n = float(by * by);
      pixels.push_back(channel(sum.r / n) << 24 | channel(sum.g / n) << 16 |
                       channel(sum.b / n) << 8 | channel(sum.a / n));
    }
  }
  return std::make_shared<const engine::PictureData>(p.name, width, height, std::move(pixels));
}

// Every pip stays well darker than the face around it in every tint, also when a die is drawn
// at a quarter of its picture's size, about thirty pixels in a small window.
TEST(ThrownDice, PipsStayDarkAgainstTheFaceInEveryTintAndWhenSmall) {
  constexpr float kLeastContrast = 3.0f;
  constexpr float kFlare = 0.05f;  // the glare of a screen, which lifts the darkest colours
  constexpr int kSmall = 4;
  for (const engine::Picture& face : rolledDieFaces()) {
    const std::vector<PipSpot> pips = pipSpots(face->name.back() - '1');
    for (const engine::Picture& shown : {face, shrunk(*face, kSmall)}) {
      const engine::PictureData& picture = *shown;
      for (const Tint& tint : kTints) {
        float darkestFace = 1.0f;
        float lightestPip = 0.0f;
        for (PipSpot spot : allSpots()) {
          float l = lightness(colourAtShare(picture, spot.x, spot.y), tint.colour);
          if (hasSpot(pips, spot)) {
            lightestPip = std::max(lightestPip, l);
          } else {
            darkestFace = std::min(darkestFace, l);
          }
        }
        EXPECT_GT((darkestFace + kFlare) / (lightestPip + kFlare), kLeastContrast)
            << face->name << " " << tint.name << " at " << picture.width << " pixels";
      }
    }
  }
}

// A lit die must read as green at a glance: most of its picture, shadow and corners included,
// is bright green under the scoring tint, not a dim or shaded one.
TEST(ThrownDice, ALitDieIsBrightGreenOverMostOfItsPicture) {
  constexpr float kBrightGreen = 0.72f;
  constexpr float kMostly = 0.5f;
  for (const engine::Picture& face : rolledDieFaces()) {
    int bright = 0;
    for (int y = 0; y < face->height; ++y) {
      for (int x = 0; x < face->width; ++x) {
        engine::Color c = colourAt(*face, x, y);
        bright += c.a > 0.99f && c.g > kBrightGreen ? 1 : 0;
      }
    }
    EXPECT_GT(float(bright) / float(face->width * face->height), kMostly) << face->name;
  }
}

TEST(Cup, StandsInItsPictureWithClearSurroundings) {
  const engine::PictureData& cup = *cupPicture();
  EXPECT_EQ(cup.name, "Cup");
  EXPECT_NEAR(float(cup.width) / float(cup.height), 1.4f / 1.6f, 0.02f)
      << "the sprite's proportions";
  EXPECT_EQ(colourAtShare(cup, 0.5f, 0.5f).a, 1.0f);
  EXPECT_EQ(colourAt(cup, 0, 0).a, 0.0f);
  EXPECT_EQ(colourAt(cup, cup.width - 1, 0).a, 0.0f);
  engine::Color body = colourAtShare(cup, 0.35f, 0.45f);
  EXPECT_GT(body.r, body.b + 0.15f) << "leather brown";
}

TEST(PlainShapes, WhiteSoATintGivesAnyColour) {
  const engine::PictureData& square = *plainSquare();
  for (std::uint32_t pixel : square.pixels()) EXPECT_EQ(pixel, 0xFFFFFFFFU);
  const engine::PictureData& disc = *plainDisc();
  EXPECT_EQ(colourAtShare(disc, 0.5f, 0.5f).a, 1.0f);
  EXPECT_EQ(colourAt(disc, 0, 0).a, 0.0f);
  EXPECT_GT(colourAt(disc, 0, disc.height / 2).a, 0.0f) << "the disc reaches the edge";
}

TEST(DicePictures, DrawnTheSameEveryTime) {
  DicePictures again = drawDicePictures();
  EXPECT_EQ(again.rolledFaces[4]->pixels(), rolledDieFaces()[4]->pixels());
  EXPECT_EQ(again.boardFaces[2]->pixels(), boardDieFaces()[2]->pixels());
  EXPECT_EQ(again.cup->pixels(), cupPicture()->pixels());
}

}  // namespace
}  // namespace art
