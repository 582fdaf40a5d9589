#include "engine/render/world_view.h"

#include <gtest/gtest.h>

#include "engine/camera.h"
#include "engine/small_screen.h"

namespace engine {
namespace {

using fixtures::SmallScreen;

struct PivotCase {
  const char* name;
  Vec2 pivot;
  Vec3 cameraAt;
  Vec3 world;
  ScreenPoint expected;  // the screen is 200 x 400 pixels, 40 to the unit
};

// The pointer and the drawing share this mapping, so a die drawn under the pointer is the die
// the pointer taps, whatever point of the view the camera hangs from.
TEST(WorldView, MapsTheCameraPositionToItsPivotAndBack) {
  const PivotCase cases[] = {
      {"centre", {0.5f, 0.5f}, {}, {}, {100, 200}},
      {"centre moved", {0.5f, 0.5f}, {1, 2, 0}, {1, 2, 0}, {100, 200}},
      {"bottom edge", {0.5f, 0.0f}, {}, {}, {100, 400}},
      {"bottom edge, a point above", {0.5f, 0.0f}, {}, {1, 1, 0}, {140, 360}},
      {"a tenth up", {0.5f, 0.1f}, {0, -1, 0}, {0, -1, 0}, {100, 360}},
      {"left edge", {0.0f, 0.5f}, {}, {}, {0, 200}},
  };
  for (const PivotCase& c : cases) {
    SCOPED_TRACE(c.name);
    SmallScreen screen;
    screen.camera.setLocalPosition(c.cameraAt);
    screen.camera.get<Camera>()->pivot = c.pivot;
    WorldView view = *worldView(screen.runtime);
    ScreenPoint at = view.toScreen(c.world);
    EXPECT_FLOAT_EQ(at.x, c.expected.x);
    EXPECT_FLOAT_EQ(at.y, c.expected.y);
    Vec2 back = view.toWorld(at);
    EXPECT_NEAR(back.x, c.world.x, 1e-5);
    EXPECT_NEAR(back.y, c.world.y, 1e-5);
  }
}

}  // namespace
}  // namespace engine
