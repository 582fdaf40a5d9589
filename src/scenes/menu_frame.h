#pragma once

#include <string>

#include "engine/math.h"
#include "engine/scene_object.h"
#include "scenes/ui_widgets.h"

namespace engine {
class Camera;
class Runtime;
}  // namespace engine

class UI_Controller;

// What every menu scene has around its screen: the camera, the canvas with its scaler, the
// screen fitting bound to both, the user-interface controller with its click, and the dialogs
// that open over the screen.
namespace scenes::menu {

// The menus are built of the shared widgets, under a title larger than the match's.
using namespace ui;
inline constexpr float kTitleFont = 72.0f;

// The scene's 2D camera, bound by the screen fitting and named after that binding.
engine::Camera& addCamera(engine::Runtime& runtime);

// The canvas and its scaler; `name` is the first field in scene order that binds it.
engine::SceneObject& addCanvas(engine::Runtime& runtime, std::string name);

// The menu fitting of the screen, once, before the first frame.
void addScreenFitting(engine::Runtime& runtime, engine::Camera& camera,
                      engine::SceneObject& canvas);

// The screen's controller on an object of its own, with the sound player its clicks play on:
// the sound-effects object's where there is one ("TapSound"), else one of its own. The scene
// sets the flag of its screen.
UI_Controller& addController(engine::SceneObject& parent, std::string name);

// A dialog over the whole canvas: a dimmed backdrop that swallows taps meant for the screen
// behind, with the content panel and its title as child 0. It opens and closes with an animation
// of its content that DialogeOnOff drives; the closing one hides the dialog when it ends.
// Dialogs start closed.
engine::SceneObject& addDialog(engine::SceneObject& canvas, std::string name, engine::Vec2 size,
                               std::string title);

// The dialog's content panel, where its parts go.
engine::SceneObject& contentOf(engine::SceneObject& dialog);

}  // namespace scenes::menu
