// A recorded match replays to the very end it had, on a fresh game, also when an earlier build
// recorded it, and a record of other rules, or one that names what the game does not have,
// refuses with its reason.
#include <gtest/gtest.h>

#include <fstream>

#include "app/records/match_tally.h"
#include "app/records/record_file.h"
#include "engine/ui/screen_overlay.h"
#include "records/record_fixture.h"

namespace {

using record_fixture::recordedMatch;

struct Replayed {
  std::optional<std::string> refused;
  bool ended = false;
  std::vector<engine::SettingWrite> outcome;
};

Replayed replay(const engine::Record& record,
                const std::string& rules = records::currentRulesFingerprint()) {
  engine::Runtime runtime;
  script::prepareGame(runtime, std::make_unique<engine::MemorySettingsStore>());
  records::MatchReplay replay(runtime, record);
  Replayed result;
  result.refused = replay.start(rules);
  if (!result.refused) result.refused = replay.playAllInputs();
  if (result.refused) return result;
  result.ended = replay.playOut();
  result.outcome = replay.watch().outcome();
  return result;
}

class ReplaySeeds : public testing::TestWithParam<std::tuple<std::uint64_t, bool>> {};

TEST_P(ReplaySeeds, EndAsTheMatchDid) {
  const auto [seed, powerDice] = GetParam();
  const engine::Record record = recordedMatch(seed, powerDice);
  ASSERT_EQ(record.status, engine::RecordStatus::Finished);
  ASSERT_FALSE(record.inputs.empty());
  const Replayed replayed = replay(record);
  ASSERT_FALSE(replayed.refused) << *replayed.refused;
  EXPECT_TRUE(replayed.ended);
  EXPECT_EQ(record_fixture::describedValues(replayed.outcome),
            record_fixture::describedValues(record.outcome));
}

INSTANTIATE_TEST_SUITE_P(Records, ReplaySeeds,
                         testing::Combine(testing::Values(1, 7, 23, 42), testing::Bool()));

// A full-screen advert over the match's first frames, as the one every match after the first of
// a run asks for when its screen comes up: it holds the game's clock still for half a second of
// the frames' clock.
class OpeningAdvert final : public engine::ScreenOverlay {
 public:
  static constexpr double kSeconds = 0.5;
  std::string_view typeName() const override { return "OpeningAdvert"; }
  engine::OverlayContent content() const override {
    engine::OverlayContent content;
    content.fullScreen = runtime().frameClock().now() < kSeconds;
    return content;
  }
  std::optional<double> nextEventIn() const override {
    const double left = kSeconds - runtime().frameClock().now();
    return left > 0.0 ? std::optional<double>(left) : std::nullopt;
  }
  void closeFullScreen() override {}
  void tapBanner() override {}
};

// Its first frames have no game time, and a replay runs them with no time at all: it must still
// count them as the match's.
TEST(ReplayedMatches, CountTheFramesThatCameUpUnderAnAdvert) {
  engine::Record record;
  {
    record_fixture::RecordingGame game;
    engine::SceneObject& advert = game.runtime.createObject("Advert");
    game.runtime.keepAcrossLoads(advert);
    advert.add<OpeningAdvert>();
    app::playMatch(game.runtime, record_fixture::termsOf(5, true));
    record = *game.runtime.records().load(game.runtime.records().newest(1).at(0).id);
  }
  ASSERT_EQ(record.inputs.at(0).pace.at(0), 0.0);
  const Replayed replayed = replay(record);
  ASSERT_FALSE(replayed.refused) << *replayed.refused;
  EXPECT_EQ(record_fixture::describedValues(replayed.outcome),
            record_fixture::describedValues(record.outcome));
}

// Matches an earlier build recorded, kept as record files: the 28th match of a simulated run
// against the computer with power dice, whose clock began at 4463 s. A build replays each to the
// end it had, or refuses it as played by other rules; one that ends otherwise means that a
// change moved what recorded inputs do with the fingerprint unmoved, and players' records would
// replay into other matches: raise RulesProbe::kMatchEdition, and record the fixture again.
TEST(RecordFixtures, OfAnEarlierBuildReplayAsTheyEndedOrRefuse) {
  for (const char* name : {"vs_computer_28th_of_a_run.farkle"}) {
    std::ifstream in(std::filesystem::path(FARKLE_SOURCE_DIR) / "tests/records/fixtures" / name);
    const records::RecordFileRead read = records::readRecordFile(in);
    ASSERT_TRUE(read.record) << name << ": " << read.error;
    const Replayed replayed = replay(*read.record);
    if (replayed.refused) {
      EXPECT_NE(replayed.refused->find("other rules"), std::string::npos) << *replayed.refused;
      continue;
    }
    EXPECT_TRUE(replayed.ended) << name;
    EXPECT_EQ(record_fixture::describedValues(replayed.outcome),
              record_fixture::describedValues(read.record->outcome))
        << name;
  }
}

TEST(RecordRefusals, SayWhyInOneLine) {
  const engine::Record record = recordedMatch(3, true);
  engine::Record renamed = record;
  renamed.inputs.at(0).target = "NoSuchObject/Anywhere";
  engine::Record badSetup = record;
  badSetup.setup.clear();
  struct Case {
    const char* name;
    engine::Record record;
    std::string rules;
    std::string reason;
  } cases[] = {
      {"other rules", record, "0000000000000000", "played by other rules"},
      {"a lost object", renamed, records::currentRulesFingerprint(),
       "goes to NoSuchObject/Anywhere, which this game does not have"},
      {"no set-up", badSetup, records::currentRulesFingerprint(), "set-up is not one"},
  };
  for (const Case& c : cases) {
    const Replayed replayed = replay(c.record, c.rules);
    ASSERT_TRUE(replayed.refused) << c.name;
    EXPECT_NE(replayed.refused->find(c.reason), std::string::npos) << *replayed.refused;
    EXPECT_EQ(replayed.refused->find('\n'), std::string::npos) << c.name;
  }
}

// Every rule the fingerprint covers moves it, so a record of the old rules refuses under any
// changed one instead of replaying into another match.
TEST(RulesFingerprint, ChangesWithEveryRule) {
  const std::string current = records::rulesFingerprint();
  std::vector<std::pair<std::string, records::RulesProbe>> changed;
  const std::vector<int> numbers = records::RulesProbe::matchNumbers();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    records::RulesProbe probe;
    probe.numbers[i] += 50;
    changed.emplace_back(fmt::format("number {}", i), probe);
  }
  records::RulesProbe edition;
  ++edition.edition;
  changed.emplace_back("edition", edition);
  records::RulesProbe lighting;
  lighting.analyse = [](std::span<const rules::Face> faces) {
    rules::ThrowAnalysis analysis = rules::analyseThrow(faces);
    // Two fives alone light nothing.
    if (faces.size() == 2 && faces[0] == rules::kFaceFive && faces[1] == rules::kFaceFive) {
      analysis = rules::ThrowAnalysis{};
      analysis.isFarkle = true;
    }
    return analysis;
  };
  changed.emplace_back("one throw's lighting", lighting);
  records::RulesProbe scoring;
  scoring.score = [](std::span<const rules::Face> faces) {
    rules::RowScore score = rules::scoreRow(faces);
    if (faces.size() == 6 && faces[0] == faces[5]) score.points += 1;
    return score;
  };
  changed.emplace_back("six of a kind's score", scoring);

  const engine::Record record = recordedMatch(5, false);
  for (const auto& [name, probe] : changed) {
    const std::string other = records::rulesFingerprint(probe);
    EXPECT_NE(other, current) << name;
    const Replayed replayed = replay(record, other);
    ASSERT_TRUE(replayed.refused) << name;
    EXPECT_NE(replayed.refused->find("other rules"), std::string::npos) << name;
  }
}

}  // namespace
