#pragma once

#include <span>

#include "app/script/line_kind.h"

namespace script {

// The commands of the language, one table per group.
std::span<const LineKind> stateCommands();  // seed, dice, draw, set, pref, screen, load
std::span<const LineKind> inputCommands();  // tap, press, slide, type, key
std::span<const LineKind> timeCommands();   // wait, settle
std::span<const LineKind> hookCommands();   // ads, screenshot, record

// The expectations after `expect`.
std::span<const LineKind> objectExpectations();  // about one object: text, active, color, …
std::span<const LineKind> worldExpectations();   // value, pref, log, sound, scene, sleep, …

}  // namespace script
