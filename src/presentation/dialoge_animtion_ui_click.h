#pragma once

#include "engine/component.h"
#include "engine/math.h"

// Motion for a dialog and its buttons: the dialog's content (child 0) slides in and out, and a
// button swells under the pointer and shrinks back when it leaves.
class DialogeAnimtion_UIClick : public engine::Component {
 public:
  std::string_view typeName() const override { return "DialogeAnimtion_UIClick"; }
  void describe(engine::Members& members) override;

  engine::Vec3 startPosition{};
  engine::Vec3 EndPosition{};
  engine::Vec3 mouseOverScale{1.0f, 1.0f, 1.0f};
  engine::Vec3 mouseRemoveScale{1.0f, 1.0f, 1.0f};

  void MoveToStarPosi();
  void MoveToEndPostion();
  void MouseOverScaleEffect();
  void MouseRemoveScaleEffect();

 private:
  // For an animation event that hides the dialog once it has closed.
  void SelfDeactive();
};
