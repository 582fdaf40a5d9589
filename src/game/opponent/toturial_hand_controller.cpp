#include "game/opponent/toturial_hand_controller.h"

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
