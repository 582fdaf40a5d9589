#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Runtime;
class SettingsStore;
}  // namespace engine

namespace script {

// Readies a runtime for the real game: the app state of a new run, the given settings store,
// and every scene registered. Playing and scripts start the same way.
void prepareGame(engine::Runtime& runtime, std::unique_ptr<engine::SettingsStore> settings);

// Draws the runtime's current frame into a PNG file; false with the reason in `error`. The
// desktop backend has one (`renderScreenshot`), which needs no display.
using ScreenshotRenderer = std::function<bool(
    engine::Runtime& runtime, const std::filesystem::path& file, std::string& error)>;

// Runs a scenario script against the real game, headless: random source seeded with 1, a
// 1080 × 1920 screen, the stored settings in memory or, given a data folder, in the real store
// there. `screenshot` lines draw through `screenshots`; without it they cannot run. Answers the
// script's exit code.
int runGameScript(const std::filesystem::path& file,
                  const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                  std::ostream& err, const ScreenshotRenderer& screenshots = {});

}  // namespace script
