#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

namespace engine {
class Runtime;
class SettingsStore;
}  // namespace engine

namespace script {

// Readies a runtime for the real game: the app state of a new run, the given settings store,
// and every scene registered. Playing and scripts start the same way.
void prepareGame(engine::Runtime& runtime, std::unique_ptr<engine::SettingsStore> settings);

// Runs a scenario script against the real game, headless: random source seeded with 1, a
// 1080 × 1920 screen, the stored settings in memory or, given a data folder, in the real store
// there. Answers the script's exit code.
int runGameScript(const std::filesystem::path& file,
                  const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                  std::ostream& err);

}  // namespace script
