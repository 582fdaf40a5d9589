#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/tweens.h"

class RollDiceController;

// The pointer hand: it glides to a point, presses there by shrinking and growing back, taps its
// bound die at the start of the press, and hides itself. Whoever shows it again activates it
// before sending it on its way; nothing in the match moves it by itself.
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

 private:
  void ResetScale();
  void ResetPostion();
  void SelfEnableFalse();
  void tweenTo(engine::TweenProperty property, engine::Vec3 target, double speed,
               const char* whenDone);
};
