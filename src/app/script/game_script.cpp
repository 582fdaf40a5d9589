// Scripts run against the real game with the native builds' stores; the browser build has only
// prepareGame, from game_setup.cpp.
#include "app/script/ads_hook.h"
#include "app/script/game_setup.h"
#include "app/script/script_runner.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/sqlite_settings_store.h"

namespace script {

namespace {
constexpr std::uint64_t kScriptSeed = 1;
constexpr int kScriptScreenWidth = 1080;
constexpr int kScriptScreenHeight = 1920;

std::function<Status(const std::filesystem::path&)> screenshotHook(
    engine::Runtime& runtime, const ScreenshotRenderer& screenshots) {
  return [&runtime, screenshots](const std::filesystem::path& file) -> Status {
    std::string error;
    if (screenshots(runtime, file, error)) return Done{};
    return Stop{error};
  };
}

}  // namespace

int runGameScript(const std::filesystem::path& file,
                  const std::optional<std::filesystem::path>& dataDir, std::ostream& out,
                  std::ostream& err, const ScreenshotRenderer& screenshots) {
  engine::Runtime runtime;
  runtime.random().reseed(kScriptSeed);
  runtime.screen() = engine::Screen{kScriptScreenWidth, kScriptScreenHeight};
  std::unique_ptr<engine::SettingsStore> settings =
      dataDir ? engine::SqliteSettingsStore::open(*dataDir, runtime.log())
              : std::make_unique<engine::MemorySettingsStore>();
  // A data folder that could not be used as asked would otherwise leave the script running in
  // memory, or on a fresh file, without a word.
  for (const std::string& line : runtime.log().lines()) err << line << '\n';
  prepareGame(runtime, std::move(settings));
  ScriptRunner runner(runtime, out, err);
  runner.hooks.ads = adsHook(runtime);
  if (screenshots) runner.hooks.screenshot = screenshotHook(runtime, screenshots);
  return runner.runFile(file);
}

}  // namespace script
