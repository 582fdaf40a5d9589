/*
 * Finds which widget Tab goes to next and whether the focused one can still be acted on. Both
 * answers rest on one list, built afresh from the current layout at each call: the widgets a press
 * at their centre would reach, in layout order. Moving writes focus.keyboard; asking for the
 * focused widget leaves the focus alone.
 */
#include "backend/sdl/keyboard_focus.h"

#include <algorithm>
#include <vector>

#include "backend/sdl/advert_overlay.h"
#include "engine/input/pointer.h"
#include "engine/render/ui_layout.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace desktop {

namespace {

// A button that does nothing when pressed (a dialog's backdrop, there only to keep presses from
// what lies under it) is no stop on the way.
bool worthAStop(const engine::SceneObject& object) {
  const auto* button = object.get<engine::Button>();
  return button == nullptr || (button->interactable && !button->onClick.empty());
}

// Where a finger at the widget's centre would land on the widget itself.
bool reachable(const engine::UiElement& widget, const std::vector<engine::UiElement>& elements,
               const AdvertLayout& adverts) {
  engine::ScreenPoint centre = widget.rect.centre();
  if (advertPartAt(adverts, centre) != AdvertPart::None) return false;
  // A widget whose centre lies under another one fails here, even if its edges still show.
  return engine::uiTargetAt(elements, centre).widget == widget.object;
}

std::vector<engine::SceneObject*> focusableWidgets(const engine::Runtime& runtime) {
  std::vector<engine::UiElement> elements = engine::layoutUi(runtime);
  AdvertLayout adverts = advertLayout(runtime);
  std::vector<engine::SceneObject*> widgets;
  for (const engine::UiElement& element : elements) {
    const engine::SceneObject& object = *element.object;
    if (engine::isWidget(object) && worthAStop(object) && reachable(element, elements, adverts)) {
      widgets.push_back(element.object);
    }
  }
  return widgets;
}

}  // namespace

engine::SceneObject* moveKeyboardFocus(const engine::Runtime& runtime, engine::UiFocus& focus,
                                       bool forwards) {
  std::vector<engine::SceneObject*> widgets = focusableWidgets(runtime);
  if (widgets.empty()) {
    focus.keyboard.reset();
    return nullptr;
  }
  // Without keyboard focus the walk starts from the input being typed into; if that is not in the
  // list either, it begins at the first widget going forwards and at the last going backwards.
  engine::SceneObject* from = focus.keyboard ? focus.keyboard.get() : focus.editing.get();
  auto current = std::find(widgets.begin(), widgets.end(), from);
  auto count = static_cast<std::ptrdiff_t>(widgets.size());
  std::ptrdiff_t index = 0;
  if (current != widgets.end()) {
    // Adding count - 1 steps back without going negative: with three widgets, backwards from 0
    // gives (0 + 2) % 3 = 2, and forwards from 2 gives (2 + 1) % 3 = 0.
    index = (current - widgets.begin() + (forwards ? 1 : count - 1)) % count;
  } else if (!forwards) {
    index = count - 1;
  }
  focus.keyboard = widgets[static_cast<std::size_t>(index)];
  return focus.keyboard.get();
}

engine::SceneObject* focusedWidget(const engine::Runtime& runtime, const engine::UiFocus& focus) {
  engine::SceneObject* object = focus.keyboard.get();
  if (object == nullptr) return nullptr;
  std::vector<engine::SceneObject*> widgets = focusableWidgets(runtime);
  // The focus may name a widget that has since been covered or disabled; it then counts as
  // unfocused.
  return std::find(widgets.begin(), widgets.end(), object) != widgets.end() ? object : nullptr;
}

}  // namespace desktop
