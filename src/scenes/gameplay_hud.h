#pragma once

#include "scenes/match_room.h"

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

class UI_Controller;

namespace scenes {

// The match's heads-up display, built under the match canvas: the UI_Controller (flagged for the
// match scene) with its sound player and clips, the match's menu and surrender buttons, both
// players' score-sheet areas with their avatar frames and names, the rules panel shown in place of
// player 2's area in single-player matches, the pop-up alert, and both game-over dialogs with their
// way back to the main menu, and last the match's menu with the question before a surrender.
//
// The areas and the rules panel start hidden; the controller opens the ones of the mode when it
// is created. The match builder puts each player's round column and totals into that player's
// area (`player1_BoardAreaObj`, `Player2_BoardAreaObj`), so that one switch shows or hides a
// player's whole sheet. Build the HUD after the rest of the canvas: the alert and the dialogs are
// its last children and draw over everything. The HUD takes the room the screen gives it.
UI_Controller& buildGameplayHud(engine::Runtime& runtime, engine::SceneObject& canvas,
                                const MatchRoom& room = portraitRoom());

}  // namespace scenes
