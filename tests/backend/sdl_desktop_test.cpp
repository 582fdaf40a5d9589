/*
 * Checks the ways runDesktop refuses to start: no display, an unknown first scene, or a bad seed
 * in the environment. Each test sets the environment through ScopedVariable, or leaves it alone,
 * then runs the desktop with stderr captured and expects status 1 and a message naming the cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "backend/sdl/desktop.h"
#include "engine/runtime.h"

namespace {

// Unsets an environment variable, or sets it to a value, for the test's length.
class ScopedVariable {
 public:
  explicit ScopedVariable(const char* name, const char* value = nullptr) : name_(name) {
    // Copied before the change, since setenv may invalidate what getenv returned. A variable set
    // to nothing is saved as an empty string, distinct from one that was unset.
    if (const char* before = std::getenv(name)) saved_ = before;
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedVariable() {
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Not copied, so the name must outlive this object; string literals do.
  const char* name_;
  std::optional<std::string> saved_;
};

int runCapturingErrors(engine::Runtime& runtime, const DesktopOptions& options,
                       std::string& errors) {
  ::testing::internal::CaptureStderr();
  int status = runDesktop(runtime, options);
  errors = ::testing::internal::GetCapturedStderr();
  return status;
}

TEST(SdlDesktop, WithoutADisplaySaysSoInOneLineAndFails) {
  ScopedVariable display("DISPLAY");
  ScopedVariable wayland("WAYLAND_DISPLAY");
  // Cleared too, because a driver such as "dummy" would open a window without any display.
  ScopedVariable driver("SDL_VIDEODRIVER");
  engine::Runtime runtime;
  runtime.registerScene("Table", [](engine::Runtime&) {});
  std::string errors;
  EXPECT_EQ(runCapturingErrors(runtime, {540, 960, false, "Table"}, errors), 1);
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("cannot open a window"), std::string::npos) << errors;
  EXPECT_TRUE(runtime.sceneName().empty());
}

TEST(SdlDesktop, AnUnknownFirstSceneIsRefusedBeforeAnyWindowOpens) {
  engine::Runtime runtime;
  std::string errors;
  EXPECT_EQ(runCapturingErrors(runtime, {540, 960, false, "Nowhere"}, errors), 1);
  EXPECT_NE(errors.find("Nowhere"), std::string::npos) << errors;
}

// What the environment asks for (see desktop.h) is checked before any window opens.
TEST(SdlDesktop, TheEnvironmentChoosesTheFirstSceneAndTheSeed) {
  engine::Runtime runtime;
  runtime.registerScene("Table", [](engine::Runtime&) {});
  std::string errors;
  {
    // The variable wins over the registered "Table" in the options. The block ends its life, so
    // the next run can fail only over the seed.
    ScopedVariable scene("FARKLE_FIRST_SCENE", "Nowhere");
    EXPECT_EQ(runCapturingErrors(runtime, {540, 960, false, "Table"}, errors), 1);
    EXPECT_NE(errors.find("no scene named Nowhere"), std::string::npos) << errors;
  }
  // Starts with digits, so reading just the leading 12 would wrongly pass.
  ScopedVariable seed("FARKLE_SEED", "12x");
  EXPECT_EQ(runCapturingErrors(runtime, {540, 960, false, "Table"}, errors), 1);
  EXPECT_EQ(errors, "farkle: FARKLE_SEED must be a whole number, not \"12x\"\n");
}

}  // namespace
