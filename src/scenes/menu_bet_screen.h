#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "scenes/menu_frame.h"

namespace engine {
class Image;
}  // namespace engine

class UI_Controller;

// The parts the two bet screens share: the way back and the title, the player's avatar with
// its button, the wallet counters, the power-dice option, the goal and bet buttons, and the
// top-up dialog with its rewarded videos.
namespace scenes::menu {

// The top bar: the way back in its left-hand corner, the title, and room for a button of the
// same size in its right-hand corner. The screen's content starts below it, at kContentTop.
inline constexpr Vec2 kBarButtonSize{220.0f, 100.0f};
inline constexpr float kContentTop = -(2 * kEdgeInset + kBarButtonSize.y);
void addTopBar(UI_Controller& ui, SceneObject& column, std::string title);

// The start button, along the bottom edge.
SceneObject& addStartButton(SceneObject& column, std::string name, std::function<void()> onClick);

// The screen's choices, of the given size on the portrait, in the middle of the room between the
// block hung from the top, which reaches `topBlockDepth` below the top edge, and the start
// button. A taller canvas grows them with its height, and spreads their rows over it.
SceneObject& addChoices(SceneObject& column, float topBlockDepth, Vec2 size);

// The avatar lists and the power-dice option's pictures the controller shows.
void bindPlayerPictures(UI_Controller& ui);

// An avatar, shown at its own size, with the first picture of its list until the controller
// shows the stored one.
engine::Image& addAvatar(SceneObject& parent, std::string name, Place place,
                         const engine::Picture& first);

// A wallet counter: the icon at its left, as tall as most of the counter, and the number in
// `fontSize` centred in the rest; the number's child 0 carries the burst a payout plays.
struct Counter {
  SceneObject* group;
  engine::TextLabel* number;
};
Counter addCounter(SceneObject& parent, std::string groupName, std::string numberName, Place place,
                   engine::Picture icon, float fontSize);

// The power-dice option: its caption from the left, the On and Off buttons at the right, bound to
// the controller.
void addPowerDiceOption(UI_Controller& ui, SceneObject& parent, Place place);

// A goal or bet button: one label per number at the given x offsets, children 0 onwards, each
// reading 0 until the screen writes its table, then the selection marker as the last child,
// hidden. The labels are appended to `labels`.
SceneObject& addChoiceButton(SceneObject& parent, std::string name, Place place,
                             const std::vector<float>& numberXs,
                             std::vector<engine::TextLabel*>& labels,
                             std::function<void()> onClick);

// The top-up dialog, which the start button opens when the wallet is short: a chips page and a
// power-dice page behind two tabs, each with its rewarded-video button and its line telling that
// no video is ready, and the earned pop-up over them. Bound to the controller with the ad calls
// that serve this screen.
SceneObject& addTopUpDialog(UI_Controller& ui, SceneObject& canvas);

}  // namespace scenes::menu
