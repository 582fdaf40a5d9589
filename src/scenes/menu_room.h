#pragma once

#include "engine/math.h"
#include "engine/scene_object.h"

namespace engine {
struct Screen;
}  // namespace engine

// The menus are laid out for the 1080 x 1920 portrait. A canvas taller than that (a tall phone's,
// which the screen fitting scales with the width) spreads each screen over its whole height
// instead of leaving the room under its rows as empty felt; a wider one (a tablet's, a desktop's)
// widens the screen's column, as the match widens its own, and spreads the screen across it.
// Every part keeps its share of the distance from its middle to the edge or the middle it hangs
// from, so the gaps between the parts grow by one factor while the parts keep their sizes. On the
// portrait's shape, at any scale, nothing moves.
namespace scenes::menu {

// The width of a screen's content on this screen: the portrait's, up to a tablet's on a wider
// canvas.
float menuColumnWidth(const engine::Screen& screen);

// How far the parts spread across and down on this screen; 1 where the difference is rounding.
engine::Vec2 menuSpread(const engine::Screen& screen);

// Spreads the parts hung in the canvas, and those of every part that stretches over the height of
// its parent (the screen's content, its column, its choices). The inside of a part of fixed size
// (a panel, a button, a dialog's content) stays as it is.
void spreadOverRoom(engine::SceneObject& canvas, engine::Vec2 spread);

}  // namespace scenes::menu
