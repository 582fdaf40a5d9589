#pragma once

#include <string>
#include <string_view>

// A game mode as the screens show it, from its name in the app state ("SINGLE_PLAYER"): the
// main menu's words for it. A name this game does not know shows as it is.
std::string modeCaption(std::string_view modeName);
