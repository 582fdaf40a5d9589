/*
 * Schedules the scene change by operation name, so the name given to invoke has to match the one
 * registered in describe.
 */
#include "presentation/splash.h"

#include "engine/runtime.h"

namespace {
constexpr double kSplashSeconds = 0.1;
constexpr const char* kMainMenuScene = "MainMenu";
}  // namespace

void splash::describe(engine::Members& members) {
  members.operation("ToMainMenuScreen", this, &splash::ToMainMenuScreen);
}

void splash::start() { invoke("ToMainMenuScreen", kSplashSeconds); }

void splash::ToMainMenuScreen() { runtime().loadScene(kMainMenuScene); }
