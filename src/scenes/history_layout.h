#pragma once

#include "engine/scene_object.h"

class MatchHistory;
class UI_Controller;

namespace engine {
class Button;
}

namespace scenes {

// The history over the whole of `layer`, closed: a page of rows of the last matches, each of
// which replays its match when pressed, under its title and the page's number, and along the
// foot the buttons that turn the pages round CLOSE.
// Build it after what it must cover.
struct HistoryScreenParts {
  MatchHistory* history;
  engine::Button* closeButton;
};
HistoryScreenParts buildHistoryScreen(engine::SceneObject& layer, UI_Controller& ui);

}  // namespace scenes
