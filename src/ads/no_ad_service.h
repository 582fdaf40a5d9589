#pragma once

#include <string_view>

namespace engine {
class Log;
}

namespace ads {

// A run without an ad service (a script that starts past the start-up scene, or a network
// switched off by a setting) still has its ad buttons and dialogs. Each ad call then writes this
// one line, "No ad service: " and the call's name, and does nothing else.
void logNoAdService(engine::Log& log, std::string_view call);

}  // namespace ads
