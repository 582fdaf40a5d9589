/*
 * Plays the scene from keys by way of the objects named in its KeyboardPlay component. World
 * objects get a pointer release and buttons a press, each only after checking that nothing covers
 * the spot. Objects are looked up anew for each key, so one destroyed or switched off since the
 * scene was built is simply passed over. One further question decides whether a focused widget or
 * the scene gets Space and Enter.
 */
#include "engine/input/keyboard_play.h"

#include <algorithm>
#include <optional>

#include "engine/input/keyboard_focus.h"
#include "engine/input/pointer.h"
#include "engine/render/overlay_layout.h"
#include "engine/render/ui_layout.h"
#include "engine/render/world_view.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace engine {

namespace {

// The object if it lives and is active.
SceneObject* shown(const WeakRef<SceneObject>& ref) {
  SceneObject* object = ref.get();
  return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

std::optional<ScreenPoint> placeOnScreen(const Runtime& runtime, const SceneObject& object) {
  std::optional<WorldView> view = worldView(runtime);
  if (!view) return std::nullopt;
  return view->toScreen(object.position());
}

// Whether a finger at the world object's place would touch the world there, and not a dialog or
// the screen overlay laid over it.
bool openToAFinger(const Runtime& runtime, const SceneObject& object) {
  std::optional<ScreenPoint> at = placeOnScreen(runtime, object);
  // Without a world view there is no screen place that could be covered, so the object counts as
  // open.
  if (!at) return true;
  if (overlayPartAt(overlayLayout(runtime), *at) != OverlayPart::None) return false;
  return !uiTargetAt(runtime, *at).overUi;
}

void releaseIfOpen(Runtime& runtime, SceneObject& object) {
  if (openToAFinger(runtime, object)) runtime.pointerRelease(object);
}

bool isWithin(const SceneObject& object, const SceneObject& outer) {
  // Starts at the object itself, so an object is within itself.
  for (const SceneObject* up = &object; up != nullptr; up = up->parent()) {
    if (up == &outer) return true;
  }
  return false;
}

std::vector<SceneObject*> piecesOnTheTable(const KeyboardPlay& play) {
  std::vector<SceneObject*> pieces;
  for (const WeakRef<SceneObject>& piece : play.pieces) {
    if (SceneObject* object = shown(piece)) pieces.push_back(object);
  }
  // Inactive pieces are already left out, so digits count only those showing: with pieces at x =
  // 3, -1 and 2 and the one at -1 inactive, digit 1 taps the piece at 2. Pieces at the same x keep
  // the order the scene listed them in.
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const auto* a, const auto* b) { return a->position().x < b->position().x; });
  return pieces;
}

// The button the scene binds for a key, pressed as a finger would press it.
void pressIfReachable(Runtime& runtime, WeakRef<SceneObject> KeyboardPlay::*button) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  SceneObject* object = play != nullptr ? shown(play->*button) : nullptr;
  auto* pressable = object != nullptr ? object->get<Button>() : nullptr;
  if (pressable != nullptr && reachableWidget(runtime, *object)) runtime.press(*pressable);
}

}  // namespace

void playFromKeyboard(Runtime& runtime) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  if (play == nullptr) return;
  if (SceneObject* target = shown(play->playTarget)) releaseIfOpen(runtime, *target);
}

void tapPieceFromKeyboard(Runtime& runtime, std::size_t place) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  if (play == nullptr) return;
  std::vector<SceneObject*> pieces = piecesOnTheTable(*play);
  // Digit 6 with four pieces asks for place 5 and does nothing.
  if (place < pieces.size()) releaseIfOpen(runtime, *pieces[place]);
}

void confirmFromKeyboard(Runtime& runtime) {
  pressIfReachable(runtime, &KeyboardPlay::confirmButton);
}

void takeAllFromKeyboard(Runtime& runtime) {
  pressIfReachable(runtime, &KeyboardPlay::takeAllButton);
}

bool keyboardPlayKeepsTheKeys(const Runtime& runtime, const SceneObject& focused) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  if (play == nullptr) return false;
  SceneObject* target = shown(play->playTarget);
  std::optional<ScreenPoint> at =
      target != nullptr ? placeOnScreen(runtime, *target) : std::nullopt;
  // With no active target, or no view to place it in, nothing can lie over it, so the scene keeps
  // the keys.
  if (!at) return true;
  for (const UiElement& element : layoutUi(runtime)) {
    // Both must hold: the element covers the target's point and catches pointers, and the focused
    // widget is that element or sits below it. A button inside a dialog panel over the target gets
    // the keys; a button in a corner, under no such panel, does not.
    if (element.rect.contains(*at) && catchesPointer(*element.object) &&
        isWithin(focused, *element.object)) {
      return false;
    }
  }
  return true;
}

}  // namespace engine
