#pragma once

// The game keeps some state across scenes in static fields of its components (the app state,
// the match's score sheet, the menu's flags), as a phone game does for the life of the app. A new
// run of the game starts them all over: the window at start, each script and each test.
// Single-instance references need no reset: they read as empty once their object is gone.
void resetRunState();
