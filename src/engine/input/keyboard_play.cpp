#include "engine/input/keyboard_play.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace engine {

namespace {

// The object if it lives and is active.
SceneObject* shown(const WeakRef<SceneObject>& ref) {
  SceneObject* object = ref.get();
  return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

std::vector<SceneObject*> piecesOnTheTable(const KeyboardPlay& play) {
  std::vector<SceneObject*> pieces;
  for (const WeakRef<SceneObject>& piece : play.pieces) {
    if (SceneObject* object = shown(piece)) pieces.push_back(object);
  }
  std::stable_sort(pieces.begin(), pieces.end(),
                   [](const auto* a, const auto* b) { return a->position().x < b->position().x; });
  return pieces;
}

}  // namespace

void playFromKeyboard(Runtime& runtime) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  if (play == nullptr) return;
  if (SceneObject* target = shown(play->playTarget)) runtime.pointerRelease(*target);
}

void tapPieceFromKeyboard(Runtime& runtime, std::size_t place) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  if (play == nullptr) return;
  std::vector<SceneObject*> pieces = piecesOnTheTable(*play);
  if (place < pieces.size()) runtime.pointerRelease(*pieces[place]);
}

void confirmFromKeyboard(Runtime& runtime) {
  const auto* play = runtime.findComponent<KeyboardPlay>();
  SceneObject* object = play != nullptr ? shown(play->confirmButton) : nullptr;
  auto* button = object != nullptr ? object->get<Button>() : nullptr;
  if (button != nullptr) button->press();
}

}  // namespace engine
