#include "app/records/match_watch.h"

#include <utility>

#include "engine/runtime.h"
#include "game/match/game_manager.h"
#include "menus/ui_controller.h"

namespace records {

void MatchWatch::begin(const engine::Runtime& runtime,
                       std::vector<engine::SettingWrite> settingsAtStart) {
  watching_ = true;
  inTheFrameOfTheLoad_ = runtime.inFrame();
  tally_ = {};
  settingsAtStart_ = std::move(settingsAtStart);
  outcome_.clear();
}

void MatchWatch::resume(std::vector<engine::SettingWrite> settingsAtStart,
                        const MatchTally& tally) {
  watching_ = true;
  inTheFrameOfTheLoad_ = false;
  settingsAtStart_ = std::move(settingsAtStart);
  outcome_.clear();
  tally_ = tally;
}

// A scene loaded in a frame starts in the next one: the frame of the load is not yet the
// match's, and a replay, which loads between frames, does not play it. The frames' clock cannot
// tell that frame: a match that comes up under a full-screen advert runs its first frames with
// the game's clock still, and a replay runs them with no time at all.
MatchWatch::Frame MatchWatch::frameRan(engine::Runtime& runtime) {
  if (!watching_) return Frame::Outside;
  if (std::exchange(inTheFrameOfTheLoad_, false)) return Frame::Outside;
  GameManager* match = GameManager::GM_INSTANCE.get();
  if (match == nullptr) return Frame::Counted;
  tally_.afterFrame(*match);
  if (!GameManager::IsGameOverFound) return Frame::Counted;
  end(runtime, true);
  return Frame::Ended;
}

bool MatchWatch::leaving(engine::Runtime& runtime) {
  if (!watching_) return false;
  end(runtime, false);
  return true;
}

void MatchWatch::end(engine::Runtime& runtime, bool finished) {
  watching_ = false;
  GameManager* match = GameManager::GM_INSTANCE.get();
  const auto* hud = runtime.findComponent<UI_Controller>();
  if (match != nullptr && hud != nullptr) {
    outcome_ = tally_.outcome(*match, *hud, runtime.settings(), settingsAtStart_, finished);
  } else {
    outcome_ = {{outcome_keys::kEnd,
                 std::string(finished ? outcome_keys::kFinished : outcome_keys::kLeft)}};
  }
}

}  // namespace records
