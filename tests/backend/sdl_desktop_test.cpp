#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "backend/sdl/desktop.h"
#include "engine/runtime.h"

namespace {

// Unsets an environment variable for the test's length.
class Unset {
 public:
  explicit Unset(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~Unset() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }
  Unset(const Unset&) = delete;
  Unset& operator=(const Unset&) = delete;

 private:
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
  Unset display("DISPLAY");
  Unset wayland("WAYLAND_DISPLAY");
  Unset driver("SDL_VIDEODRIVER");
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

}  // namespace
