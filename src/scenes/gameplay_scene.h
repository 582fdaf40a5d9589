#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// The match scene, "GAMEPLAY": the table with the cup, the six dice and the board rows, the
// score sheet, the labels, banners and buttons of the match, and the heads-up display.
void buildGameplay(engine::Runtime& runtime);

}  // namespace scenes
