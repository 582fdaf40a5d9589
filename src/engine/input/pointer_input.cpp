/*
 * Turns one pointer's moves, presses and releases into hovering, clicks, slider values and world
 * releases. A press records where it landed in gesture_ and the widget in held_, and the release
 * acts only if it ends on the same kind of target. Moves in between update the hovered button and
 * drag a held slider. Handlers run along the way and may change the scene, so targets are looked
 * up again after them and the held widget is kept as a weak reference.
 */
#include "engine/input/pointer_input.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/input/overlay_press.h"
#include "engine/input/pointer.h"
#include "engine/input/text_editing.h"
#include "engine/input/widget_press.h"
#include "engine/render/overlay_layout.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace engine {

namespace {

SceneObject* buttonOf(SceneObject* widget) {
  return widget != nullptr && widget->get<Button>() != nullptr ? widget : nullptr;
}

// A handler may change the handlers; this moment runs the ones it started with.
void run(const std::vector<std::function<void()>>& handlers) {
  const std::vector<std::function<void()>> copy = handlers;
  for (const auto& handler : copy) {
    if (handler) handler();
  }
}

// The screen overlay covers the game like a panel without widgets.
UiTarget targetAt(const Runtime& runtime, ScreenPoint at) {
  // The overlay is asked first, so nothing beneath it is hovered or clicked.
  if (overlayPartAt(overlayLayout(runtime), at) != OverlayPart::None) {
    return {true, nullptr};
  }
  return uiTargetAt(runtime, at);
}

}  // namespace

void PointerInput::move(ScreenPoint at) {
  at_ = at;
  hover(buttonOf(targetAt(runtime_, at).widget));
  if (gesture_ == Gesture::OnWidget) drag(at);
  showPressed();
}

// A press begins a new gesture, whatever became of the last one's release.
void PointerInput::down(ScreenPoint at) {
  // Cleared before move, which would otherwise drag the slider of an earlier gesture to the new
  // point.
  gesture_ = Gesture::None;
  held_.reset();
  move(at);
  // The gesture stays None here, so the matching release neither clicks a widget nor reaches the
  // world.
  if (pressOverlay(runtime_, at)) return;
  focus_.keyboard.reset();
  UiTarget target = targetAt(runtime_, at);
  // Pressing the input being edited keeps its focus; pressing anything else, empty world included,
  // ends the typing.
  if (focus_.editing.get() != target.widget) stopEditing(focus_, entry_);
  held_ = target.widget;
  if (target.widget != nullptr) {
    gesture_ = Gesture::OnWidget;
    // A slider jumps to the pressed point at once, without waiting for a move.
    drag(at);
  } else {
    gesture_ = target.overUi ? Gesture::OnInterface : Gesture::OnWorld;
  }
  showPressed();
}

void PointerInput::up(ScreenPoint at) {
  // Brings the slider to its final value and the hover up to date while the gesture still stands.
  move(at);
  UiTarget target = targetAt(runtime_, at);
  SceneObject* held = held_.get();
  // Releasing elsewhere cancels the click, as does the widget's destruction during the hold.
  if (gesture_ == Gesture::OnWidget && held != nullptr && held == target.widget) {
    pressWidget(focus_, entry_, *held);
  }
  if (gesture_ == Gesture::OnWorld && !target.overUi) {
    if (SceneObject* object = colliderAt(runtime_, at)) runtime_.pointerRelease(*object);
  }
  gesture_ = Gesture::None;
  held_.reset();
  showPressed();
}

void PointerInput::leave() {
  at_.reset();
  hover(nullptr);
  showPressed();
}

void PointerInput::refresh() {
  if (gesture_ == Gesture::OnWidget && !held_) gesture_ = Gesture::None;
  if (at_) hover(buttonOf(targetAt(runtime_, *at_).widget));
  showPressed();
}

void PointerInput::hover(SceneObject* button) {
  SceneObject* before = focus_.hovered.get();
  // Moving within one button runs no handlers again. A hovered button that was destroyed reads as
  // null here, so its exit handlers don't run.
  if (before == button) return;
  focus_.hovered = button;
  if (before != nullptr) {
    const auto* left = before->get<Button>();
    if (left != nullptr && left->isActiveAndEnabled()) run(left->onPointerExit);
  }
  if (button != nullptr) run(button->get<Button>()->onPointerEnter);
}

// A slider runs from its left edge to its right edge.
void PointerInput::drag(ScreenPoint at) {
  SceneObject* held = held_.get();
  auto* slider = held != nullptr ? held->get<Slider>() : nullptr;
  if (slider == nullptr || !slider->isActiveAndEnabled()) return;
  ScreenRect rect = widgetRect(runtime_, *held);
  // Guards the division below against a slider that isn't drawn or has no width.
  if (rect.width <= 0) return;
  // With a left edge at 100 and a width of 200, a pointer at 150 gives 0.25, which on a range of 0
  // to 8 sets 2. A pointer at 350 is clamped to 1 and sets 8.
  float share = std::clamp((at.x - rect.x) / rect.width, 0.0f, 1.0f);
  runtime_.slide(*slider, slider->minValue + share * (slider->maxValue - slider->minValue));
}

void PointerInput::showPressed() {
  SceneObject* held = held_.get();
  // Sliding off a held button stops showing it as pressed, and coming back shows it again. A
  // widget without a button is never hovered, so it never shows as pressed.
  bool pressing = gesture_ == Gesture::OnWidget && held != nullptr && focus_.hovered.get() == held;
  focus_.pressed = pressing ? held : nullptr;
}

}  // namespace engine
