#pragma once

#include "engine/scene_object.h"

class HowToPlay;
class UI_Controller;

namespace scenes {

// The how-to-play screen over the whole of `layer`: a dimmed backdrop that keeps presses from the
// screen behind, and on it the page of rules with its title, its number among the pages, and the
// buttons that turn the pages and close the screen. It starts closed. Its buttons keep still
// under the pointer, so it reads the same over a paused match as over the menu. Build it after
// what it must cover.
struct HowToPlayScreen {
  HowToPlay* rules;
  engine::SceneObject* closeButton;
};
HowToPlayScreen buildHowToPlay(engine::SceneObject& layer, UI_Controller& ui);

}  // namespace scenes
