/*
 * Turns keyboard actions into releases and presses on scene objects. Each action looks its object
 * up anew, by component type or by name, and does nothing if the search comes back empty, so no
 * pointer is kept between calls.
 */
#include "backend/sdl/keyboard_play.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/ui/button.h"

namespace desktop {

namespace {

constexpr const char* kCupController = "FarkleDustBinController";
constexpr const char* kCollectButton = "CollectPoint";
constexpr std::size_t kDiceCount = 6;

engine::SceneObject* cup(const engine::Runtime& runtime) {
  engine::SceneObject* found = nullptr;
  // The walk is not stopped at a match, so the null check is what keeps the first active one.
  runtime.forEachObject([&](engine::SceneObject& object) {
    if (found == nullptr && object.activeInHierarchy() &&
        object.getByType(kCupController) != nullptr) {
      found = &object;
    }
  });
  return found;
}

bool isDieName(const std::string& name) {
  for (std::size_t i = 0; i < kDiceCount; ++i) {
    if (name == "Die" + std::to_string(i)) return true;
  }
  return false;
}

std::vector<engine::SceneObject*> diceOnTheTable(const engine::Runtime& runtime) {
  std::vector<engine::SceneObject*> dice;
  runtime.forEachObject([&](engine::SceneObject& object) {
    if (object.activeInHierarchy() && isDieName(object.name())) dice.push_back(&object);
  });
  // Places follow the dice's x, not their names: with Die0 at 3 and Die4 at -2, place 0 is Die4.
  // Equal x keeps the order in which the scene was walked.
  std::stable_sort(dice.begin(), dice.end(),
                   [](const auto* a, const auto* b) { return a->position().x < b->position().x; });
  return dice;
}

}  // namespace

void throwFromKeyboard(engine::Runtime& runtime) {
  if (engine::SceneObject* found = cup(runtime)) runtime.pointerRelease(*found);
}

void tapDieFromKeyboard(engine::Runtime& runtime, std::size_t place) {
  std::vector<engine::SceneObject*> dice = diceOnTheTable(runtime);
  // A place beyond the dice now active is ignored.
  if (place < dice.size()) runtime.pointerRelease(*dice[place]);
}

void bankFromKeyboard(engine::Runtime& runtime) {
  engine::SceneObject* object = runtime.find(kCollectButton);
  auto* button = object != nullptr ? object->get<engine::Button>() : nullptr;
  if (button != nullptr) button->press();
}

}  // namespace desktop
