#pragma once

// A game window on an X server of its own: Xvfb started on a free display, the real `farkle`
// started on it, real mouse and keyboard events through xdotool, and screenshots of the window
// through ImageMagick's import. The test that uses it is skipped where these tools are missing.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "backend/child_process.h"
#include "backend/ppm_image.h"
#include "engine/log.h"
#include "engine/render/screen_space.h"
#include "engine/sqlite_settings_store.h"

namespace xvfb {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using child_process::Child;
using engine::ScreenPoint;

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;
inline constexpr const char* kWindowSize = "540x960";
// Long enough for a slow machine to start the game or finish an animation; a guard against
// hanging, not a measure of speed.
inline constexpr auto kPatience = 30s;
inline constexpr auto kPollEvery = 100ms;

inline bool eventually(const std::function<bool()>& condition) {
  auto until = std::chrono::steady_clock::now() + kPatience;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(kPollEvery);
  }
  return true;
}

inline std::string firstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// Xvfb on the first free display, which it names on the descriptor it is given once it listens.
// The descriptor stays open while the server runs: it may write the end of the line later. Its
// screen is as big as the default window unless asked otherwise ("1280x720").
class XServer {
 public:
  explicit XServer(const fs::path& log, const std::string& screen = kWindowSize) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return;
    named_ = ends[0];
    server_ = std::make_unique<Child>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", screen + "x24",
                                 "-nolisten", "tcp"},
        child_process::Options{child_process::environmentWith({}), log, ends[1]});
    close(ends[1]);
    std::string number = readLine();
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    server_.reset();
    if (named_ >= 0) close(named_);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& display() const { return display_; }

 private:
  std::string readLine() {
    std::string line;
    auto waitMs = static_cast<int>(std::chrono::milliseconds(kPatience).count());
    pollfd ready{named_, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, waitMs) == 1 && read(named_, &c, 1) == 1 && c != '\n') line += c;
    return c == '\n' ? line : "";
  }

  int named_ = -1;
  std::unique_ptr<Child> server_;
  std::string display_;
};

// Screenshots and logs go to a fresh folder, kept when the test fails.
struct Session : ::testing::Test {
  fs::path folder;
  std::unique_ptr<XServer> server;
  std::unique_ptr<Child> game;
  std::string window;
  // A fixture may ask for another screen, and give the game more of an environment, before SetUp.
  std::string screenSize = kWindowSize;
  std::map<std::string, std::string> gameEnvironment;

  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"}) {
      if (!child_process::onPath(tool)) GTEST_SKIP() << tool << " is missing";
    }
    std::string pattern = (fs::temp_directory_path() / "farkle-xvfb-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    server = std::make_unique<XServer>(folder / "xvfb.log", screenSize);
    ASSERT_FALSE(server->display().empty()) << "Xvfb did not start: see " << folder / "xvfb.log";
  }

  void TearDown() override {
    game.reset();
    server.reset();
    if (folder.empty()) return;
    if (HasFailure()) {
      std::cout << "screenshots and logs kept in " << folder << '\n'
                << "the game said:\n"
                << std::ifstream(folder / "farkle.log").rdbuf() << '\n';
    } else {
      std::error_code ignored;
      fs::remove_all(folder, ignored);
    }
  }

  child_process::Options tool(const char* output) {
    return {child_process::environmentWith({{"DISPLAY", server->display()}}), folder / output};
  }

  fs::path dataDir() const { return folder / "data"; }

  // A setting the game finds stored when it starts.
  void storeInt(std::string_view key, int value) {
    engine::Log log;
    engine::SqliteSettingsStore::open(dataDir(), log)->setInt(key, value);
  }

  // The game in a window of the default size, its data in the session's folder, silent, its dice
  // drawn from that seed, starting in that scene (the first one where empty); with `options`
  // added to its command line.
  void startGame(const std::string& firstScene, std::uint64_t seed,
                 const std::vector<std::string>& options = {}) {
    std::map<std::string, std::string> variables = gameEnvironment;
    variables.insert({{"DISPLAY", server->display()},
                      {"WAYLAND_DISPLAY", ""},
                      {"SDL_VIDEODRIVER", "x11"},
                      {"SDL_AUDIODRIVER", "dummy"},
                      {"FARKLE_SEED", std::to_string(seed)},
                      {"FARKLE_FIRST_SCENE", firstScene}});
    auto environment = child_process::environmentWith(variables);
    std::vector<std::string> command{FARKLE_BINARY, "--size", kWindowSize, "--data-dir",
                                     dataDir().string()};
    command.insert(command.end(), options.begin(), options.end());
    game = std::make_unique<Child>(command,
                                   child_process::Options{environment, folder / "farkle.log"});
    ASSERT_TRUE(game->started());
    ASSERT_TRUE(eventually([&] { return game->exited() || findWindow(); }));
    ASSERT_FALSE(game->exited()) << "the game ended with status " << *game->exited();
  }

  // The game's window as the server has it now; false while there is none.
  bool findWindow() {
    child_process::run({"xdotool", "search", "--name", "^Farkle$"}, tool("window.txt"));
    window = firstLine(folder / "window.txt");
    return !window.empty();
  }

  void click(engine::ScreenPoint at) {
    auto x = std::to_string(std::lround(at.x));
    auto y = std::to_string(std::lround(at.y));
    ASSERT_EQ(child_process::run({"xdotool", "mousemove", "--window", window, x, y, "click", "1"},
                                 tool("xdotool.log")),
              0);
  }

  // Keys go to the window under the pointer: there is no window manager to give the focus.
  void type(const char* text) {
    ASSERT_EQ(child_process::run({"xdotool", "type", "--delay", "50", text}, tool("xdotool.log")),
              0);
  }
  void key(const char* name) {
    ASSERT_EQ(child_process::run({"xdotool", "key", name}, tool("xdotool.log")), 0);
  }

  // The window as it is now; the last one taken stays in the folder.
  std::optional<ppm::Image> screenshot() {
    fs::path file = folder / "window.ppm";
    if (child_process::run({"import", "-window", window, "-depth", "8", "ppm:" + file.string()},
                           tool("import.log")) != 0) {
      return std::nullopt;
    }
    return ppm::read(file);
  }

  // Takes screenshots until one passes the test.
  bool shows(const std::function<bool(const ppm::Image&)>& test) {
    return eventually([&] {
      std::optional<ppm::Image> image = screenshot();
      return image && image->width == kWidth && image->height == kHeight && test(*image);
    });
  }
};

}  // namespace xvfb
