#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ads/sdk/ad_settings.h"
#include "engine/assets.h"
#include "engine/math.h"
#include "engine/scene_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"

namespace engine {
struct Screen;
class Button;
class Image;
class Runtime;
}  // namespace engine

// The building blocks of every scene's user interface, in canvas units of the 1080 x 1920
// portrait, y up.
namespace scenes::ui {

using engine::SceneObject;
using engine::Vec2;

inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kBottom{0.5f, 0.0f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};
// The middle of the banner advert's top edge: the advertising network lays its banner along the
// bottom of every screen, so what the player must reach stands above it.
inline constexpr Vec2 kAboveBanner{0.5f, ads::sdk::kBannerHeightShare};

inline constexpr float kLargeFont = 56.0f;
inline constexpr float kBodyFont = 44.0f;
inline constexpr float kSmallFont = 32.0f;

// Where an object sits in its parent: the point of the parent it hangs from, its own point that
// hangs there, its offset from there, and its size.
struct Place {
  Vec2 anchor;
  Vec2 pivot;
  Vec2 offset;
  Vec2 size;
};

// Hung by its centre from the parent's centre.
Place centred(float x, float y, Vec2 size);
// Hung by the same point of itself as of the parent (its top from the parent's top, ...).
Place at(Vec2 anchor, Vec2 offset, Vec2 size);
// Hung by its centre from a point of the parent.
Place centreAt(Vec2 anchor, Vec2 offset, Vec2 size);

// The portrait every scene is laid out for, in canvas units.
inline constexpr Vec2 kPortrait{1080.0f, 1920.0f};

// The canvas weight canvasFor gives a screen.
float canvasWeightFor(const engine::Screen& screen);

// A canvas that scales the portrait to the screen: with the width on screens narrower than the
// portrait, with the height on wider ones, so all of it shows wherever the screen fitting has no
// row of its own for the screen's shape.
SceneObject& canvasFor(engine::Runtime& runtime, std::string name);

SceneObject& uiObject(SceneObject& parent, std::string name, Place place);
// Stretched over the whole of its parent.
SceneObject& filling(SceneObject& parent, std::string name);

engine::Image& addImage(SceneObject& object, engine::Picture picture);
engine::TextLabel& addLabel(SceneObject& object, std::string text, float fontSize,
                            engine::TextAlign align = engine::TextAlign::Center);
engine::Image& image(SceneObject& parent, std::string name, Place place, engine::Picture picture);
engine::TextLabel& label(SceneObject& parent, std::string name, Place place, std::string text,
                         float fontSize, engine::TextAlign align = engine::TextAlign::Center);

// A picture that runs the handler when pressed.
engine::Button& pressable(SceneObject& parent, std::string name, Place place,
                          engine::Picture picture, std::function<void()> onClick);

// A pressable picture that swells under the pointer; a caption, where given, is its one child.
SceneObject& button(SceneObject& parent, std::string name, Place place, engine::Picture picture,
                    std::string caption, std::function<void()> onClick);

// A pressable picture with its caption as its one child, which keeps still under the pointer: for
// what shows over a paused game, where a swell would wait for the game's clock to move.
SceneObject& stillButton(SceneObject& parent, std::string name, Place place,
                         engine::Picture picture, std::string caption,
                         std::function<void()> onClick);

// A slider on a track, running its handler at every change of its value.
engine::Slider& slider(SceneObject& parent, std::string name, Place place, Vec2 range,
                       std::function<void(float)> onChange);

// A mark that shows while a value stored under one of the prefixes has not reached the settings
// file, and goes once it has: "NOT SAVED" in the colour of a loss on a dark strip.
engine::SceneObject& unsavedMark(SceneObject& parent, Place place,
                                 std::span<const std::string_view> keyPrefixes, float fontSize);

// A one-line name field: its text shows in the label on child 0 (child 1 is the hint shown
// while it is empty), and every change runs the handler after the label shows the new text.
engine::TextLabel& nameInput(SceneObject& parent, std::string name, std::string labelName,
                             Place place, std::function<void()> onChange);

}  // namespace scenes::ui
