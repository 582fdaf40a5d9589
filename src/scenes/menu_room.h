#pragma once

#include "engine/scene_object.h"

namespace engine {
struct Screen;
}  // namespace engine

// The menus are laid out for the 1080 x 1920 portrait. A canvas taller than that (a tall phone's,
// which the screen fitting scales with the width) spreads each screen over its whole height
// instead of leaving the room under its rows as empty felt: every row keeps its share of the
// distance from its middle to the edge or the middle it hangs from, so the gaps between the rows
// grow by one factor while the rows keep their sizes (the width they would need to grow with is not
// there). On the portrait's shape, at any scale, and on every wider screen, nothing moves.
namespace scenes::menu {

// The canvas's height over the portrait's, as the menu fitting will scale the canvas on this
// screen; 1 where the difference is rounding.
float menuSpread(const engine::Screen& screen);

// Spreads the rows hung in the canvas, and those of every part that stretches over the height of
// its parent (the screen's content, its choices), by `spread`. The inside of a part of fixed
// size (a panel, a button, a dialog's content) stays as it is.
void spreadOverHeight(engine::SceneObject& canvas, float spread);

}  // namespace scenes::menu
