// The game killed at random moments while matches settle: at every restart the stored wallet
// is exactly what it was before or after one whole movement, never between, and the settings
// file is sound. Kills run in parallel, each game on a data folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.h"
#include "engine/settings_files.h"
#include "engine/sqlite_settings_store.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using settings_files::TempDir;

#if defined(__SANITIZE_ADDRESS__)
#define FARKLE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FARKLE_SANITIZED 1
#endif
#endif

// A sanitized game starts several times slower; its pass looks for memory faults in the killed
// games, which a quarter of the kills find as well as all of them.
#ifdef FARKLE_SANITIZED
constexpr int kKills = 50;
#else
constexpr int kKills = 200;
#endif
constexpr unsigned kMostWorkers = 4;
// After the write a kill waits for, it strikes within this many microseconds: in the middle of
// the next write as often as between two.
constexpr int kLongestDelay = 3000;
constexpr std::uintmax_t kLogHeader = 32;
constexpr std::uintmax_t kFrameHeader = 24;
constexpr std::uintmax_t kPageSize = 4096;
constexpr std::uint32_t kSeed = 20261225;

// The balances the movements change, as the game reads them (absent keys at their defaults).
struct Wallet {
  int chips = 500;
  int powerChips = 10;
  int player1 = 1000;
  int player2 = 1000;
  bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& w) {
  return out << "{" << w.chips << ", " << w.powerChips << ", " << w.player1 << ", " << w.player2
             << "}";
}

Wallet readWallet(const engine::SettingsStore& store) {
  return {store.getInt("ChipsValueSignleMode_Key", 500),
          store.getInt("PowerChipsValueSignlePlayerMode_Key", 10),
          store.getInt("ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER", 1000),
          store.getInt("ChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER", 1000)};
}

struct Movement {
  std::string lines;  // the script that ends in the movement
  Wallet change;
};

std::string turn(const char* dice) {
  return std::string("dice ") + dice +
         "\ntap FarkleDustBinController\nwait 2\ntap Die0\ntap Die1\ntap Die2\n"
         "press GameManager.CollectScoreBtn\nsettle\n";
}

std::string repeated(const std::string& lines, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += lines;
  return all;
}

// Ones bank 1000, fives 500; a re-roll in the first turn costs a power chip.
const std::string kOnes = "0 0 0 1 2 3";
const std::string kFives = "4 4 4 1 2 3";

// From the second match of a run on, a match opens with an interstitial, and the game stands
// still under it until it is closed.
const std::string kLoadMatch = "load GAMEPLAY\nwait 0.5\nads close\n";

std::vector<Movement> movements() {
  const std::string singlePlayerMatch =
      "set gamePlayMode SINGLE_PLAYER\nset CurrrtBetValue 5\nset CurrentGoalValue 3000\n"
      "set CurrentPrizeValue 20\nset CurrentPrizePowerValue2 1\n"
      "set powerChipsSerive PowerChips_SerivceOnn\n" +
      kLoadMatch +
      "dice 0 0 0 1 2 3\ntap FarkleDustBinController\nsettle\ntap Die0\ntap Die1\ntap Die2\n"
      "dice 0 4 1 2 2 3\npress GameManager.Re_RollDiceBtn\n";
  const std::string finishFirstTurn =
      "settle\ntap Die0\ntap Die1\npress GameManager.CollectScoreBtn\nsettle\n";
  const std::string twoPlayerMatch =
      "set gamePlayMode MULTI_PLAYER\nset CurrrtBetValue 500\nset powerChipsSerive "
      "PowerChips_ServiceOFF\ndraw 0\n" +
      kLoadMatch + repeated(turn(kOnes.c_str()) + turn(kFives.c_str()), 10);
  // Ten turns of 1000 miss a goal of 30000: the stake of 7 is lost.
  const std::string singlePlayerLoss =
      "set gamePlayMode SINGLE_PLAYER\nset CurrrtBetValue 7\nset CurrentGoalValue 30000\n"
      "set powerChipsSerive PowerChips_ServiceOFF\n" +
      kLoadMatch + repeated(turn(kOnes.c_str()), 10);
  const std::string surrender = "set gamePlayMode SINGLE_PLAYER\nset CurrrtBetValue 5\n" +
                                kLoadMatch + "press AskToSurrender\npress SurrenderGame\nsettle\n";
  const std::string chipsVideo =
      "set gamePlayMode SINGLE_PLAYER\nload SinglePlayerBet\nwait 4\n"
      "press DialogeOpenFun:INAppDialoge\npress ShopChips_DialogeSelection\npress "
      "WatchedVedioChips\n"
      "wait 5.1\n";
  const std::string powerVideo =
      "press CloseEarnedDbPopDbShowCoinsEffect\nwait 1\npress DialogeOpenFun:INAppDialoge\n"
      "press ShopPowerChips_DialogeSelection\npress WatchedVedioPowerDice\nwait 5.1\n"
      "press CloseEarnedDbPopDbShowCoinsEffect\n";
  return {
      {singlePlayerMatch, {0, -1, 0, 0}},
      {finishFirstTurn + repeated(turn(kOnes.c_str()), 9), {20, 1, 0, 0}},
      {twoPlayerMatch, {0, 0, 1000, -500}},
      {singlePlayerLoss, {-7, 0, 0, 0}},
      {surrender, {-5, 0, 0, 0}},
      {chipsVideo, {20, 0, 0, 0}},
      {powerVideo, {0, 3, 0, 0}},
  };
}

constexpr int kRounds = 2;

Wallet after(Wallet wallet, const Wallet& change) {
  wallet.chips += change.chips;
  wallet.powerChips += change.powerChips;
  wallet.player1 += change.player1;
  wallet.player2 += change.player2;
  return wallet;
}

// Every state the wallet passes through, in order.
std::vector<Wallet> walletStates() {
  std::vector<Wallet> states{Wallet{}};
  for (int round = 0; round < kRounds; ++round) {
    for (const Movement& movement : movements()) {
      states.push_back(after(states.back(), movement.change));
    }
  }
  return states;
}

std::string expectWallet(const Wallet& wallet) {
  return "expect pref ChipsValueSignleMode_Key " + std::to_string(wallet.chips) +
         "\nexpect pref PowerChipsValueSignlePlayerMode_Key " + std::to_string(wallet.powerChips) +
         "\nexpect pref ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER " +
         std::to_string(wallet.player1) +
         "\nexpect pref ChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER " +
         std::to_string(wallet.player2) + "\n";
}

// The movements one after the other, each followed by a check of the whole wallet, so that an
// uninterrupted run proves the states the kills are judged by.
std::string settlingScript() {
  Wallet wallet;
  // The ad service starts with the start-up scene and serves every later one. The first write
  // comes after it, so that the kills, timed from there, fall among the movements.
  std::string script =
      "load Splash\nwait 0.2\n"
      "pref int ChipsValueSignleMode_Key 500\npref int PowerChipsValueSignlePlayerMode_Key 10\n"
      "pref int ChipsValueKey_MultiPlayer_KeyPlayer1MULTI_PLAYER 1000\n"
      "pref int ChipsValueKey_MultiPlayer_KeyPlayer2MULTI_PLAYER 1000\n";
  for (int round = 0; round < kRounds; ++round) {
    for (const Movement& movement : movements()) {
      wallet = after(wallet, movement.change);
      script += movement.lines + expectWallet(wallet);
    }
  }
  return script;
}

pid_t startGame(const fs::path& script, const fs::path& dataDir) {
  std::vector<std::string> args = {FARKLE_BINARY, "script", script.string(), "--data-dir",
                                   dataDir.string()};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

std::string integrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    answer = sqlite3_step(check) == SQLITE_ROW
                 ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                 : sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return answer;
}

// What one restart after a kill found; empty when all is well.
std::string checkRestart(const fs::path& dataDir, const std::vector<Wallet>& states,
                         std::vector<int>& landedOn) {
  const fs::path file = dataDir / engine::SqliteSettingsStore::kFileName;
  if (fs::exists(file)) {
    const std::string integrity = integrityOf(file);
    if (integrity != "ok") return "integrity_check: " + integrity;
  }
  engine::Log log;
  const auto store = engine::SqliteSettingsStore::open(dataDir, log);
  if (!log.lines().empty()) return "the restart logged: " + log.lines().front();
  const Wallet found = readWallet(*store);
  const auto state = std::find(states.begin(), states.end(), found);
  if (state == states.end()) return testing::PrintToString(found) + " is between movements";
  ++landedOn[static_cast<std::size_t>(state - states.begin())];
  return {};
}

// Each committed write adds frames to the store's log. A kill is timed by the frames, not by the
// clock, so that a busy machine does not push every kill before the first movement.
std::uintmax_t framesWritten(const fs::path& dataDir) {
  const fs::path log = dataDir / (std::string(engine::SqliteSettingsStore::kFileName) + "-wal");
  std::error_code error;
  const std::uintmax_t size = fs::file_size(log, error);
  if (error || size < kLogHeader) return 0;
  return (size - kLogHeader) / (kFrameHeader + kPageSize);
}

// Waits until the log holds at least `frames` frames, or, with frames beyond any run, until the
// game ends; answers the most frames seen and whether the game is still running.
struct Progress {
  std::uintmax_t frames = 0;
  bool running = true;
};

Progress waitForFrames(const fs::path& dataDir, pid_t game, std::uintmax_t frames, int& status) {
  Progress progress;
  for (;;) {
    progress.frames = std::max(progress.frames, framesWritten(dataDir));
    if (progress.frames >= frames) return progress;
    if (waitpid(game, &status, WNOHANG) == game) {
      progress.running = false;
      return progress;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

struct Tally {
  std::mutex mutex;
  std::vector<std::string> failures;
  std::vector<int> landedOn;
  int kills = 0;
  int finishedFirst = 0;
};

struct KillMoment {
  std::uintmax_t afterFrames;
  int delayMicroseconds;
};

void killRun(const fs::path& script, const fs::path& dataDir, KillMoment moment,
             const std::vector<Wallet>& states, Tally& tally) {
  const pid_t game = startGame(script, dataDir);
  int ended = 0;
  const Progress progress = waitForFrames(dataDir, game, moment.afterFrames, ended);
  if (progress.running) {
    std::this_thread::sleep_for(std::chrono::microseconds(moment.delayMicroseconds));
    kill(game, SIGKILL);
    waitpid(game, &ended, 0);
  }
  std::vector<int> landed(states.size(), 0);
  const std::string problem = checkRestart(dataDir, states, landed);
  const std::lock_guard<std::mutex> lock(tally.mutex);
  ++(WIFSIGNALED(ended) ? tally.kills : tally.finishedFirst);
  for (std::size_t i = 0; i < landed.size(); ++i) tally.landedOn[i] += landed[i];
  if (!problem.empty()) {
    tally.failures.push_back(dataDir.string() + " killed " +
                             std::to_string(moment.delayMicroseconds) + " us after frame " +
                             std::to_string(moment.afterFrames) + ": " + problem);
    return;
  }
  std::error_code error;
  fs::remove_all(dataDir, error);
}

TEST(CrashTest, AKilledGameLeavesTheWalletBeforeOrAfterAWholeMovement) {
  TempDir dir;
  const fs::path script = dir.path() / "settling.scenario";
  std::ofstream(script) << settlingScript();
  const std::vector<Wallet> states = walletStates();

  // One run to the end: the script passes, and the frames its writes leave in the log bound
  // the moments of the kills.
  const fs::path whole = dir.path() / "whole";
  const pid_t game = startGame(script, whole);
  int status = 0;
  const std::uintmax_t allFrames = waitForFrames(whole, game, UINTMAX_MAX, status).frames;
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "farkle script " << script << " --data-dir " << whole << " failed";
  ASSERT_GT(allFrames, 1u);

  Tally tally;
  tally.landedOn.assign(states.size(), 0);
  const unsigned workerCount = std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers);
  std::vector<std::thread> workers;
  for (unsigned worker = 0; worker < workerCount; ++worker) {
    workers.emplace_back([&, worker] {
      std::mt19937 random(kSeed + worker);
      std::uniform_int_distribution<std::uintmax_t> frame(1, allFrames);
      std::uniform_int_distribution<int> delay(0, kLongestDelay);
      for (int run = 0;; ++run) {
        {
          const std::lock_guard<std::mutex> lock(tally.mutex);
          if (tally.kills >= kKills) return;
        }
        const fs::path dataDir =
            dir.path() / ("kill-" + std::to_string(worker) + "-" + std::to_string(run));
        killRun(script, dataDir, {frame(random), delay(random)}, states, tally);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();

  for (const std::string& failure : tally.failures) ADD_FAILURE() << failure;
  std::cout << tally.kills << " kills, " << tally.finishedFirst
            << " runs ended before their kill; restarts found the wallet after movement 0.."
            << states.size() - 1 << ":";
  for (int count : tally.landedOn) std::cout << ' ' << count;
  std::cout << '\n';
  EXPECT_GE(tally.kills, kKills);
}

}  // namespace
