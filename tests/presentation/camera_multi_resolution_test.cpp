/*
 * Checks how a scene is fitted to the shape of the screen: the ratio of width to height, rounded
 * to hundredths, picks a canvas weight and a camera size from one table for the menus and another
 * for the match. start() builds and runs a small scene with the two switches of the fitting set,
 * and expectFit() compares the result with a table row. The sleep setting and the logged ratio are
 * checked along the way.
 */
#include "presentation/camera_multi_resolution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/runtime.h"

namespace {

// What the scene set up before the fitting, so an unchanged value is plain to see.
constexpr float kSceneWeight = 0.25f;
constexpr float kSceneSize = 5.0f;

// What one table does to the scene: the canvas weight and camera size, each where it changes.
struct Fit {
  // An empty value means that the table leaves the scene's own setting alone.
  std::optional<float> weight;
  std::optional<float> size;
};
constexpr Fit kNothing{};
// Weight 0 fits the canvas to the screen's width, weight 1 to its height.
constexpr Fit kWidth{0.0f, std::nullopt};
constexpr Fit kHeight{1.0f, std::nullopt};

struct ScreenCase {
  int width;
  int height;
  const char* logged;
  Fit menu;
  Fit match;
};

// Neighbouring ratios can differ: at 0.46 the menus set the camera to 7.1 and at 0.45 they change
// nothing, while the match uses 7.6 for both.
const ScreenCase kScreens[] = {
    {1080, 1920, "0.56", kNothing, kNothing},
    {1080, 2160, "0.5", kWidth, {0.0f, 7.2f}},
    {1080, 2340, "0.46", {0.0f, 7.1f}, {0.0f, 7.6f}},
    {1080, 2400, "0.45", kNothing, {0.0f, 7.6f}},
    {1440, 2960, "0.49", kNothing, {0.0f, 7.6f}},
    {1080, 2250, "0.48", {0.0f, 7.1f}, {0.0f, 7.6f}},
    {1080, 2298, "0.47", {0.0f, 7.1f}, {0.0f, 7.6f}},
    {1200, 1920, "0.62", {1.0f, 7.1f}, {1.0f, 7.1f}},  // 62.5 rounds to the even 62
    {1080, 1714, "0.63", kHeight, kHeight},
    {480, 800, "0.6", kHeight, kHeight},
    {1536, 2048, "0.75", kHeight, kHeight},
    {1920, 1080, "1.78", kNothing, kNothing},  // landscape
};

class CameraMultiResolutionTest : public ::testing::Test {
 protected:
  // Starts a scene whose fitting serves the menus, the match, or both, on a screen of that size.
  CameraMultiResolution& start(int width, int height, bool menu, bool match,
                               bool canvasBound = true) {
    runtime.screen().width = width;
    runtime.screen().height = height;
    // Starts from the opposite of what the menus alone or the match alone must leave, so a fitting
    // that did not touch it would fail.
    runtime.screen().sleepTimeout =
        menu ? engine::SleepTimeout::Never : engine::SleepTimeout::System;
    // Copies the arguments, as the runtime may hold this function after start() has returned. Each
    // load sets the fixture's pointers anew, so they refer to the latest scene.
    runtime.registerScene("Scene", [=, this](engine::Runtime& r) {
      engine::SceneObject& canvas = r.createObject("Canvas");
      scaler = &canvas.add<engine::CanvasScaler>();
      scaler->matchWidthOrHeight = kSceneWeight;
      camera = &r.createObject("Main Camera").add<engine::Camera>();
      camera->orthographicSize = kSceneSize;
      fitting = &r.createObject("ScreenFit").add<CameraMultiResolution>();
      // The fixture keeps its own pointer to the scaler even when the fitting gets none, to check
      // that the weight stayed.
      fitting->canvas1 = canvasBound ? scaler : nullptr;
      fitting->gmPlayCamera = camera;
      fitting->IsMainScreen = menu;
      fitting->IsGamePlayScreen = match;
    });
    runtime.loadSceneNow("Scene");
    runtime.frame();
    return *fitting;
  }

  // Values a table leaves out are compared with the scene's own 0.25 and 5, so an unwanted change
  // fails too.
  void expectFit(const Fit& fit) {
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, fit.weight.value_or(kSceneWeight));
    EXPECT_FLOAT_EQ(camera->orthographicSize, fit.size.value_or(kSceneSize));
  }

  engine::Runtime runtime;
  engine::CanvasScaler* scaler = nullptr;
  engine::Camera* camera = nullptr;
  CameraMultiResolution* fitting = nullptr;
};

TEST_F(CameraMultiResolutionTest, TheMenusFollowTheMenuTableAndMaySleep) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    start(screen.width, screen.height, true, false);
    expectFit(screen.menu);
    EXPECT_EQ(runtime.screen().sleepTimeout, engine::SleepTimeout::System);
    EXPECT_EQ(runtime.log().lines().back(), screen.logged);
  }
}

TEST_F(CameraMultiResolutionTest, TheMatchFollowsTheMatchTableAndNeverSleeps) {
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
    start(screen.width, screen.height, false, true);
    expectFit(screen.match);
    EXPECT_EQ(runtime.screen().sleepTimeout, engine::SleepTimeout::Never);
    EXPECT_EQ(runtime.log().lines().back(), screen.logged);
  }
}

// At ratio 0.5 the menu table sets the weight alone and the match table adds size 7.2. The sleep
// setting shows the order: the menus leave System, so Never at the end means that the match came
// last.
TEST_F(CameraMultiResolutionTest, BothSwitchesApplyTheMenuTableThenTheMatchTable) {
  start(1080, 2160, true, true);
  expectFit({0.0f, 7.2f});
  EXPECT_EQ(runtime.screen().sleepTimeout, engine::SleepTimeout::Never);
}

TEST_F(CameraMultiResolutionTest, NeitherSwitchOnlyLogsTheRatio) {
  start(1080, 2340, false, false);
  expectFit(kNothing);
  EXPECT_EQ(runtime.screen().sleepTimeout, engine::SleepTimeout::System);
  EXPECT_EQ(runtime.log().lines().back(), "0.46");
}

// A null canvas skips only the weight; the camera size still follows the match table.
TEST_F(CameraMultiResolutionTest, AnUnboundCanvasLeavesTheCameraToBeFitted) {
  start(1080, 2340, false, true, false);
  EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, kSceneWeight);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 7.6f);
}

// 62.5 goes down to 62 and 37.5 goes up to 38, so neither rounding halves up nor cutting them off
// would pass both cases.
TEST(ScreenRatioTest, RoundsHundredthsHalfToEven) {
  struct Case {
    int width;
    int height;
    float ratio;
  };
  const Case cases[] = {
      {1200, 1920, 0.62f},  // 62.5
      {1080, 2880, 0.38f},  // 37.5
      {1080, 2340, 0.46f},
      {1000, 1000, 1.0f},
  };
  for (const Case& c : cases) {
    engine::Screen screen;
    screen.width = c.width;
    screen.height = c.height;
    EXPECT_EQ(CameraMultiResolution::screenRatio(screen), c.ratio) << c.width << " x " << c.height;
  }
}

}  // namespace
