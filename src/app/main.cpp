// The command line: play in a window (the default), run a scenario script headless, simulate
// matches against the computer, play at random to check what must always hold, or replay,
// export and add up the match records.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder_lock.h"
#include "app/odds_command.h"
#include "app/record_commands.h"
#include "app/script/game_setup.h"
#include "app/script/monkey.h"
#include "app/simulate.h"
#include "app/system_opener.h"
#include "engine/sqlite_settings_store.h"

#if FARKLE_HAS_SDL
#include "app/art_warm_up.h"
#include "app/desktop_module.h"
#include "app/odds_table_threads.h"
#include "app/records/match_recorder.h"
#include "app/records/match_resume.h"
#include "app/records/wall_clock_date.h"
#include "app/records/window_replays.h"
#include "engine/memory_settings_store.h"
#include "engine/runtime.h"
#include "engine/sqlite_record_store.h"
#include "scenes/folder_in_use_scene.h"
#include "scenes/scene_catalog.h"
#endif

namespace {

constexpr int kBadCommandLine = 2;
constexpr int kFolderInUse = 1;
constexpr int kSomethingBroken = 1;
constexpr int kCannotReplay = 2;
// The folder of the game's own data in the user's data folder.
constexpr const char* kDataFolderName = "farkle";

// The one line a second copy of the game on the same data folder gives before it leaves.
bool inUseByAnotherCopy(const app::DataFolderLock& lock, const std::filesystem::path& dataDir) {
  if (lock.state() != app::DataFolderLock::State::HeldByAnotherCopy) return false;
  std::cerr << "farkle: another copy of the game is using the data folder " << dataDir.string()
            << "; close it first, or give this one its own with --data-dir\n";
  return true;
}

#if FARKLE_HAS_SDL
DesktopOptions windowOptions(const app::CommandLine& line, std::string firstScene) {
  DesktopOptions options;
  if (line.windowSize) {
    options.width = line.windowSize->width;
    options.height = line.windowSize->height;
  }
  options.fullscreen = line.fullscreen;
  options.firstScene = std::move(firstScene);
  return options;
}

// The window a game plays in: the menus' sounds are made while SDL opens it.
DesktopOptions gameWindowOptions(const app::CommandLine& line, std::string firstScene,
                                 app::ArtWarmUp& warmUp) {
  DesktopOptions options = windowOptions(line, std::move(firstScene));
  options.displayOpened = [&warmUp] { warmUp.start(); };
  return options;
}

// A player who started the game from a desktop menu has no terminal to read the line in: the
// window says it as well, in a run of its own that never touches the store.
int showFolderInUse(const app::CommandLine& line, const std::filesystem::path& dataDir) {
  engine::Runtime runtime;
  scenes::registerFolderInUseScene(runtime, dataDir.string());
  DesktopOptions options = windowOptions(line, scenes::kFolderInUseScene);
  options.messageOnly = true;
  app::openDesktop(runtime, options);
  return kFolderInUse;
}
#endif

int play(const app::CommandLine& line) {
#if FARKLE_HAS_SDL
  app::ArtWarmUp warmUp;
  const app::OddsTableThreads oddsTables;
  const std::optional<std::filesystem::path> dataDir = line.dataDir.empty()
                                                           ? engine::defaultDataDir(kDataFolderName)
                                                           : std::filesystem::path(line.dataDir);
  // Without a home the store would land in whatever folder the game was started from.
  if (!dataDir) {
    std::cerr << "farkle: HOME is not set, so there is no folder for the stored settings; give "
                 "one with --data-dir DIR\n";
    return kBadCommandLine;
  }
  const app::DataFolderLock lock(*dataDir);
  if (inUseByAnotherCopy(lock, *dataDir)) return showFolderInUse(line, *dataDir);
  engine::Runtime runtime;
  runtime.log().echoTo(&std::clog);
  script::prepareGame(runtime, engine::SqliteSettingsStore::open(*dataDir, runtime.log()));
  if (auto records = engine::SqliteRecordStore::open(*dataDir, runtime.log())) {
    runtime.useRecords(std::move(records));
  }
  records::MatchRecorder recorder(runtime, records::localDateAndTime);
  records::MatchResume resume(runtime, recorder);
  const records::WindowReplays replays(runtime);
  runtime.application().setOpener(app::systemOpener(runtime.log()));
  return app::openDesktop(runtime,
                          gameWindowOptions(line, resume.firstScene(scenes::kFirstScene), warmUp));
#else
  constexpr int kNoWindow = 1;
  (void)line;
  std::cerr << "farkle: this build has no window; run a scenario with farkle script FILE\n";
  return kNoWindow;
#endif
}

int runScript(const app::CommandLine& line) {
  std::optional<std::filesystem::path> dataDir;
  std::optional<app::DataFolderLock> lock;
  if (!line.dataDir.empty()) {
    dataDir = line.dataDir;
    lock.emplace(*dataDir);
    if (inUseByAnotherCopy(*lock, *dataDir)) return kFolderInUse;
  }
#if FARKLE_HAS_SDL
  return script::runGameScript(line.scriptFile, dataDir, std::cout, std::cerr, app::drawScreenshot);
#else
  return script::runGameScript(line.scriptFile, dataDir, std::cout, std::cerr);
#endif
}

// The records live in the data folder the game plays with, unless one is given.
std::optional<std::filesystem::path> recordsFolder(const app::CommandLine& line) {
  if (!line.dataDir.empty()) return std::filesystem::path(line.dataDir);
  std::optional<std::filesystem::path> dataDir = engine::defaultDataDir(kDataFolderName);
  if (!dataDir) {
    std::cerr << "farkle: HOME is not set, so there is no data folder with match records; give "
                 "one with --data-dir DIR\n";
  }
  return dataDir;
}

// A replay in the window is a run of its own, on a store in memory: it reads the record and
// writes nothing, so a game playing on the same folder is not disturbed.
int replayInWindow(const app::CommandLine& line, const std::filesystem::path& dataDir,
                   const records::ReplaySource& source) {
#if FARKLE_HAS_SDL
  std::optional<engine::Record> record = records::loadRecord(dataDir, source, std::cerr);
  if (!record) return kCannotReplay;
  app::ArtWarmUp warmUp;
  engine::Runtime runtime;
  runtime.log().echoTo(&std::clog);
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  records::WindowReplays replays(runtime);
  replays.playAsTheRun(std::move(*record), static_cast<int>(line.replaySpeed));
  const int status =
      app::openDesktop(runtime, gameWindowOptions(line, records::kReplayScene, warmUp));
  if (status != 0) return status;
  if (replays.failure()) {
    std::cerr << "farkle: " << *replays.failure() << '\n';
    return kCannotReplay;
  }
  return 0;
#else
  (void)line;
  (void)dataDir;
  (void)source;
  std::cerr << "farkle: this build has no window; give --headless to print the replay\n";
  return kBadCommandLine;
#endif
}

int runRecords(const app::CommandLine& line) {
  const std::optional<std::filesystem::path> dataDir = recordsFolder(line);
  if (!dataDir) return kBadCommandLine;
  if (line.mode == app::Mode::Stats) {
    return records::printStatistics(*dataDir, line.json, std::cout, std::cerr);
  }
  const std::optional<long long> id = app::recordId(line.record);
  if (line.mode == app::Mode::RecordExport) {
    return records::exportRecord(*dataDir, *id, line.exportFile, std::cout, std::cerr);
  }
  records::ReplaySource source;
  source.id = id;
  if (!id && !line.record.empty()) source.file = line.record;
  if (!line.headless) return replayInWindow(line, *dataDir, source);
  return records::replayHeadless(*dataDir, source, std::cout, std::cerr);
}

// Random play stops at the first thing it finds broken, naming the seed and action that replay it.
int runMonkey(const app::CommandLine& line) {
  const script::MonkeyRun run = script::playMonkey(line.seed, line.monkeyActions);
  if (run.failure) {
    std::cout << "seed " << run.failure->seed << ", action " << run.failure->action << ": "
              << run.failure->broken << '\n';
    return kSomethingBroken;
  }
  std::cout << line.monkeyActions << " actions from seed " << line.seed << ", nothing broken\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  app::ParsedCommandLine parsed = app::parseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "farkle: " << parsed.error << '\n';
    return kBadCommandLine;
  }
  const app::CommandLine& line = parsed.commandLine;
  switch (line.mode) {
    case app::Mode::Help:
      std::cout << parsed.help;
      return 0;
    case app::Mode::Version:
      std::cout << "farkle " << FARKLE_VERSION << '\n';
      return 0;
    case app::Mode::Script:
      return runScript(line);
    case app::Mode::Simulate:
      return app::runSimulation(line.simulation, std::cout, std::cerr);
    case app::Mode::Monkey:
      return runMonkey(line);
    case app::Mode::Odds:
      return app::runOdds(line.odds, std::cout, std::cerr);
    case app::Mode::Replay:
    case app::Mode::RecordExport:
    case app::Mode::Stats:
      return runRecords(line);
    case app::Mode::Play:
      break;
  }
  return play(line);
}
