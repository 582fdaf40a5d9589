// Scripts run against the real game with the native builds' stores; the browser build has only
// prepareGame, from game_setup.cpp.
#include "app/records/match_recorder.h"
#include "app/script/ads_hook.h"
#include "app/script/game_setup.h"
#include "app/script/script_runner.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/sqlite_record_store.h"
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

// Scripts record nothing until they ask; then every match is recorded as the window records it,
// under the date the script gave, into the run's record store.
class ScriptRecording {
 public:
  explicit ScriptRecording(engine::Runtime& runtime) : runtime_(runtime) {}

  std::function<Status(const std::string&)> hook() {
    return [this](const std::string& date) -> Status {
      date_ = date;
      if (!recorder_) {
        recorder_ = std::make_unique<records::MatchRecorder>(runtime_, [this] { return date_; });
      }
      return Done{};
    };
  }

 private:
  engine::Runtime& runtime_;
  std::string date_;
  std::unique_ptr<records::MatchRecorder> recorder_;
};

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
  // The folder's records, like its settings, are the ones a second run sees.
  if (dataDir) {
    if (auto records = engine::SqliteRecordStore::open(*dataDir, runtime.log())) {
      runtime.useRecords(std::move(records));
    }
  }
  // A data folder that could not be used as asked would otherwise leave the script running in
  // memory, or on a fresh file, without a word.
  for (const std::string& line : runtime.log().lines()) err << line << '\n';
  prepareGame(runtime, std::move(settings));
  ScriptRunner runner(runtime, out, err);
  runner.hooks.ads = adsHook(runtime);
  if (screenshots) runner.hooks.screenshot = screenshotHook(runtime, screenshots);
  ScriptRecording recording(runtime);
  runner.hooks.record = recording.hook();
  return runner.runFile(file);
}

}  // namespace script
