#pragma once

#include <functional>

#include "app/script/result.h"
#include "app/script/script_hooks.h"

namespace engine {
class Runtime;
}

namespace script {

// The `ads` lines of a script, acting on the ad network of the run. The network comes with the
// start-up scene "Splash" and is looked up at every line, so a script that starts at another
// scene, or switches the network off, stops at its first `ads` line: "no ad network runs".
std::function<Status(AdsAction action)> adsHook(engine::Runtime& runtime);

}  // namespace script
