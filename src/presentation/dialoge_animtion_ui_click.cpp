/*
 * Starts the tweens that slide a dialog's content and scale a button. The four motions go through
 * one local helper, which fills a request and hands it to the runtime's tweens, so the methods
 * start a motion and do not wait for its end. The targets are fields that describe registers along
 * with the operations.
 */
#include "presentation/dialoge_animtion_ui_click.h"

#include "engine/runtime.h"
#include "engine/tweens.h"
#include "presentation/dialog_content.h"

namespace {

// A speed rather than a time: the farther the content is from its target, the longer it slides in,
// while the slide out takes half a second over any distance.
constexpr double kSlideInSpeed = 100.0;
constexpr double kSlideOutSeconds = 0.5;
constexpr double kHoverScaleSpeed = 5.0;

void tween(engine::SceneObject& target, engine::TweenProperty property, engine::Vec3 to,
           engine::Timing timing, engine::Ease ease) {
  engine::TweenRequest request;
  request.property = property;
  request.target = to;
  request.timing = timing;
  request.ease = ease;
  target.runtime().tweens().start(target, std::move(request));
}

}  // namespace

void DialogeAnimtion_UIClick::describe(engine::Members& members) {
  members.field(MEMBER(startPosition))
      .field(MEMBER(EndPosition))
      .field(MEMBER(mouseOverScale))
      .field(MEMBER(mouseRemoveScale))
      .operation("MoveToStarPosi", this, &DialogeAnimtion_UIClick::MoveToStarPosi)
      .operation("MoveToEndPostion", this, &DialogeAnimtion_UIClick::MoveToEndPostion)
      .operation("MouseOverScaleEffect", this, &DialogeAnimtion_UIClick::MouseOverScaleEffect)
      .operation("MouseRemoveScaleEffect", this, &DialogeAnimtion_UIClick::MouseRemoveScaleEffect)
      .operation("SelfDeactive", this, &DialogeAnimtion_UIClick::SelfDeactive);
}

void DialogeAnimtion_UIClick::MoveToStarPosi() {
  // An object built without content has nothing to slide, so the call does nothing.
  if (engine::SceneObject* content = dialog_content::of(object())) {
    tween(*content, engine::TweenProperty::Position, startPosition,
          engine::Timing::speed(kSlideInSpeed), engine::Ease::Linear);
  }
}

// The dialog stays active after sliding out; its closing animation decides when it hides.
void DialogeAnimtion_UIClick::MoveToEndPostion() {
  if (engine::SceneObject* content = dialog_content::of(object())) {
    tween(*content, engine::TweenProperty::Position, EndPosition,
          engine::Timing::duration(kSlideOutSeconds), engine::Ease::Linear);
  }
}

// Scales the component's own object, not the content child that the slides move. Both scales
// default to 1, so there is no swelling until mouseOverScale is set.
void DialogeAnimtion_UIClick::MouseOverScaleEffect() {
  tween(object(), engine::TweenProperty::Scale, mouseOverScale,
        engine::Timing::speed(kHoverScaleSpeed), engine::Ease::InOutElastic);
}

void DialogeAnimtion_UIClick::MouseRemoveScaleEffect() {
  tween(object(), engine::TweenProperty::Scale, mouseRemoveScale,
        engine::Timing::speed(kHoverScaleSpeed), engine::Ease::InOutElastic);
}

// Hides the whole dialog with its backdrop, whereas the slides move the content alone.
void DialogeAnimtion_UIClick::SelfDeactive() { object().setActive(false); }
