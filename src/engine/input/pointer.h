#pragma once

#include <vector>

#include "engine/render/screen_space.h"
#include "engine/render/ui_layout.h"

namespace engine {

class Runtime;
class SceneObject;

// What the pointer is over in the user interface. Pictures and widgets (buttons, sliders, text
// inputs) catch the pointer, so a dialog's panel keeps a press from reaching the buttons or the
// world below it; a press on a widget's picture or caption goes to the widget.
struct UiTarget {
  bool overUi = false;            // something of the interface caught the pointer
  SceneObject* widget = nullptr;  // the widget that takes it, if any
};

UiTarget uiTargetAt(const Runtime& runtime, ScreenPoint at);
// The same over an interface already laid out.
UiTarget uiTargetAt(const std::vector<UiElement>& elements, ScreenPoint at);

// The widget's rectangle as drawn now; empty when it is not drawn.
ScreenRect widgetRect(const Runtime& runtime, const SceneObject& widget);

// Whether the object carries an enabled button, slider or text input.
bool isWidget(const SceneObject& object);
// Whether the object keeps the pointer from what lies under it: a picture or a widget.
bool catchesPointer(const SceneObject& object);

// The world object under the point whose enabled collider is drawn topmost (highest sprite
// order, then latest in the scene), if any.
SceneObject* colliderAt(const Runtime& runtime, ScreenPoint at);

}  // namespace engine
