#include "game/opponent/toturial_hand_controller.h"

#include <algorithm>
#include <optional>

#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/scene_object.h"
#include "engine/tweens.h"
#include "game/match/roll_dice_controller.h"

namespace {

// Speeds in units (or scale steps) per second.
constexpr double kGlideSpeed = 10.0;
constexpr double kPressSpeed = 2.0;
constexpr double kReleaseSpeed = 3.0;
constexpr engine::Vec3 kPressedScale{0.5f, 0.5f, 0.5f};
// A press on time: the glide takes at most this long, so a hand sent early waits first; the
// fingertip goes down over the last moment before the tap and comes up as briefly after it;
// with no further press for a while, it goes home.
constexpr double kLongestGlide = 0.35;
constexpr double kPressDip = 0.07;
constexpr engine::Vec3 kTapScale{0.8f, 0.8f, 1.0f};
constexpr double kLinger = 0.5;
constexpr double kHomeGlide = 0.3;

}  // namespace

void ToturialHandController::describe(engine::Members& members) {
  members.field(MEMBER(StartingScale))
      .field(MEMBER(StartPosition))
      .field(MEMBER(rollDiceController))
      .operation("PushButton_PopUpHand", this, &ToturialHandController::PushButton_PopUpHand)
      .operation("ResetScale", this, &ToturialHandController::ResetScale)
      .operation("ResetPostion", this, &ToturialHandController::ResetPostion)
      .operation("SelfEnableFalse", this, &ToturialHandController::SelfEnableFalse);
}

void ToturialHandController::start() {
  StartPosition = object().position();
  StartingScale = object().localScale();
}

void ToturialHandController::MoveToPushButtonPos(engine::Vec3 Pos) {
  tweenTo(engine::TweenProperty::Position, Pos, kGlideSpeed, "PushButton_PopUpHand");
}

// The tap comes once per press, as the hand goes down.
void ToturialHandController::PushButton_PopUpHand() {
  if (rollDiceController != nullptr) rollDiceController->RollDiceClick_MouseUpFun();
  tweenTo(engine::TweenProperty::Scale, kPressedScale, kPressSpeed, "ResetScale");
}

void ToturialHandController::ResetScale() {
  tweenTo(engine::TweenProperty::Scale, StartingScale, kReleaseSpeed, "SelfEnableFalse");
}

// The way back is separate: a press leaves the hand where it pressed.
void ToturialHandController::ResetPostion() {
  tweenTo(engine::TweenProperty::Position, StartPosition, kGlideSpeed, "SelfEnableFalse");
}

void ToturialHandController::SelfEnableFalse() { object().setActive(false); }

void ToturialHandController::tweenTo(engine::TweenProperty property, engine::Vec3 target,
                                     double speed, const char* whenDone) {
  runtime().tweens().start(object(), {property, target, engine::Timing::speed(speed),
                                      engine::Ease::Linear, this, whenDone});
}

void ToturialHandController::pressAt(const engine::SceneObject& target, double seconds) {
  object().setActive(true);
  startSequence(pressOnTime(worldPointOf(target), seconds, ++pressesAsked_));
}

// A world object's own place, or the world under an object of the user interface.
engine::Vec3 ToturialHandController::worldPointOf(const engine::SceneObject& target) const {
  std::optional<engine::ScreenRect> rect = engine::screenRectOf(runtime(), target);
  std::optional<engine::WorldView> view = engine::worldView(runtime());
  if (!rect || !view) return target.position();
  engine::Vec2 at = view->toWorld(rect->centre());
  return {at.x, at.y, object().position().z};
}

// The hand may still be gliding home when a press is asked for; it sets off once it is there.
engine::Sequence ToturialHandController::pressOnTime(engine::Vec3 point, double seconds,
                                                     int press) {
  const double now = runtime().clock().now();
  const double tapAt = now + std::max(0.0, seconds);
  const double downAt = std::max(now, tapAt - kPressDip);
  const double glideFrom =
      std::clamp(downAt - kLongestGlide, std::clamp(glidingUntil_, now, downAt), downAt);
  co_await engine::wait(glideFrom - now);
  tweenOver(engine::TweenProperty::Position, point, downAt - glideFrom);
  glidingUntil_ = downAt;
  co_await engine::wait(downAt - glideFrom);
  tweenOver(engine::TweenProperty::Scale, kTapScale, tapAt - downAt);
  co_await engine::wait(tapAt - downAt);
  tweenOver(engine::TweenProperty::Scale, StartingScale, kPressDip);
  co_await engine::wait(kPressDip + kLinger);
  if (press != pressesAsked_) co_return;
  tweenOver(engine::TweenProperty::Position, StartPosition, kHomeGlide);
  glidingUntil_ = runtime().clock().now() + kHomeGlide;
  co_await engine::wait(kHomeGlide);
  if (press == pressesAsked_) SelfEnableFalse();
}

void ToturialHandController::tweenOver(engine::TweenProperty property, engine::Vec3 target,
                                       double seconds) {
  runtime().tweens().start(
      object(),
      {property, target, engine::Timing::duration(seconds), engine::Ease::Linear, nullptr, {}});
}
