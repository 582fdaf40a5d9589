// The script's expectations on one object: its text, whether it is active or pressable, its
// colour, position, size and volume.
#include <array>
#include <cmath>
#include <vector>

#include "app/script/arguments.h"
#include "app/script/commands.h"
#include "app/script/object_lookup.h"
#include "app/script/tokenizer.h"
#include "app/script/value_match.h"
#include "engine/camera.h"
#include "engine/sound_source.h"
#include "engine/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace script {

namespace {

using engine::SceneObject;

// Positions, sizes, colours and volumes are compared more loosely than values.
constexpr double kLooseTolerance = 0.01;

// Puts one blank between numbers, in the order the script line gives them: 1 and 0.5 become "1
// 0.5".
std::string formatNumbers(const std::vector<double>& numbers) {
  std::string text;
  for (double number : numbers) {
    if (!text.empty()) text += ' ';
    text += formatNumber(number);
  }
  return text;
}

// The loop runs over `actual`, so `expected` must hold at least as many numbers. The word counts
// in kExpectations are chosen for that: `position` takes 4 words, an address and three numbers,
// for x, y and z. On a miss the verdict carries all the actual numbers, not just the one that was
// off.
LineOutcome compareNumbers(const std::vector<double>& actual, const std::vector<double>& expected,
                           double tolerance) {
  bool held = true;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    // The limit itself still passes. A NaN among the actual numbers makes the comparison false, so
    // it fails the expectation instead of slipping through.
    held = held && std::fabs(actual[i] - expected[i]) <= tolerance;
  }
  return judged(held, formatNumbers(actual));
}

// Runs `check` on the component of class C on the addressed object; an object without one
// fails the expectation.
template <class C, class Check>
LineOutcome onComponent(ScriptContext& context, std::string_view address, Check check) {
  // An address that yields no object stops the script, while a missing component below is only a
  // failed expectation, after which the script can go on.
  Result<SceneObject*> object = objectArgument(context, address);
  if (!object.ok()) return object.stop();
  C* component = object.value()->get<C>();
  if (component == nullptr) return judged(false, fmt::format("no {}", componentName<C>()));
  return check(*component);
}

// Compares the numbers `read` takes off the addressed object's C with the line's numbers.
template <class C, class Read>
LineOutcome componentNumbers(ScriptContext& context, Arguments arguments, double tolerance,
                             Read read) {
  // The first word is the address, so the numbers start at the second. They are read before the
  // object is looked up, so a malformed number stops the script even where the object or its
  // component is missing.
  Result<std::vector<double>> expected = numberArguments(arguments.subspan(1));
  if (!expected.ok()) return expected.stop();
  // The lambda may capture by reference because onComponent calls it before returning and does not
  // keep it.
  return onComponent<C>(context, arguments[0], [&](C& component) {
    return compareNumbers(read(component), expected.value(), tolerance);
  });
}

// The label may sit on an object below the addressed one, as findTextLabel searches downwards. The
// comparison is exact, including case and blanks. The actual text is quoted the way a script would
// write it, so an empty label shows as "" and not as nothing.
LineOutcome text(ScriptContext& context, Arguments arguments) {
  Result<SceneObject*> object = objectArgument(context, arguments[0]);
  if (!object.ok()) return object.stop();
  engine::TextLabel* label = findTextLabel(*object.value());
  if (label == nullptr) return judged(false, "no TextLabel");
  return judged(label->text == arguments[1], quoteWord(label->text));
}

// Asks for activeInHierarchy, not the object's own activeSelf flag. Here the object is looked up
// before the expected word is read, so when both are bad the reason given is the address's.
LineOutcome active(ScriptContext& context, Arguments arguments) {
  Result<SceneObject*> object = objectArgument(context, arguments[0]);
  if (!object.ok()) return object.stop();
  Result<bool> expected = boolArgument(arguments[1]);
  if (!expected.ok()) return expected.stop();
  bool actual = object.value()->activeInHierarchy();
  return judged(actual == expected.value(), actual ? "true" : "false");
}

// Reads the button's plain `interactable` field; `pressable` below calls the button's method of
// that name instead. The expected word is read first, so a bad one stops the script before the
// object is looked up.
LineOutcome interactable(ScriptContext& context, Arguments arguments) {
  Result<bool> expected = boolArgument(arguments[1]);
  if (!expected.ok()) return expected.stop();
  return onComponent<engine::Button>(context, arguments[0], [&](engine::Button& button) {
    return judged(button.interactable == expected.value(), button.interactable ? "true" : "false");
  });
}

// Built like `interactable`, but the answer comes from the button's pressable() call, so what
// counts as pressable is decided by the button and not here.
LineOutcome pressable(ScriptContext& context, Arguments arguments) {
  Result<bool> expected = boolArgument(arguments[1]);
  if (!expected.ok()) return expected.stop();
  return onComponent<engine::Button>(context, arguments[0], [&](engine::Button& button) {
    return judged(button.pressable() == expected.value(), button.pressable() ? "true" : "false");
  });
}

// The colour a player sees on the object: its sprite, else its image, else its label.
std::optional<engine::Color> shownColor(const SceneObject& object) {
  // The order decides when an object carries several of these: with both an Image and a TextLabel,
  // the image's colour is compared and the label's is ignored. Unlike `text`, this looks only at
  // the object itself, not below it.
  if (auto* sprite = object.get<engine::SpriteRenderer>()) return sprite->color;
  if (auto* image = object.get<engine::Image>()) return image->color;
  if (auto* label = object.get<engine::TextLabel>()) return label->color;
  return std::nullopt;
}

// Takes four numbers after the address, in the order red, green, blue, alpha. It cannot go through
// componentNumbers, which is tied to one component class, since the colour may come from any of
// three.
LineOutcome color(ScriptContext& context, Arguments arguments) {
  Result<std::vector<double>> expected = numberArguments(arguments.subspan(1));
  if (!expected.ok()) return expected.stop();
  Result<SceneObject*> object = objectArgument(context, arguments[0]);
  if (!object.ok()) return object.stop();
  std::optional<engine::Color> shown = shownColor(*object.value());
  if (!shown) return judged(false, "no SpriteRenderer, Image or TextLabel");
  return compareNumbers({shown->r, shown->g, shown->b, shown->a}, expected.value(),
                        kLooseTolerance);
}

// Compares localPosition, not a world position, with x, y and z in that order. Each axis is judged
// on its own: for an expected 1, an actual 1.005 passes and 1.02 fails.
LineOutcome position(ScriptContext& context, Arguments arguments) {
  Result<std::vector<double>> expected = numberArguments(arguments.subspan(1));
  if (!expected.ok()) return expected.stop();
  Result<SceneObject*> object = objectArgument(context, arguments[0]);
  if (!object.ok()) return object.stop();
  engine::Vec3 local = object.value()->localPosition();
  return compareNumbers({local.x, local.y, local.z}, expected.value(), kLooseTolerance);
}

// Takes two numbers, x then y, from the object's LayoutRect; an object without one fails the
// expectation.
LineOutcome anchored(ScriptContext& context, Arguments arguments) {
  return componentNumbers<engine::LayoutRect>(
      context, arguments, kLooseTolerance, [](const engine::LayoutRect& rect) {
        return std::vector<double>{rect.anchoredPosition.x, rect.anchoredPosition.y};
      });
}

// The single number is the camera's orthographicSize; its position is checked with `position`.
LineOutcome camera(ScriptContext& context, Arguments arguments) {
  return componentNumbers<engine::Camera>(
      context, arguments, kLooseTolerance,
      [](const engine::Camera& camera) { return std::vector<double>{camera.orthographicSize}; });
}

// Uses kValueTolerance, the tolerance for plain values, and not the loose one that `camera` and
// `volume` use.
LineOutcome weight(ScriptContext& context, Arguments arguments) {
  return componentNumbers<engine::CanvasScaler>(
      context, arguments, kValueTolerance, [](const engine::CanvasScaler& scaler) {
        return std::vector<double>{scaler.matchWidthOrHeight};
      });
}

// Compares the number that value() returns, again with the tolerance for plain values.
LineOutcome slider(ScriptContext& context, Arguments arguments) {
  return componentNumbers<engine::Slider>(
      context, arguments, kValueTolerance,
      [](const engine::Slider& slider) { return std::vector<double>{slider.value()}; });
}

LineOutcome volume(ScriptContext& context, Arguments arguments) {
  return componentNumbers<engine::SoundSource>(
      context, arguments, kLooseTolerance,
      [](const engine::SoundSource& player) { return std::vector<double>{player.volume()}; });
}

// The two numbers are the fewest and the most words allowed after the name. The functions index
// their arguments without checking the count, so the minimum must cover the highest index a
// function reads, and for numbers it must be one more than the count of numbers compared.
constexpr std::array kExpectations{
    LineKind{"text", 2, 2, text},
    LineKind{"active", 2, 2, active},
    LineKind{"interactable", 2, 2, interactable},
    LineKind{"pressable", 2, 2, pressable},
    LineKind{"color", 5, 5, color},
    LineKind{"position", 4, 4, position},
    LineKind{"anchored", 3, 3, anchored},
    LineKind{"camera", 2, 2, camera},
    LineKind{"weight", 2, 2, weight},
    LineKind{"slider", 2, 2, slider},
    LineKind{"volume", 2, 2, volume},
};

}  // namespace

// The span points into a constant array with static storage, so it stays valid for the whole run.
std::span<const LineKind> objectExpectations() { return kExpectations; }

}  // namespace script
