#pragma once

#include <optional>
#include <string>

namespace script {

// What must hold in the match scene after every action, whatever is under way; nothing while no
// match is loaded.
std::optional<std::string> brokenMatchInvariant();

}  // namespace script
