#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"
#include "engine/tweens.h"

class RollDiceController;

// The pointer hand: it glides to a point, presses there by shrinking and growing back, taps its
// bound die at the start of the press, and hides itself. Whoever shows it again activates it
// before sending it on its way.
//
// The computer shows with it what it is about to tap: `pressAt` brings the fingertip onto a die,
// the cup or a button just in time, presses as the tap comes and taps nothing itself, so the
// computer's own timing stays what it is.
class ToturialHandController : public engine::Component {
 public:
  std::string_view typeName() const override { return "ToturialHandController"; }
  void describe(engine::Members& members) override;
  void start() override;

 private:
  engine::Vec3 StartingScale{1.0f, 1.0f, 1.0f};

 public:
  engine::Vec3 StartPosition{};
  RollDiceController* rollDiceController = nullptr;

  void MoveToPushButtonPos(engine::Vec3 Pos);
  void PushButton_PopUpHand();
  // Shows the hand and presses it on the target (a world object, or one of the user interface
  // wherever the camera's view lies under it) `seconds` from now. Left without a further press
  // for a moment, it goes back to its start and hides.
  void pressAt(const engine::SceneObject& target, double seconds);

 private:
  void ResetScale();
  void ResetPostion();
  void SelfEnableFalse();
  void tweenTo(engine::TweenProperty property, engine::Vec3 target, double speed,
               const char* whenDone);
  engine::Vec3 worldPointOf(const engine::SceneObject& target) const;
  engine::Sequence pressOnTime(engine::Vec3 point, double seconds, int press);
  void tweenOver(engine::TweenProperty property, engine::Vec3 target, double seconds);

  int pressesAsked_ = 0;
  double glidingUntil_ = 0.0;
};
