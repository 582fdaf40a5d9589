/*
 * Runs short scenario scripts through the game's script runner and checks what their screenshot
 * command leaves behind. Each test writes its script into a fresh temporary folder, runs it with
 * or without a renderer, then reads the exit status, the error text or the PNG's header.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/script/game_setup.h"
#include "backend/sdl/desktop.h"

namespace {

namespace fs = std::filesystem;

// A scenario script in a folder of its own, run against the real game.
struct Script {
  fs::path folder;
  fs::path file;
  std::ostringstream out;
  std::ostringstream err;

  explicit Script(const std::string& text) {
    std::string pattern = (fs::temp_directory_path() / "farkle-script-shot-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
    file = folder / "match.scenario";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // run() reads it.
    std::ofstream(file) << text;
  }
  ~Script() {
    // Taking an error code keeps a failed cleanup from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;

  int run(const script::ScreenshotRenderer& screenshots) {
    return script::runGameScript(file, std::nullopt, out, err, screenshots);
  }
};

std::uint32_t bigEndianAt(const std::string& bytes, std::size_t at) {
  // Without the unsigned step a byte such as 0x80 could sign-extend and overwrite the higher
  // bytes.
  auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[i])); };
  return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
}

constexpr const char* kMatch =
    "set gamePlayMode SINGLE_PLAYER\n"
    "set CurrentGoalValue 3000\n"
    "load GAMEPLAY\n";

TEST(SdlScriptScreenshot, DrawsTheScriptsFrameNextToTheScriptAtItsScreenSize) {
  Script script(std::string(kMatch) +
                "screen 540 960\nload GAMEPLAY\nscreenshot shots/match.png\n");
  fs::create_directories(script.folder / "shots");
  ASSERT_EQ(script.run(renderScreenshot), 0) << script.err.str();
  std::ifstream png(script.folder / "shots" / "match.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  // Signature 8, chunk length 4 and type 4 put the width at 16 and the height at 20, ending at 24.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
  EXPECT_EQ(bigEndianAt(bytes, 16), 540u);
  EXPECT_EQ(bigEndianAt(bytes, 20), 960u);
}

TEST(SdlScriptScreenshot, AScreenshotThatCannotBeTakenStopsTheScript) {
  Script unwritable(std::string(kMatch) + "screenshot missing-folder/match.png\n");
  EXPECT_EQ(unwritable.run(renderScreenshot), 2);
  EXPECT_NE(unwritable.err.str().find("match.scenario:4: cannot write"), std::string::npos)
      << unwritable.err.str();

  Script headless(std::string(kMatch) + "screenshot match.png\n");
  EXPECT_EQ(headless.run({}), 2);
  EXPECT_NE(headless.err.str().find("not available"), std::string::npos) << headless.err.str();
}

}  // namespace
