#pragma once

#include "engine/scene_object.h"

class DialogeOnOff;

// How the menus open and close their dialogs: a dialog that has an animator and a DialogeOnOff
// plays its opening or closing animation through the flags; any other dialog just shows.
namespace dialog_opening {

// The dialog's DialogeOnOff where the dialog also has an animator for it to drive, else null.
DialogeOnOff* animatedBy(engine::SceneObject& dialog);

// Shows the dialog and raises its opening flag.
void open(engine::SceneObject& dialog);

// Lowers the opening flag and raises the closing one; the closing animation hides the dialog.
void close(engine::SceneObject& dialog);

}  // namespace dialog_opening
