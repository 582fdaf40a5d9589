// The record commands of the real program: a recorded match replays headless as it ended, from
// the data folder and from an exported file; a changed record says it ended otherwise; the
// statistics come out as text and JSON; simulated matches recorded with --record replay as they
// ended; mistakes get one line and a non-zero status.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/log.h"
#include "engine/settings_files.h"
#include "engine/sqlite_record_store.h"
#include "engine/sqlite_settings_store.h"
#include "helpers/shell_run.h"
#include "records/record_fixture.h"

namespace {

namespace fs = std::filesystem;
using settings_files::contains;
using settings_files::TempDir;

using shell_run::Finished;
using shell_run::runFarkle;

// A data folder holding one recorded match, and a second one whose outcome was tampered with.
class RecordCommands : public testing::Test {
 protected:
  RecordCommands() {
    engine::Log log;
    const auto settings = engine::SqliteSettingsStore::open(dir_.path(), log);
    const auto store = engine::SqliteRecordStore::open(dir_.path(), log);
    const engine::Record match = record_fixture::recordedMatch(12, true);
    engine::Record tampered = match;
    tampered.outcome.push_back({"total1", 99999});
    for (const engine::Record* record : {&match, static_cast<const engine::Record*>(&tampered)}) {
      const engine::RecordId id = store->begin(*record);
      for (const engine::RecordedInput& input : record->inputs) store->append(id, input);
      store->close(id, record->status, record->outcome);
    }
  }

  std::string data() const { return " --data-dir " + dir_.path().string(); }

  TempDir dir_;
};

TEST_F(RecordCommands, ReplayAMatchHeadlessAsItEnded) {
  const Finished replayed = runFarkle("replay 1 --headless" + data());
  EXPECT_EQ(replayed.status, 0) << replayed.output;
  EXPECT_TRUE(contains(replayed.output, "round 1, player ")) << replayed.output;
  EXPECT_TRUE(contains(replayed.output, "as the match ended")) << replayed.output;

  const std::string file = (dir_.path() / "match.farkle").string();
  const Finished exported = runFarkle("record export 1 " + file + data());
  EXPECT_EQ(exported.status, 0) << exported.output;
  const Finished fromFile = runFarkle("replay " + file + " --headless");
  EXPECT_EQ(fromFile.status, 0) << fromFile.output;
  EXPECT_EQ(fromFile.output, replayed.output);
}

TEST_F(RecordCommands, SayWhenTheReplayEndedOtherwise) {
  const Finished replayed = runFarkle("replay --last --headless" + data());
  EXPECT_EQ(replayed.status, 1) << replayed.output;
  EXPECT_TRUE(contains(replayed.output, "the match ended otherwise")) << replayed.output;
}

TEST_F(RecordCommands, PrintTheStatistics) {
  const Finished text = runFarkle("stats" + data());
  EXPECT_EQ(text.status, 0) << text.output;
  EXPECT_TRUE(contains(text.output, "VsCOMPUTER: 2 played")) << text.output;
  const Finished json = runFarkle("stats --json" + data());
  EXPECT_EQ(json.status, 0) << json.output;
  EXPECT_TRUE(contains(json.output, "\"mode\": \"VsCOMPUTER\", \"played\": 2")) << json.output;
}

TEST_F(RecordCommands, RefuseMistakesInOneLine) {
  const struct {
    std::string arguments;
    int status;
    const char* says;
  } cases[] = {
      {"replay 9 --headless" + data(), 2, "there is no readable record 9"},
      {"replay nowhere.farkle --headless", 2, "cannot read nowhere.farkle"},
      {"replay 9" + data(), 2, "there is no readable record 9"},
      {"replay 1 --speed 3 --headless" + data(), 2, "write 1, 2 or 4"},
      {"record export x out.farkle" + data(), 2, "bad record id x"},
      {"stats --headless" + data(), 2, "--headless is for replay only"},
      {"simulate 1 --record " + (dir_.path() / "settings.db").string(), 2,
       "cannot record the matches in"},
  };
  for (const auto& c : cases) {
    const Finished finished = runFarkle(c.arguments);
    EXPECT_EQ(finished.status, c.status) << c.arguments << ": " << finished.output;
    EXPECT_TRUE(contains(finished.output, c.says)) << c.arguments << ": " << finished.output;
  }
}

// tools/replay_proof.sh on a small sample: simulated matches of every mode, recorded, replay in
// a process of their own as they ended.
TEST(SimulatedRecords, ReplayAsTheMatchesEnded) {
  TempDir dir;
  const std::string folder = dir.path().string();
  for (const char* mode : {"SINGLE_PLAYER", "MULTI_PLAYER", "VsCOMPUTER"}) {
    const Finished simulated = runFarkle(std::string("simulate 1 --power on --seed 40 --mode ") +
                                         mode + " --record " + folder);
    EXPECT_EQ(simulated.status, 0) << simulated.output;
  }
  for (const char* id : {"1", "2", "3"}) {
    const Finished replayed =
        runFarkle(std::string("replay ") + id + " --headless --data-dir " + folder);
    EXPECT_EQ(replayed.status, 0) << replayed.output;
    EXPECT_TRUE(contains(replayed.output, "as the match ended")) << replayed.output;
  }
}

}  // namespace
