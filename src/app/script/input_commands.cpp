// The script commands that act as a player would: tap, press, slide, type and keys.
#include <array>

#include "app/script/arguments.h"
#include "app/script/commands.h"
#include "engine/input/keyboard_play.h"
#include "engine/input/menu_key.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

namespace script {

namespace {

// The runtime ignores a release over an inactive object or a disabled collider, as a finger
// would find nothing there.
LineOutcome tap(ScriptContext& context, Arguments arguments) {
  Result<engine::SceneObject*> object = objectArgument(context, arguments[0]);
  if (!object.ok()) return object.stop();
  context.runtime().pointerRelease(*object.value());
  return ran();
}

LineOutcome press(ScriptContext& context, Arguments arguments) {
  Result<engine::Button*> button = componentArgument<engine::Button>(context, arguments[0]);
  if (!button.ok()) return button.stop();
  context.runtime().press(*button.value());
  return ran();
}

LineOutcome slide(ScriptContext& context, Arguments arguments) {
  Result<engine::Slider*> slider = componentArgument<engine::Slider>(context, arguments[0]);
  if (!slider.ok()) return slider.stop();
  Result<double> value = numberArgument(arguments[1]);
  if (!value.ok()) return value.stop();
  context.runtime().slide(*slider.value(), static_cast<float>(value.value()));
  return ran();
}

LineOutcome type(ScriptContext& context, Arguments arguments) {
  Result<engine::TextInput*> input = componentArgument<engine::TextInput>(context, arguments[0]);
  if (!input.ok()) return input.stop();
  context.runtime().type(*input.value(), arguments[1]);
  return ran();
}

// The back key goes down in the next frame, as a device reports it; the menu key presses at once
// what it reaches, as the other presses of a script do.
LineOutcome key(ScriptContext& context, Arguments arguments) {
  if (arguments[0] == "back") {
    context.runtime().input().pressBack();
  } else if (arguments[0] == "a") {
    engine::takeAllFromKeyboard(context.runtime());
  } else if (arguments[0] == "menu") {
    engine::pressMenuFromKeyboard(context.runtime());
  } else {
    return Stop{fmt::format("unknown key {}: the keys are back, a and menu", arguments[0])};
  }
  return ran();
}

constexpr std::array kCommands{
    LineKind{"tap", 1, 1, tap},   LineKind{"press", 1, 1, press}, LineKind{"slide", 2, 2, slide},
    LineKind{"type", 2, 2, type}, LineKind{"key", 1, 1, key},
};

}  // namespace

std::span<const LineKind> inputCommands() { return kCommands; }

}  // namespace script
