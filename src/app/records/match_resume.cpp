/*
 * Picks up a match whose record is still open when the program starts, and offers it to the player
 * or closes it as a surrender. firstScene loads the record into record_, and the offer's two
 * answers lead through goOn and giveUp to the shared playBack. That replays the stored inputs,
 * then closes the record if they end the match, or hands it to the recorder to be continued.
 * firstScene has to run first, since it fills record_ and the scene to fall back on.
 */
#include "app/records/match_resume.h"

#include <fmt/format.h>

#include "app/records/match_recorder.h"
#include "app/records/match_replay.h"
#include "app/records/match_setup.h"
#include "app/records/match_tally.h"
#include "app/records/rules_fingerprint.h"
#include "engine/runtime.h"
#include "engine/setting_writes.h"
#include "menus/ui_controller.h"
#include "menus/wallet_movement.h"
#include "scenes/resume_offer_scene.h"

namespace records {

namespace {

using outcome_keys::kReason;
using outcome_keys::kRefused;
using outcome_keys::kStake;
constexpr const char* kSettledNotice = "YOUR LAST MATCH COULD NOT GO ON: SETTLED AS A SURRENDER";

// Everything but kFinished reads as given up.
engine::RecordStatus statusAfter(const std::vector<engine::SettingWrite>& outcome) {
  return engine::textSetting(outcome, outcome_keys::kEnd) == outcome_keys::kFinished
             ? engine::RecordStatus::Finished
             : engine::RecordStatus::GivenUp;
}

}  // namespace

MatchResume::MatchResume(engine::Runtime& runtime, MatchRecorder& recorder)
    : runtime_(runtime), recorder_(recorder) {}

std::string MatchResume::firstScene(const std::string& usualFirstScene) {
  // Kept for playBack, which runs later from an answer and goes there when no match is left to
  // surrender.
  usualFirstScene_ = usualFirstScene;
  const std::optional<engine::RecordId> open = runtime_.records().lastOpen();
  if (!open) return usualFirstScene;
  record_ = runtime_.records().load(*open);
  if (!record_) {
    // What is left of a damaged record is its head, when that still reads.
    for (engine::Record& head : runtime_.records().newest(1)) {
      if (head.id == *open) record_ = std::move(head);
    }
    if (!record_) {
      // An otherwise empty record still carries the id that closing it needs.
      record_ = engine::Record{};
      record_->id = *open;
    }
    settleUnplayable("its record is damaged");
    return usualFirstScene;
  }
  // The stored inputs lead to the same match only under the same rules, so other rules are turned
  // away before anything is offered.
  if (record_->rules != currentRulesFingerprint()) {
    settleUnplayable("it was played by other rules, those of an earlier version of the game");
    return usualFirstScene;
  }
  // The callbacks hold this object, so it must outlive the scene registered here.
  runtime_.registerScene(scenes::kResumeOfferScene, [this](engine::Runtime& runtime) {
    scenes::buildResumeOffer(
        runtime, [this] { goOn(); }, [this] { giveUp(); });
  });
  return scenes::kResumeOfferScene;
}

void MatchResume::goOn() { playBack(false); }

void MatchResume::giveUp() { playBack(true); }

// The replay writes its stored values into the runtime's store: what the match left after its
// last recorded input, whatever the game wrote later before it was killed. So a settlement that
// a kill cut off from its record is undone here and comes again as the match goes on.
bool MatchResume::playBack(bool thenSurrender) {
  // A second answer finds record_ already emptied and does nothing.
  if (!record_) return false;
  std::optional<std::string> why;
  {
    // The replay works on *record_, so this block ends its life before record_ is emptied.
    MatchReplay replay(runtime_, *record_);
    why = replay.start(currentRulesFingerprint());
    if (!why) why = replay.playAllInputs();
    if (!why) {
      replay.keepItsSettings();
      // The last stored input may already finish the match, when the game was killed before the
      // record was closed. Then nothing is left to continue.
      if (replay.ended()) {
        runtime_.records().close(record_->id, statusAfter(replay.watch().outcome()),
                                 replay.watch().outcome());
      } else {
        recorder_.continueRecord(*record_, replay.frames(), replay.watch().tally());
      }
    }
  }
  record_.reset();
  if (why) {
    settleUnplayable(*why);
    runtime_.loadSceneNow(usualFirstScene_);
    return false;
  }
  if (thenSurrender) {
    if (auto* hud = runtime_.findComponent<UI_Controller>();
        hud != nullptr && recorder_.recording()) {
      hud->SurrenderGame();
    } else {
      runtime_.loadSceneNow(usualFirstScene_);
    }
  }
  return true;
}

void MatchResume::settleUnplayable(const std::string& why) {
  const int stake = engine::intSetting(record_->setup, kStake);
  // Widened to 64 bits before the sign is turned, so that no stake can overflow.
  WalletMovement().singlePlayerChips(-std::int64_t{stake}).store();
  runtime_.records().close(record_->id, engine::RecordStatus::GivenUp,
                           std::vector<engine::SettingWrite>{
                               {outcome_keys::kEnd, std::string(kRefused)}, {kReason, why}});
  runtime_.log().notice(
      fmt::format("records: the match left unfinished{}{} could not go on: {}; "
                  "it is settled as a surrender, its stake of {} chips paid",
                  record_->started.empty() ? "" : ", begun ", record_->started, why, stake),
      kSettledNotice);
}

}  // namespace records
