// A game killed at any moment of a match starts again with the match where it stopped: the
// same dice, rows, scores and wallet once the frames it had run since its last input run again,
// also when the kill fell between the settlement and the end of the record. Giving the match up
// costs the stake once. A kill is the data folder's files as they are at that moment: every
// write is a transaction of its own, so that is all a killed game leaves.
#include "app/records/match_resume.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/records/match_setup.h"
#include "engine/log.h"
#include "engine/setting_writes.h"
#include "engine/settings_files.h"
#include "engine/sqlite_record_store.h"
#include "engine/sqlite_settings_store.h"
#include "engine/ui/button.h"
#include "menus/player_pre_manager.h"
#include "records/record_fixture.h"
#include "scenes/resume_offer_scene.h"

namespace {

namespace fs = std::filesystem;
using settings_files::TempDir;

// What a kill left: the folder's files, the table at that moment and the frames run since the
// last input, which a resumed game runs again to come to the same moment.
struct Kill {
  std::unique_ptr<TempDir> folder = std::make_unique<TempDir>();
  std::string table;
  std::vector<double> framesSinceInput;
};

void copyFolder(const fs::path& from, const fs::path& to) {
  for (const auto& file : fs::directory_iterator(from)) {
    fs::copy_file(file.path(), to / file.path().filename(), fs::copy_options::overwrite_existing);
  }
}

// Stands between the runtime and the recorder and kills the game (copies its folder) before
// every `every`-th input and once when the game-over check has settled the match, before the
// record hears of it.
class Killer final : public engine::InputRecorder {
 public:
  Killer(engine::Runtime& runtime, engine::InputRecorder& recorder, fs::path folder, int every)
      : runtime_(runtime), recorder_(recorder), folder_(std::move(folder)), every_(every) {
    runtime_.recordInputsWith(this);
  }

  std::vector<Kill> kills;

  void sceneLoading(std::string_view name) override {
    frames_.clear();
    recorder_.sceneLoading(name);
  }
  void inputArrives(engine::InputKind kind, const engine::SceneObject* target,
                    std::string value) override {
    if (++inputs_ % every_ == 0) kill();
    frames_.clear();
    recorder_.inputArrives(kind, target, std::move(value));
  }
  void frameRan(double gameSeconds) override {
    frames_.push_back(gameSeconds);
    if (GameManager::IsGameOverFound && !settledKilled_) {
      settledKilled_ = true;
      kill();
    }
    recorder_.frameRan(gameSeconds);
  }

 private:
  void kill() {
    Kill& kill = kills.emplace_back();
    copyFolder(folder_, kill.folder->path());
    kill.table = record_fixture::tableState(runtime_);
    kill.framesSinceInput = frames_;
  }

  engine::Runtime& runtime_;
  engine::InputRecorder& recorder_;
  fs::path folder_;
  int every_;
  int inputs_ = 0;
  bool settledKilled_ = false;
  std::vector<double> frames_;
};

// The game as it starts on a data folder: its stored settings and records, recording.
struct StartedGame {
  engine::Runtime runtime;
  records::MatchRecorder recorder{runtime, {}};
  records::MatchResume resume{runtime, recorder};

  explicit StartedGame(const fs::path& folder) {
    script::prepareGame(runtime, engine::SqliteSettingsStore::open(folder, runtime.log()));
    runtime.useRecords(engine::SqliteRecordStore::open(folder, runtime.log()));
  }

  void answer(const char* button) {
    runtime.loadSceneNow(resume.firstScene("Splash"));
    runtime.find(button)->get<engine::Button>()->press();
  }
};

std::vector<Kill> killedMatch(std::uint64_t seed, int every) {
  TempDir folder;
  engine::Runtime runtime;
  script::prepareGame(runtime, engine::SqliteSettingsStore::open(folder.path(), runtime.log()));
  runtime.useRecords(engine::SqliteRecordStore::open(folder.path(), runtime.log()));
  records::MatchRecorder recorder(runtime, {});
  Killer killer(runtime, recorder, folder.path(), every);
  app::playMatch(runtime, record_fixture::termsOf(seed, true));
  return std::move(killer.kills);
}

// A developer's run kills more matches: FARKLE_KILLED_MATCHES=20.
int killedMatches() {
  constexpr int kInTheSuite = 1;
  const char* asked = std::getenv("FARKLE_KILLED_MATCHES");
  return asked != nullptr ? std::max(1, std::atoi(asked)) : kInTheSuite;
}

constexpr int kKillEvery = 23;

TEST(KilledMatches, ResumeWhereTheyStopped) {
  for (int match = 0; match < killedMatches(); ++match) {
    // The first seed's computer ends the match after player 1's last input, so its settlement
    // is one a kill can cut off from the record.
    const auto seed = static_cast<std::uint64_t>(103 + match);
    for (const Kill& kill : killedMatch(seed, kKillEvery)) {
      StartedGame game(kill.folder->path());
      game.answer("ResumeYes");
      for (double step : kill.framesSinceInput) game.runtime.frame(step);
      EXPECT_EQ(record_fixture::tableState(game.runtime), kill.table) << "seed " << seed;
    }
  }
}

TEST(KilledMatches, GivenUpCostTheStakeOnce) {
  const std::vector<Kill> kills = killedMatch(7, kKillEvery);
  ASSERT_GT(kills.size(), 1u);
  const Kill& kill = kills.front();
  StartedGame game(kill.folder->path());
  const engine::Record record = *game.runtime.records().load(*game.runtime.records().lastOpen());
  game.answer("ResumeNo");
  game.runtime.frame();
  const int chipsBefore =
      engine::intSetting(record.settings, PlayerPreManager::ChipsValueKey_SignleMode, 500);
  EXPECT_EQ(game.runtime.settings().getInt(PlayerPreManager::ChipsValueKey_SignleMode, 500),
            chipsBefore - engine::intSetting(record.setup, "stake"));
  EXPECT_FALSE(game.runtime.records().lastOpen());
  // The next start offers nothing.
  StartedGame next(kill.folder->path());
  EXPECT_EQ(next.resume.firstScene("Splash"), "Splash");
}

}  // namespace
