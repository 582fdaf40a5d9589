#include <gtest/gtest.h>

#include "backend/sdl/pointer.h"
#include "backend/sdl_fixtures.h"
#include "engine/collider.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"

namespace desktop {
namespace {

using fixtures::SmallScreen;

// Counts the pointer releases its object receives.
class ReleaseCounter : public engine::Component {
 public:
  std::string_view typeName() const override { return "ReleaseCounter"; }
  void onPointerUp() override { ++releases; }
  int releases = 0;
};

ScreenPoint pixelOf(engine::Vec2 world) {
  return {SmallScreen::kWidth / 2.0f + world.x * SmallScreen::kPixelsPerUnit,
          SmallScreen::kHeight / 2.0f - world.y * SmallScreen::kPixelsPerUnit};
}

struct Pieces {
  engine::SceneObject& object;
  ReleaseCounter& counter;
};

Pieces worldPiece(SmallScreen& screen, const char* name, engine::Vec3 at, engine::Vec2 box) {
  engine::SceneObject& object = screen.runtime.createObject(name);
  object.setPosition(at);
  object.add<engine::Collider2D>(box);
  return {object, object.add<ReleaseCounter>()};
}

struct HitCase {
  const char* name;
  float degrees;
  engine::Vec3 scale;
  engine::Vec2 pointer;  // world units
  bool hits;
};

TEST(SdlPointer, HitsCollidersThroughTheirPositionRotationAndScale) {
  const HitCase cases[] = {
      {"inside", 0, {1, 1, 1}, {1.4f, 2.4f}, true},
      {"just outside", 0, {1, 1, 1}, {1.6f, 2.0f}, false},
      {"widened by scale", 0, {2, 1, 1}, {1.9f, 2.0f}, true},
      {"corner turned away", 45, {1, 1, 1}, {1.45f, 2.45f}, false},
      {"tip of a turned box", 45, {1, 1, 1}, {1.0f, 2.68f}, true},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    SmallScreen screen;
    Pieces piece = worldPiece(screen, "Die", {1, 2, 0}, {1, 1});
    piece.object.setLocalRotation({0, 0, c.degrees});
    piece.object.setLocalScale(c.scale);
    releasePointer(screen.runtime, pixelOf(c.pointer));
    EXPECT_EQ(piece.counter.releases, c.hits ? 1 : 0);
  }
}

TEST(SdlPointer, TheTopmostEnabledColliderTakesTheRelease) {
  SmallScreen screen;
  Pieces onTop = worldPiece(screen, "On top", {0, 0, 0}, {2, 2});
  onTop.object.add<engine::SpriteRenderer>().order = 5;
  Pieces later = worldPiece(screen, "Later", {0, 0, 0}, {2, 2});
  Pieces disabled = worldPiece(screen, "Disabled", {0, 0, 0}, {2, 2});
  disabled.object.get<engine::Collider2D>()->setEnabled(false);
  disabled.object.add<engine::SpriteRenderer>().order = 9;
  Pieces hidden = worldPiece(screen, "Hidden", {0, 0, 0}, {2, 2});
  hidden.object.setActive(false);

  releasePointer(screen.runtime, pixelOf({0, 0}));
  EXPECT_EQ(onTop.counter.releases, 1);
  EXPECT_EQ(later.counter.releases + disabled.counter.releases + hidden.counter.releases, 0);

  onTop.object.get<engine::SpriteRenderer>()->order = 0;
  releasePointer(screen.runtime, pixelOf({0, 0}));
  EXPECT_EQ(later.counter.releases, 1);
}

TEST(SdlPointer, AButtonOverTheWorldTakesTheReleaseTopmostFirst) {
  SmallScreen screen;
  Pieces table = worldPiece(screen, "Table", {0, 0, 0}, {10, 10});
  int pressed = 0;
  int covered = 0;
  screen.uiObject(screen.canvas, "Covered", {40, 40}).add<engine::Button>().onClick.push_back([&] {
    ++covered;
  });
  engine::SceneObject& roll = screen.uiObject(screen.canvas, "Roll", {40, 40});
  roll.add<engine::Button>().onClick.push_back([&] { ++pressed; });

  releasePointer(screen.runtime, {100, 200});
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(covered, 0);
  EXPECT_EQ(table.counter.releases, 0);
  EXPECT_EQ(screen.runtime.selected(), &roll);

  releasePointer(screen.runtime, {100, 300});  // below both buttons
  EXPECT_EQ(table.counter.releases, 1);
}

}  // namespace
}  // namespace desktop
