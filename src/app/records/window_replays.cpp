/*
 * Passes the window's frames to the game until a replay is asked for, then to that replay until it
 * is left. A request only fills pending_; the next drive call builds and starts the replay, and
 * later calls advance it. backTo_ tells the two kinds of replay apart: it holds the scene to
 * return to, or is empty when the replay is the whole run, in which case leaving or a refusal
 * quits the application.
 */
#include "app/records/window_replays.h"

#include <fmt/format.h>

#include "engine/runtime.h"
#include "menus/match_history.h"

namespace records {

namespace {

constexpr const char* kRefusedNotice = "THAT MATCH CANNOT BE REPLAYED";

}  // namespace

WindowReplays::WindowReplays(engine::Runtime& runtime) : runtime_(runtime) {
  registerReplayScene(runtime);
  runtime_.driveFramesWith(this);
  runtime_.application().setRecordPlayer(
      [this](engine::RecordId record) { playOverTheGame(record); });
}

WindowReplays::~WindowReplays() {
  replay_.reset();
  // Cleared only while this is still the driver, so that another one set since then stays in
  // place.
  if (runtime_.frameDriver() == this) runtime_.driveFramesWith(nullptr);
  runtime_.application().setRecordPlayer({});
}

void WindowReplays::playAsTheRun(engine::Record record, int speed) {
  backTo_.reset();
  pending_ = Pending{std::move(record), 0, speed};
}

void WindowReplays::playOverTheGame(engine::RecordId id) {
  // Ignored while a replay is up; a request still pending is replaced by the newer one.
  if (replay_) return;
  backTo_ = runtime_.sceneName();
  fromHistory_ = runtime_.findComponent<MatchHistory>() != nullptr;
  pending_ = Pending{std::nullopt, id, 1};
}

void WindowReplays::drive(double realSeconds) {
  if (pending_) {
    startPending();
    return;
  }
  if (!replay_) {
    runtime_.frame(realSeconds);
    return;
  }
  replay_->drive(realSeconds);
  if (replay_->left()) close();
}

bool WindowReplays::playing() const { return pending_ || (replay_ && replay_->playing()); }

void WindowReplays::startPending() {
  Pending pending = std::move(*pending_);
  pending_.reset();
  if (!pending.record) pending.record = runtime_.records().load(pending.id);
  if (!pending.record) {
    refuse(fmt::format("there is no readable record {}", pending.id));
    return;
  }
  // Copied before the record is moved away, for the refusal message below.
  const engine::RecordId id = pending.record->id;
  replay_ = std::make_unique<WindowReplay>(runtime_, std::move(*pending.record), pending.speed);
  if (std::optional<std::string> why = replay_->start()) {
    replay_.reset();
    refuse(fmt::format("record {} cannot be replayed: {}", id, *why));
  }
}

void WindowReplays::close() {
  // Read before the reset, because the replay owns the text.
  if (const std::optional<std::string>& why = replay_->failure()) {
    failure_ = fmt::format("record {} cannot be replayed to its end: {}",
                           replay_->replay().record().id, *why);
  }
  // The replay's destructor loads the empty replay scene and restores the run's set-up, so it must
  // finish before the scene to go back to is loaded; afterwards it would replace that scene.
  replay_.reset();
  if (backTo_) {
    runtime_.loadSceneNow(*backTo_);
    if (fromHistory_) reopenHistory();
  } else {
    runtime_.application().quit();
  }
}

// The history is part of its screen and closed when the screen comes up.
void WindowReplays::reopenHistory() {
  MatchHistory* history = nullptr;
  runtime_.forEachObject([&history](engine::SceneObject& object) {
    if (history == nullptr) history = object.get<MatchHistory>();
  });
  if (history != nullptr) history->OpenHistory();
}

void WindowReplays::refuse(const std::string& why) {
  failure_ = why;
  if (backTo_) {
    runtime_.log().notice("replay: " + why, kRefusedNotice);
  } else {
    runtime_.application().quit();
  }
}

}  // namespace records
