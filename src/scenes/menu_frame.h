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
// Secondary texts: the captions of the narrow buttons, notes and table headers.
inline constexpr float kNoteFont = 36.0f;

// The middles of a rectangle's left and right sides.
inline constexpr engine::Vec2 kLeft{0.0f, 0.5f};
inline constexpr engine::Vec2 kRight{1.0f, 0.5f};

// The width of a screen's content on the portrait: the canvas's reference width, which every
// window shows. A wider canvas widens it.
inline constexpr float kColumnWidth = 1080.0f;

// Every screen keeps this gap from the window's edges, and a dialog's parts from its panel's.
inline constexpr float kEdgeInset = 30.0f;
// A button of the row along the bottom of a screen (the main menu's small buttons, a bet screen's
// start button), `x` from the middle: it stands the edge inset above the banner advert.
Place onBottomRow(float x, engine::Vec2 size);

// The scene's 2D camera, bound by the screen fitting and named after that binding.
engine::Camera& addCamera(engine::Runtime& runtime);

// The screen's content: the column's width and the canvas's whole height, centred. A wider window
// widens it up to a tablet's width and shows the table beside it; a taller one lengthens it. The
// screen fitting spreads the parts hung in it over that room.
engine::SceneObject& addColumn(engine::SceneObject& canvas);

// The button's caption in another size than the body size: larger for the screen's main
// choices, the note size where the button is too narrow for the body size.
engine::SceneObject& withCaptionSize(engine::SceneObject& button, float fontSize);

// The menu fitting of the screen, once, before the first frame, and the spread of the screen's
// parts over a canvas taller or wider than the portrait's. The last step of building a menu
// scene.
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

// A button along the bottom of a dialog's panel, `x` from the panel's middle.
Place dialogButton(float x);

}  // namespace scenes::menu
