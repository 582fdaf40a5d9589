// The stored wallet across runs of the real program: what one run settles, the next one reads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "helpers/shell_run.h"

namespace {

namespace fs = std::filesystem;

// Rounds played by the winning script; wonMatch writes one block of commands for each.
constexpr int kRounds = 10;

using Outcome = shell_run::Finished;

// Gives each test a temporary folder of its own for its scripts and its data, so no run sees
// settings left by another test.
class StoredWalletRuns : public ::testing::Test {
 protected:
  StoredWalletRuns() {
    std::string pattern = (fs::temp_directory_path() / "farkle-wallet-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, which is why the pattern is a writable
    // string and is copied to dir_ only after the call succeeds.
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
  }
  ~StoredWalletRuns() override {
    std::error_code error;
    // The overload with an error code reports failure without throwing, as an exception leaving a
    // destructor would end the test program.
    fs::remove_all(dir_, error);
  }

  // Runs the script headless, keeping the settings in this test's data folder unless told not to.
  Outcome play(const std::string& name, const std::string& text, bool keepSettings = true) {
    fs::path file = dir_ / name;
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before the program reads it.
    std::ofstream(file) << text;
    std::string command = std::string(FARKLE_BINARY) + " script " + file.string();
    if (keepSettings) command += " --data-dir " + (dir_ / "data").string();
    return shell_run::run(command);
  }

  fs::path dir_;
};

// A single-player match won by banking three ones in each of its ten rounds.
std::string wonMatch() {
  std::string script =
      "set gamePlayMode SINGLE_PLAYER\nset CurrrtBetValue 5\nset CurrentGoalValue 3000\n"
      "set CurrentPrizeValue 20\nset CurrentPrizePowerValue2 1\nload GAMEPLAY\n";
  for (int round = 0; round < kRounds; ++round) {
    script +=
        "dice 0 0 0 1 2 3\ntap FarkleDustBinController\nwait 2\ntap Die0\ntap Die1\ntap Die2\n"
        "press GameManager.CollectScoreBtn\nsettle\n";
  }
  return script + "expect active UI_Controller.GameOverDialoge_SP true\n";
}

TEST_F(StoredWalletRuns, WhatAMatchSettledIsThereInTheNextRun) {
  Outcome won = play("won.scenario", wonMatch());
  ASSERT_EQ(won.status, 0) << won.output;

  // A new wallet reads 500 chips and 10 power chips; the won match adds its prizes of 20 and 1,
  // giving 520 and 11. Surrendering with a bet of 20 then brings the chips back to 500.
  Outcome next = play("next.scenario",
                      "expect pref ChipsValueSignleMode_Key 520\n"
                      "expect pref PowerChipsValueSignlePlayerMode_Key 11\n"
                      "expect pref MusicSlider 1\n"
                      "set gamePlayMode SINGLE_PLAYER\nset CurrrtBetValue 20\nload GAMEPLAY\n"
                      "press AskToSurrender\npress SurrenderGame\n"
                      "expect pref ChipsValueSignleMode_Key 500\n");
  EXPECT_EQ(next.status, 0) << next.output;
  // The count covers the four expect lines of the script, so adding or removing one changes this
  // text.
  EXPECT_EQ(next.output, "4 passed, 0 failed\n");

  std::string third = "expect pref ChipsValueSignleMode_Key 500\n";
  Outcome kept = play("third.scenario", third);
  EXPECT_EQ(kept.status, 0) << kept.output;
  // The game also reads 500 when the key is missing, so the failure expected here comes from the
  // key not being stored, not from a different balance.
  Outcome inMemory = play("third.scenario", third, false);
  EXPECT_EQ(inMemory.status, 1) << "a run without the data folder starts with a new purse";
}

}  // namespace
