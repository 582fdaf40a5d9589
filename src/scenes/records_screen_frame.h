#pragma once

#include <functional>
#include <string>

#include "scenes/ui_widgets.h"

// What the statistics and the history share: over the whole of the layer a dimmed backdrop that
// keeps presses from the menu behind, and on it a tall panel in the room above the banner, with
// the screen's title along its top and its buttons along its foot. The panel's inside is laid
// out for the portrait's width and keeps its size on every screen. It stands just above the
// banner and is as tall as the portrait leaves room for there, so that it covers the row of
// buttons along the menu's foot rather than cut through it.
namespace scenes::records_frame {

using namespace ui;

inline constexpr Vec2 kPanelSize{1000.0f, 1720.0f};
// The gap between the panel's edge and its parts.
inline constexpr float kInset = 40.0f;
// The width of the panel's parts: the panel's less the insets.
inline constexpr float kInnerWidth = kPanelSize.x - 2 * kInset;
// Where the screen's own parts begin, under the title.
inline constexpr float kTitleDrop = 130.0f;

struct Frame {
  SceneObject* screen;
  SceneObject* panel;
};

// Starts closed.
Frame buildFrame(SceneObject& layer, std::string name, std::string title);

// A button along the panel's foot, `x` from its middle; CLOSE is the green one in the middle.
SceneObject& footButton(SceneObject& panel, std::string name, float x, std::string caption,
                        std::function<void()> onClick);
SceneObject& closeButton(SceneObject& panel, std::string name, std::function<void()> onClick);

// A place from the panel's top, `drop` down and `x` from its middle.
Place fromTop(float x, float drop, Vec2 size);

}  // namespace scenes::records_frame
