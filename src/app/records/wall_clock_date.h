#pragma once

#include <string>

namespace records {

// The player's date and time as a record shows when a match began: "2026-12-25 17:41", in the
// local time of the machine. Only the app reads the wall clock; the game never does.
std::string localDateAndTime();

}  // namespace records
