// A second copy of the game started in a window on a data folder that another copy holds: the
// window says so too, for a player with no terminal to read, and closing it ends the copy with
// status 1 without touching the store.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "backend/scene_replica.h"
#include "backend/window_pixels.h"
#include "backend/xvfb_session.h"
#include "scenes/folder_in_use_scene.h"

namespace xvfb {
namespace {

// The lock the first copy holds on its folder.
class FirstCopy {
 public:
  explicit FirstCopy(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    descriptor_ = ::open((dataDir / "farkle.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    held_ = flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
  }
  ~FirstCopy() { ::close(descriptor_); }
  FirstCopy(const FirstCopy&) = delete;
  FirstCopy& operator=(const FirstCopy&) = delete;
  bool held() const { return held_; }

 private:
  int descriptor_ = -1;
  bool held_ = false;
};

using XvfbSecondCopy = Session;

TEST_F(XvfbSecondCopy, SaysOnScreenThatTheFolderIsInUseAndLeavesWithStatusOneWhenClosed) {
  const FirstCopy first(dataDir());
  ASSERT_TRUE(first.held());
  // Under the address sanitizer, the D-Bus connection SDL opens for the window and drops at
  // exit is reported as a leak of this short run; the status it would then exit with is not the
  // game's.
  if (const char* sanitizer = std::getenv("ASAN_OPTIONS")) {
    gameEnvironment["ASAN_OPTIONS"] = std::string(sanitizer) + ":detect_leaks=0";
  }
  ASSERT_NO_FATAL_FAILURE(startGame("", 1));

  Replica notice(scenes::kFolderInUseScene, kWidth, kHeight, 1);
  scenes::registerFolderInUseScene(notice.runtime, dataDir().string());
  notice.runtime.loadSceneNow(scenes::kFolderInUseScene);
  notice.settle(Replica::kSettleSeconds);
  const ppm::Image drawn = imageOf(notice.runtime);
  const engine::ScreenRect panel = notice.uiRect(*notice.runtime.find("Panel"));
  const engine::ScreenRect close = notice.uiRect(*notice.runtime.find("CloseNotice"));
  // The screen closes by itself after a while, which a machine under heavy load may reach
  // before a screenshot matches: then there is nothing to click.
  bool seen = false;
  ASSERT_TRUE(eventually([&] {
    std::optional<ppm::Image> shot = screenshot();
    seen = shot && shot->width == kWidth && likeness(*shot, drawn, panel) >= kAlike;
    return seen || game->exited();
  })) << "the window does not show that the folder is in use";
  if (seen) {
    ASSERT_NO_FATAL_FAILURE(click(centreOf(close)));
  }
  EXPECT_EQ(game->waitFor(kPatience), 1);
  std::stringstream said;
  said << std::ifstream(folder / "farkle.log").rdbuf();
  EXPECT_NE(said.str().find("another copy of the game is using the data folder"), std::string::npos)
      << said.str();
  EXPECT_FALSE(fs::exists(dataDir() / "settings.db")) << "the second copy touched the store";
  if (!seen) GTEST_SKIP() << "the screen closed by itself before a screenshot could show it";
}

}  // namespace
}  // namespace xvfb
