/*
 * Turns the moves, presses and releases of one pointer into hovers, clicks, slider drags and
 * releases on the world. A press records in gesture_ where it landed and in held_ which widget it
 * hit; the release acts only if it ends on a matching target. Moves in between update the hovered
 * button and drag a held slider. What the pointer hovers and presses is written to the shared
 * focus_, and showPressed works its pressed entry out anew after every step.
 */
#include "backend/sdl/pointer_input.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "backend/sdl/text_editing.h"
#include "backend/sdl/widget_press.h"
#include "engine/input/overlay_press.h"
#include "engine/input/pointer.h"
#include "engine/render/overlay_layout.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace desktop {

namespace {

// A widget without a Button gives null here, so it is never hovered.
engine::SceneObject* buttonOf(engine::SceneObject* widget) {
  return widget != nullptr && widget->get<engine::Button>() != nullptr ? widget : nullptr;
}

// A handler may change the handlers; this moment runs the ones it started with.
void run(const std::vector<std::function<void()>>& handlers) {
  const std::vector<std::function<void()>> copy = handlers;
  for (const auto& handler : copy) {
    if (handler) handler();
  }
}

// The adverts cover the game like a panel without widgets.
engine::UiTarget targetAt(const engine::Runtime& runtime, engine::ScreenPoint at) {
  // Reported as interface without a widget, so the world under an advert gets no release.
  if (engine::overlayPartAt(engine::overlayLayout(runtime), at) != engine::OverlayPart::None) {
    return {true, nullptr};
  }
  return engine::uiTargetAt(runtime, at);
}

}  // namespace

void PointerInput::move(engine::ScreenPoint at) {
  at_ = at;
  hover(buttonOf(targetAt(runtime_, at).widget));
  if (gesture_ == Gesture::OnWidget) drag(at);
  showPressed();
}

// A press begins a new gesture, whatever became of the last one's release.
void PointerInput::down(engine::ScreenPoint at) {
  // Cleared before the move, which would otherwise drag a slider still held from a gesture whose
  // release never came.
  gesture_ = Gesture::None;
  held_.reset();
  move(at);
  // The gesture stays None, so the release that follows does nothing.
  if (engine::pressOverlay(runtime_, at)) return;
  focus_.keyboard.reset();
  engine::UiTarget target = targetAt(runtime_, at);
  // A press on the text input being edited keeps the editing going; one elsewhere ends it.
  if (focus_.editing.get() != target.widget) stopEditing(focus_);
  held_ = target.widget;
  if (target.widget != nullptr) {
    gesture_ = Gesture::OnWidget;
    drag(at);
  } else {
    gesture_ = target.overUi ? Gesture::OnInterface : Gesture::OnWorld;
  }
  showPressed();
}

void PointerInput::up(engine::ScreenPoint at) {
  move(at);
  engine::UiTarget target = targetAt(runtime_, at);
  engine::SceneObject* held = held_.get();
  if (gesture_ == Gesture::OnWidget && held != nullptr && held == target.widget) {
    pressWidget(focus_, *held);
  }
  if (gesture_ == Gesture::OnWorld && !target.overUi) {
    if (engine::SceneObject* object = engine::colliderAt(runtime_, at))
      runtime_.pointerRelease(*object);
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

void PointerInput::hover(engine::SceneObject* button) {
  engine::SceneObject* before = focus_.hovered.get();
  // Moves come here again and again; the enter handlers run only when the button changes.
  if (before == button) return;
  focus_.hovered = button;
  if (before != nullptr) {
    const auto* left = before->get<engine::Button>();
    if (left != nullptr && left->isActiveAndEnabled()) run(left->onPointerExit);
  }
  if (button != nullptr) run(button->get<engine::Button>()->onPointerEnter);
}

// A slider runs from its left edge to its right edge.
void PointerInput::drag(engine::ScreenPoint at) {
  engine::SceneObject* held = held_.get();
  auto* slider = held != nullptr ? held->get<engine::Slider>() : nullptr;
  if (slider == nullptr || !slider->isActiveAndEnabled()) return;
  engine::ScreenRect rect = engine::widgetRect(runtime_, *held);
  if (rect.width <= 0) return;
  // With the slider's left edge at 100 and a width of 200, a pointer at 150 gives 0.25, which on a
  // range of 0 to 10 sets 2.5. A pointer past either end sets that end's value.
  float share = std::clamp((at.x - rect.x) / rect.width, 0.0f, 1.0f);
  slider->setValue(slider->minValue + share * (slider->maxValue - slider->minValue));
}

void PointerInput::showPressed() {
  engine::SceneObject* held = held_.get();
  // Sliding off a held button shows it released, and sliding back shows it pressed again.
  bool pressing = gesture_ == Gesture::OnWidget && held != nullptr && focus_.hovered.get() == held;
  focus_.pressed = pressing ? held : nullptr;
}

}  // namespace desktop
