/*
 * Creates the objects and components from which scenes assemble their interface. uiObject and
 * filling give an object its rectangle, addImage and addLabel put a picture or a text on it, and
 * pressable, button, slider and the rest are stacked on these. Callers get plain references to
 * what was made. Several handlers capture components by reference, so those components must stay
 * in place for as long as the events can fire.
 */
#include "scenes/ui_widgets.h"

#include <utility>

#include "art/menu_pictures.h"
#include "art/palette.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text_input.h"
#include "menus/player_names.h"
#include "presentation/dialoge_animtion_ui_click.h"
#include "presentation/unsaved_mark.h"

namespace scenes::ui {

namespace {

constexpr engine::Vec3 kRestScale{1.0f, 1.0f, 1.0f};
constexpr engine::Vec3 kHoverScale{1.06f, 1.06f, 1.0f};
constexpr engine::Color kTypedInk{0.1f, 0.1f, 0.12f, 1.0f};
constexpr engine::Color kHintInk{0.45f, 0.45f, 0.5f, 1.0f};
constexpr const char* kNameHint = "TYPE A NAME";
constexpr const char* kNotSaved = "NOT SAVED";

// The handlers hold the effect by reference, which works because effect and button sit on the same
// object.
void hoverSwell(SceneObject& object, engine::Button& button) {
  auto& effect = object.add<DialogeAnimtion_UIClick>();
  effect.mouseOverScale = kHoverScale;
  effect.mouseRemoveScale = kRestScale;
  button.onPointerEnter.push_back([&effect] { effect.MouseOverScaleEffect(); });
  button.onPointerExit.push_back([&effect] { effect.MouseRemoveScaleEffect(); });
}

}  // namespace

Place centred(float x, float y, Vec2 size) { return {kCentre, kCentre, {x, y}, size}; }

Place at(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, offset, size}; }

Place centreAt(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, kCentre, offset, size}; }

float canvasWeightFor(const engine::Screen& screen) {
  constexpr float kScaleWithWidth = 0.0f;
  constexpr float kScaleWithHeight = 1.0f;
  // Compares width / height with 1080 / 1920 by cross-multiplying, which needs no division. A 1080
  // x 2400 screen gives 2073600 against 2592000, so it is narrower and scales with the width; 1536
  // x 2048 gives 2949120 against 2211840 and scales with the height. At the exact shape either
  // weight gives the same scale.
  const bool narrower = static_cast<float>(screen.width) * kPortrait.y <
                        static_cast<float>(screen.height) * kPortrait.x;
  return narrower ? kScaleWithWidth : kScaleWithHeight;
}

SceneObject& canvasFor(engine::Runtime& runtime, std::string name) {
  SceneObject& canvas = runtime.createObject(std::move(name));
  canvas.add<engine::Canvas>();
  auto& scaler = canvas.add<engine::CanvasScaler>();
  scaler.referenceResolution = kPortrait;
  // Worked out once from the screen as it is now; a later change of its shape needs
  // canvasWeightFor again.
  scaler.matchWidthOrHeight = canvasWeightFor(runtime.screen());
  return canvas;
}

SceneObject& uiObject(SceneObject& parent, std::string name, Place place) {
  SceneObject& object = parent.addChild(std::move(name));
  auto& rect = object.add<engine::LayoutRect>();
  // Both anchors are the same point, so the size is taken as it stands and does not stretch with
  // the parent.
  rect.anchorMin = place.anchor;
  rect.anchorMax = place.anchor;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.offset;
  rect.size = place.size;
  return object;
}

SceneObject& filling(SceneObject& parent, std::string name) {
  SceneObject& object = parent.addChild(std::move(name));
  auto& rect = object.add<engine::LayoutRect>();
  // The anchors sit on opposite corners, so the size counts as a difference from the parent's:
  // zero leaves no margin.
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  rect.size = {};
  return object;
}

engine::Image& addImage(SceneObject& object, engine::Picture picture) {
  auto& image = object.add<engine::Image>();
  image.picture = std::move(picture);
  return image;
}

engine::TextLabel& addLabel(SceneObject& object, std::string text, float fontSize,
                            engine::TextAlign align) {
  auto& label = object.add<engine::TextLabel>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.align = align;
  return label;
}

engine::Image& image(SceneObject& parent, std::string name, Place place, engine::Picture picture) {
  return addImage(uiObject(parent, std::move(name), place), std::move(picture));
}

engine::TextLabel& label(SceneObject& parent, std::string name, Place place, std::string text,
                         float fontSize, engine::TextAlign align) {
  return addLabel(uiObject(parent, std::move(name), place), std::move(text), fontSize, align);
}

engine::Button& pressable(SceneObject& parent, std::string name, Place place,
                          engine::Picture picture, std::function<void()> onClick) {
  SceneObject& object = uiObject(parent, std::move(name), place);
  // Picture and button share one object, so callers can reach the one from the other.
  addImage(object, std::move(picture));
  auto& control = object.add<engine::Button>();
  control.onClick.push_back(std::move(onClick));
  return control;
}

SceneObject& button(SceneObject& parent, std::string name, Place place, engine::Picture picture,
                    std::string caption, std::function<void()> onClick) {
  engine::Button& control =
      pressable(parent, std::move(name), place, std::move(picture), std::move(onClick));
  SceneObject& object = control.object();
  hoverSwell(object, control);
  // An empty caption adds no child at all, unlike in stillButton, which adds its label even then.
  if (!caption.empty()) {
    label(object, "Caption", centred(0.0f, 0.0f, place.size), std::move(caption), kBodyFont);
  }
  return object;
}

SceneObject& stillButton(SceneObject& parent, std::string name, Place place,
                         engine::Picture picture, std::string caption,
                         std::function<void()> onClick) {
  SceneObject& object =
      pressable(parent, std::move(name), place, std::move(picture), std::move(onClick)).object();
  label(object, "Caption", centred(0.0f, 0.0f, place.size), std::move(caption), kBodyFont);
  return object;
}

engine::Slider& slider(SceneObject& parent, std::string name, Place place, Vec2 range,
                       std::function<void(float)> onChange) {
  SceneObject& object = uiObject(parent, std::move(name), place);
  addImage(object, art::menuPictures().sliderTrack);
  auto& control = object.add<engine::Slider>();
  control.minValue = range.x;
  control.maxValue = range.y;
  // Set before the handler is attached, so building the slider does not run the caller's code. It
  // stands at the low end of the range until the caller sets a value.
  control.setValueWithoutNotify(range.x);
  control.onValueChanged.push_back(std::move(onChange));
  return control;
}

engine::TextLabel& nameInput(SceneObject& parent, std::string name, std::string labelName,
                             Place place, std::function<void()> onChange) {
  SceneObject& object = uiObject(parent, std::move(name), place);
  addImage(object, art::menuPictures().inputField);
  auto& input = object.add<engine::TextInput>();
  input.placeholder = kNameHint;
  input.characterLimit = player_names::kLongestName;
  // Has to be added before the hint: the order makes the typed text child 0 and the hint child 1.
  engine::TextLabel& typed =
      label(object, std::move(labelName), centred(0.0f, 0.0f, place.size), "", kBodyFont);
  typed.shrinkToFit = true;
  // Markup typed into a name shows as plain characters instead of changing the look of the text.
  typed.richText = false;
  typed.color = kTypedInk;
  engine::TextLabel& hint =
      label(object, "Hint", centred(0.0f, 0.0f, place.size), kNameHint, kSmallFont);
  hint.color = kHintInk;
  // onChange is copied into the handler and called last, so it finds label and hint up to date. It
  // must not be empty, since calling an empty std::function throws std::bad_function_call.
  input.onValueChanged.push_back([&typed, &hint, onChange](const std::string& text) {
    typed.text = text;
    hint.object().setActive(text.empty());
    onChange();
  });
  return typed;
}

SceneObject& unsavedMark(SceneObject& parent, Place place,
                         std::span<const std::string_view> keyPrefixes, float fontSize) {
  // The component sits on this outer object, and just the strip inside it is switched on and off.
  // Were both one object, hiding the mark would also deactivate the object that watches for
  // unsaved values.
  SceneObject& watch = uiObject(parent, "UnsavedMark", place);
  auto& mark = watch.add<UnsavedMark>();
  mark.keyPrefixes.assign(keyPrefixes.begin(), keyPrefixes.end());
  // On a strip of its own, so that it reads on the felt as well as on a dialog's panel.
  mark.mark = &uiObject(watch, "NotSaved", centred(0.0f, 0.0f, place.size));
  addImage(*mark.mark, art::menuPictures().stripPanel);
  engine::TextLabel& text =
      label(*mark.mark, "Text", centred(0.0f, 0.0f, place.size), kNotSaved, fontSize);
  text.color = art::palette::loss;
  text.bold = true;
  mark.mark->setActive(false);
  return watch;
}

}  // namespace scenes::ui
