// Where the game keeps its settings: one copy per data folder, since a second copy would
// overwrite the first one's wallet, and never a folder that depends on where it was started.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/settings_files.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "helpers/shell_run.h"
#include "presentation/closing_notice.h"
#include "scenes/folder_in_use_scene.h"

namespace {

namespace fs = std::filesystem;
using settings_files::contains;
using settings_files::TempDir;

using shell_run::Finished;

// Without a display, as under CI: a window opened here would wait for someone to close it.
Finished runFarkle(const std::string& arguments) {
  return shell_run::run("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                        std::string(FARKLE_BINARY) + " " + arguments);
}

// The lock a running copy of the game holds on its folder.
class RunningCopy {
 public:
  explicit RunningCopy(const fs::path& dataDir)
      : descriptor_(::open((dataDir / "farkle.lock").c_str(), O_RDWR | O_CREAT, 0644)) {
    EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0);
  }
  ~RunningCopy() { ::close(descriptor_); }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

 private:
  int descriptor_;
};

TEST(DataFolder, ASecondCopySaysSoInOneLineAndLeaves) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  const fs::path other = dir.path() / "other";
  fs::create_directories(data);
  const fs::path script = dir.path() / "write.scenario";
  std::ofstream(script) << "pref int Written 1\n";
  const std::string scriptRun = "script " + script.string() + " --data-dir ";

  // A game started without a display says it on its terminal alone; the window test shows what
  // a window says.
  std::vector<std::string> secondCopies = {scriptRun + data.string()};
#if FARKLE_HAS_SDL
  secondCopies.push_back("play --data-dir " + data.string());
#endif
  {
    const RunningCopy running(data);
    for (const std::string& arguments : secondCopies) {
      SCOPED_TRACE(arguments);
      const Finished second = runFarkle(arguments);
      EXPECT_EQ(second.status, 1);
      EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
      EXPECT_TRUE(contains(second.output,
                           "another copy of the game is using the data folder " + data.string()))
          << second.output;
    }
    EXPECT_FALSE(fs::exists(data / "settings.db")) << "the second copy touched the store";
    const Finished elsewhere = runFarkle(scriptRun + other.string());
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.output;
  }
  const Finished afterwards = runFarkle(scriptRun + data.string());
  EXPECT_EQ(afterwards.status, 0) << afterwards.output;
}

// The screen a second copy shows in its window: the folder as it is, markup and all, and three
// ways to close the game.
TEST(DataFolder, ASecondCopysScreenNamesTheFolderAndClosesTheGame) {
  const std::string folder = "/home/<b>zoe</b>/.local/share/farkle";
  struct Closing {
    const char* what;
    std::function<void(engine::Runtime&)> act;
  };
  const Closing closings[] = {
      {"its button",
       [](engine::Runtime& r) { r.find("CloseNotice")->get<engine::Button>()->press(); }},
      {"the back key", [](engine::Runtime& r) { r.input().pressBack(); }},
      {"itself, after a while", [](engine::Runtime& r) { r.frame(ClosingNotice::kSecondsShown); }},
  };
  for (const Closing& closing : closings) {
    SCOPED_TRACE(closing.what);
    engine::Runtime runtime;
    scenes::registerFolderInUseScene(runtime, folder);
    runtime.loadSceneNow(scenes::kFolderInUseScene);
    runtime.frame();
    bool named = false;
    runtime.forEachObject([&](engine::SceneObject& object) {
      const auto* label = object.get<engine::TextLabel>();
      if (label != nullptr && label->text == folder && !label->richText) named = true;
    });
    EXPECT_TRUE(named) << "no label shows the folder exactly";
    runtime.frame(ClosingNotice::kSecondsShown / 2);
    EXPECT_FALSE(runtime.application().quitRequested());
    closing.act(runtime);
    runtime.frame();
    EXPECT_TRUE(runtime.application().quitRequested());
  }
}

TEST(DataFolder, AScriptOnAFolderItCannotUseSaysSo) {
  TempDir dir;
  const fs::path script = dir.path() / "write.scenario";
  std::ofstream(script) << "pref int Written 1\n";
  std::ofstream(dir.path() / "file") << "a file, not a folder";
  const Finished run =
      runFarkle("script " + script.string() + " --data-dir " + (dir.path() / "file/data").string());
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(contains(run.output, "settings are kept in memory for this run")) << run.output;
}

// With no home the store would land below whatever folder the game was started from. A build
// without a window never plays, so it never looks for a home.
#if FARKLE_HAS_SDL
TEST(DataFolder, WithoutAHomeTheGameAsksForOneAndStoresNothing) {
  TempDir dir;
  const Finished run = shell_run::run(
      "cd " + dir.path().string() + " && env -u HOME -u XDG_DATA_HOME " + FARKLE_BINARY + " play");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(contains(run.output, "HOME is not set")) << run.output;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}
#endif

}  // namespace
