#pragma once

#include "engine/scene_object.h"
#include "scenes/match_room.h"

class MatchMenu;
class UI_Controller;

namespace scenes {

// The match's menu, in two parts of the HUD's drawing order. The buttons come with the rest of
// the HUD: SURRENDER at the top left of the play column and the menu button at its top right,
// each opening its dialog. The dialogs come last, over everything the match shows: the menu
// (RESUME, HOW TO PLAY, the volumes, SURRENDER), the how-to-play screen over it, and the question
// before a surrender. The menu and the question hold the match still while they are open. M presses
// the menu button, and while a dialog is open the button that leaves it.
MatchMenu& buildMatchMenuButtons(UI_Controller& ui, engine::SceneObject& canvas,
                                 const MatchRoom& room);
void buildMatchMenuDialogs(MatchMenu& menu, UI_Controller& ui, engine::SceneObject& canvas);

}  // namespace scenes
