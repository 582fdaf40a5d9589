#include "app/records/window_replay.h"

#include <fmt/format.h>

#include <algorithm>

#include "ads/ads_call_manager.h"
#include "app/records/match_setup.h"
#include "app/records/replay_result.h"
#include "app/records/rules_fingerprint.h"
#include "engine/runtime.h"
#include "game/match/game_manager.h"
#include "game/state/app_controller.h"
#include "menus/ui_controller.h"

namespace records {

namespace {

// A step to the next turn runs this many frames at most between two of the window's, so that
// the window answers while a long turn goes by.
constexpr int kStepFramesAtOnce = 600;
// A frame's share of the recorded pace that the real time must have paid for before it plays:
// half, so that a pace like the display's plays one frame a display frame.
constexpr double kPaidShare = 0.5;
// A component shown starts in the frame after; one shown as it starts, in the frame after that.
constexpr int kFramesToStart = 3;

constexpr const char* kUnfinished = "THE RECORD STOPS HERE: THE MATCH WAS LEFT UNFINISHED";
constexpr const char* kStoppedShort = "THE REPLAY CANNOT GO ON FROM HERE";

}  // namespace

void registerReplayScene(engine::Runtime& runtime) {
  runtime.registerScene(kReplayScene, [](engine::Runtime&) {});
}

WindowReplay::WindowReplay(engine::Runtime& runtime, engine::Record record, int speed)
    : runtime_(runtime), speed_(speed) {
  replay_.emplace(runtime, std::move(record));
  registerReplayScene(runtime);
}

WindowReplay::~WindowReplay() {
  if (started_) runtime_.loadSceneNow(kReplayScene);
  replay_.reset();
  if (started_) restoreSetup(runSetup_, runtime_);
  AdsCallManager::adsCallInstance = adverts_;
  UI_Controller::isSecondTimeGameRunning = interstitialDue_;
}

std::optional<std::string> WindowReplay::start() {
  runSetup_ = setupOfMatch(runtime_);
  adverts_ = AdsCallManager::adsCallInstance;
  AdsCallManager::adsCallInstance.reset();
  interstitialDue_ = UI_Controller::isSecondTimeGameRunning;
  if (std::optional<std::string> why = replay_->start(currentRulesFingerprint())) return why;
  started_ = true;
  bar_ = scenes::ReplayBar::build(
      runtime_, {[this] { playOrPause(); }, [this](int speed) { chooseSpeed(speed); },
                 [this] { stepToNextTurn(); }, [this] { leave(); }});
  settleSound();
  showState();
  return std::nullopt;
}

void WindowReplay::drive(double realSeconds) {
  if (left_) return;
  if (runtime_.input().takeBack()) {
    leave();
    return;
  }
  if (steppingFrom_) {
    runToNextTurn();
  } else if (playing()) {
    owed_ += realSeconds * speed_;
    while (owed_ >= replay_->nextStep() * kPaidShare) {
      owed_ -= replay_->nextStep();
      if (!playOneFrame()) break;
    }
  } else if (ended_ && runtime_.busy()) {
    // What the end set moving (the game-over dialog) moves on in real time.
    runtime_.frame(realSeconds);
  }
  if (!playing()) letStartsRun();
  showState();
}

// The window draws a frame only once everything it shows has started, which a component shown
// in the frame just run does in the next: a replay that stops (paused, at the next turn, over)
// runs on to the first frame that leaves nothing waiting, else the window would show the
// table as it was before.
void WindowReplay::letStartsRun() {
  for (int i = 0; i < kFramesToStart && runtime_.startsPending() && !left_; ++i) {
    if (ended_) {
      runtime_.frame(engine::Clock::kFrameSeconds);
    } else {
      playOneFrame();
    }
  }
}

bool WindowReplay::playOneFrame() {
  if (std::optional<std::string> why = replay_->deliverDueInputs()) {
    runtime_.log().write(
        fmt::format("replay: record {} stops short: {}", replay_->record().id, *why));
    failure_ = std::move(why);
    end(kStoppedShort);
    return false;
  }
  if (!replay_->inputsLeft() && replay_->record().status == engine::RecordStatus::Open) {
    end(kUnfinished);
    return false;
  }
  if (runtime_.sceneLoadRequested()) {
    runtime_.cancelSceneLoad();
    replay_->endHere();
  }
  if (!replay_->ended()) replay_->playFrame();
  if (replay_->ended()) {
    end(replayResult(replay_->record().setup, replay_->watch().outcome()));
    return false;
  }
  return true;
}

void WindowReplay::runToNextTurn() {
  for (int i = 0; i < kStepFramesAtOnce && steppingFrom_; ++i) {
    if (!playOneFrame()) return;
    if (currentTurn() != *steppingFrom_) {
      steppingFrom_.reset();
      paused_ = true;
      owed_ = 0.0;
      settleSound();
    }
  }
}

void WindowReplay::playOrPause() {
  if (ended_) return;
  paused_ = !paused_ && !steppingFrom_;
  steppingFrom_.reset();
  owed_ = 0.0;
  settleSound();
  showState();
}

void WindowReplay::chooseSpeed(int speed) {
  speed_ = speed;
  settleSound();
  showState();
}

void WindowReplay::stepToNextTurn() {
  if (ended_) return;
  steppingFrom_ = currentTurn();
  paused_ = false;
  settleSound();
  showState();
}

void WindowReplay::end(std::string status) {
  ended_ = true;
  steppingFrom_.reset();
  endLine_ = std::move(status);
  settleSound();
}

// Faster than the match, its clips would pile up on each other.
void WindowReplay::settleSound() { replay_->hearSound(speed_ == 1 && !steppingFrom_); }

void WindowReplay::showState() {
  if (!bar_) return;
  bar_->show({paused_, speed_, ended_, ended_ ? endLine_ : progress()});
}

std::string WindowReplay::progress() const {
  const int round = std::clamp(currentTurn().second + 1, 1, GameManager::kRoundCount);
  const std::string& started = replay_->record().started;
  return fmt::format("REPLAY{}{} · ROUND {} OF {}{}", started.empty() ? "" : " OF ", started, round,
                     GameManager::kRoundCount, paused_ ? " · PAUSED" : "");
}

WindowReplay::Turn WindowReplay::currentTurn() {
  const GameManager* match = GameManager::GM_INSTANCE.get();
  if (match == nullptr) return {-1, -1};
  return {static_cast<int>(AppController::Player_Turn), match->roundCounter};
}

}  // namespace records
