// The script commands that set the game up: the random source, the dice, the app state, stored
// settings, the screen size and the scene.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/script/arguments.h"
#include "app/script/commands.h"
#include "engine/members.h"
#include "engine/runtime.h"
#include "game/match/dice_draws.h"

namespace script {

namespace {

// Faces are numbered from 0, so the highest one a script can feed is 5.
constexpr int kDieFaces = 6;

LineOutcome seed(ScriptContext& context, Arguments arguments) {
  Result<std::uint64_t> value = wholeArgument<std::uint64_t>(arguments[0]);
  if (!value.ok()) return value.stop();
  context.runtime().random().reseed(value.value());
  return ran();
}

// Stops at the first word that is not a whole number, so callers get either all the values or
// none.
Result<std::vector<int>> wholeNumbers(Arguments words) {
  std::vector<int> values;
  for (const std::string& word : words) {
    Result<int> value = wholeArgument<int>(word);
    if (!value.ok()) return value.stop();
    values.push_back(value.value());
  }
  return values;
}

LineOutcome dice(ScriptContext& context, Arguments arguments) {
  Result<std::vector<int>> faces = wholeNumbers(arguments);
  if (!faces.ok()) return faces.stop();
  // All faces are checked before any is fed, so a line such as `dice 3 6` stops without leaving
  // the 3 queued.
  for (int face : faces.value()) {
    if (face < 0 || face >= kDieFaces) {
      return Stop{fmt::format("a die face is 0..{}, not {}", kDieFaces - 1, face)};
    }
  }
  context.runtime().random().feed(kDieFaceDraw, faces.value());
  return ran();
}

// Unlike `dice`, this checks no range, because the values are fed for any kind of draw and the
// limits are not known here.
LineOutcome draw(ScriptContext& context, Arguments arguments) {
  Result<std::vector<int>> values = wholeNumbers(arguments);
  if (!values.ok()) return values.stop();
  context.runtime().random().feed(engine::kAnyDraw, values.value());
  return ran();
}

LineOutcome setAppState(ScriptContext& context, Arguments arguments) {
  const std::string& name = arguments[0];
  const engine::Field* field = context.world.appState.findField(name);
  if (field == nullptr) return Stop{fmt::format("{} has no value {}", kAppStateName, name)};
  // A field without a write function cannot be set from a script. Testing for it first avoids
  // calling an empty function; a refused value ends in the same message.
  if (!field->write || !field->write(arguments[1])) {
    return Stop{fmt::format("bad value {} for {}.{}", arguments[1], kAppStateName, name)};
  }
  return ran();
}

// The type word decides how the text is converted, so `string` stores 12 as text and `int` stores
// it as a number. Conversion comes before the store is touched, and a bad value leaves the old
// setting in place.
Status writeSetting(engine::SettingsStore& store, std::string_view type, const std::string& key,
                    const std::string& text) {
  if (type == "string") {
    store.setString(key, text);
  } else if (type == "int") {
    Result<int> value = wholeArgument<int>(text);
    if (!value.ok()) return value.stop();
    store.setInt(key, value.value());
  } else if (type == "float") {
    Result<double> value = numberArgument(text);
    if (!value.ok()) return value.stop();
    // Converting a double beyond float's range is undefined in C++, so the check must come before
    // the cast: 3e38 passes, 1e39 is refused.
    if (std::fabs(value.value()) > std::numeric_limits<float>::max()) {
      return Stop{fmt::format("bad float {}: beyond a stored float's range", text)};
    }
    store.setFloat(key, static_cast<float>(value.value()));
  } else {
    return Stop{fmt::format("bad setting type {}: write int, float or string", type)};
  }
  return Done{};
}

LineOutcome pref(ScriptContext& context, Arguments arguments) {
  Status written =
      writeSetting(context.runtime().settings(), arguments[0], arguments[1], arguments[2]);
  if (!written.ok()) return written.stop();
  return ran();
}

// Zero, negative and oversized sides get the message about the range; a word that is not a whole
// number keeps the reason from wholeArgument.
Result<int> pixels(std::string_view word) {
  Result<int> value = wholeArgument<int>(word);
  if (value.ok() && (value.value() <= 0 || value.value() > engine::Screen::kLargestSide)) {
    return Stop{
        fmt::format("bad screen size {}: write 1 to {}", word, engine::Screen::kLargestSide)};
  }
  return value;
}

// Both sides are read before either is written, so a bad height does not leave the screen with
// only its width changed.
LineOutcome screen(ScriptContext& context, Arguments arguments) {
  Result<int> width = pixels(arguments[0]);
  if (!width.ok()) return width.stop();
  Result<int> height = pixels(arguments[1]);
  if (!height.ok()) return height.stop();
  context.runtime().screen().width = width.value();
  context.runtime().screen().height = height.value();
  return ran();
}

LineOutcome load(ScriptContext& context, Arguments arguments) {
  engine::Runtime& runtime = context.runtime();
  // Checked first so that a mistyped name stops the script with a reason and the current scene is
  // left alone.
  if (!runtime.hasScene(arguments[0])) {
    return Stop{fmt::format("there is no scene named {}", arguments[0])};
  }
  runtime.loadSceneNow(arguments[0]);
  // Runs one frame at once, so the next script line meets the scene after its first frame.
  runtime.frame();
  return ran();
}

// Name, fewest and most words, function. `dice` and `draw` need at least one word, so they never
// feed an empty list.
constexpr std::array kCommands{
    LineKind{"seed", 1, 1, seed},         LineKind{"dice", 1, kAnyCount, dice},
    LineKind{"draw", 1, kAnyCount, draw}, LineKind{"set", 2, 2, setAppState},
    LineKind{"pref", 3, 3, pref},         LineKind{"screen", 2, 2, screen},
    LineKind{"load", 1, 1, load},
};

}  // namespace

std::span<const LineKind> stateCommands() { return kCommands; }

}  // namespace script
