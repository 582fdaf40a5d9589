/*
 * Finds the widgets the keyboard can stop on by laying out the interface afresh on each call, and
 * moves the focus among them. The same reach test, a hit test at the widget's centre, serves Tab,
 * the focused widget and buttons bound to keys. Nothing is cached between calls, so a widget that
 * gets covered or hidden drops out at the next question.
 */
#include "engine/input/keyboard_focus.h"

#include <algorithm>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/render/overlay_layout.h"
#include "engine/render/ui_layout.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace engine {

namespace {

// A button that does nothing when pressed (a dialog's backdrop, there only to keep presses from
// what lies under it) is no stop on the way.
bool worthAStop(const SceneObject& object) {
  const auto* button = object.get<Button>();
  return button == nullptr || (button->pressable() && !button->onClick.empty());
}

// Where a finger at the widget's centre would land on the widget itself.
bool reachable(const UiElement& widget, const std::vector<UiElement>& elements,
               const OverlayLayout& overlay) {
  // The overlay is asked first, since the hit test below knows only the interface's own elements.
  ScreenPoint centre = widget.rect.centre();
  if (overlayPartAt(overlay, centre) != OverlayPart::None) return false;
  return uiTargetAt(elements, centre).widget == widget.object;
}

std::vector<SceneObject*> focusableWidgets(const Runtime& runtime) {
  std::vector<UiElement> elements = layoutUi(runtime);
  OverlayLayout overlay = overlayLayout(runtime);
  std::vector<SceneObject*> widgets;
  for (const UiElement& element : elements) {
    const SceneObject& object = *element.object;
    if (isWidget(object) && worthAStop(object) && reachable(element, elements, overlay)) {
      widgets.push_back(element.object);
    }
  }
  return widgets;
}

}  // namespace

SceneObject* moveKeyboardFocus(const Runtime& runtime, UiFocus& focus, bool forwards) {
  std::vector<SceneObject*> widgets = focusableWidgets(runtime);
  if (widgets.empty()) {
    focus.keyboard.reset();
    return nullptr;
  }
  // With neither focus, this is null and matches no widget, so the way starts at the first one, or
  // at the last when going backwards.
  SceneObject* from = focus.keyboard ? focus.keyboard.get() : focus.editing.get();
  auto current = std::find(widgets.begin(), widgets.end(), from);
  auto count = static_cast<std::ptrdiff_t>(widgets.size());
  std::ptrdiff_t index = 0;
  if (current != widgets.end()) {
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from going
    // negative: from index 0 of 3, (0 + 2) % 3 = 2.
    index = (current - widgets.begin() + (forwards ? 1 : count - 1)) % count;
  } else if (!forwards) {
    index = count - 1;
  }
  focus.keyboard = widgets[static_cast<std::size_t>(index)];
  return focus.keyboard.get();
}

bool reachableWidget(const Runtime& runtime, const SceneObject& widget) {
  std::vector<UiElement> elements = layoutUi(runtime);
  OverlayLayout overlay = overlayLayout(runtime);
  for (const UiElement& element : elements) {
    if (element.object == &widget) return reachable(element, elements, overlay);
  }
  return false;
}

// The stored focus is left alone when its widget can't be reached, so the widget answers again
// once it is uncovered.
SceneObject* focusedWidget(const Runtime& runtime, const UiFocus& focus) {
  SceneObject* object = focus.keyboard.get();
  if (object == nullptr) return nullptr;
  std::vector<SceneObject*> widgets = focusableWidgets(runtime);
  return std::find(widgets.begin(), widgets.end(), object) != widgets.end() ? object : nullptr;
}

}  // namespace engine
