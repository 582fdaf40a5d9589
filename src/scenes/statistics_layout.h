#pragma once

#include "engine/scene_object.h"

class StatisticsScreen;
class UI_Controller;

namespace engine {
class Button;
}

namespace scenes {

// The statistics screen over the whole of `layer`, closed: the tabs of the modes under its
// title, the table of the shown mode's figures, the chart of its last matches under them, and
// CLOSE. Build it after what it must cover.
struct StatisticsScreenParts {
  StatisticsScreen* screen;
  engine::Button* closeButton;
};
StatisticsScreenParts buildStatisticsScreen(engine::SceneObject& layer, UI_Controller& ui);

}  // namespace scenes
