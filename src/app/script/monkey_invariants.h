#pragma once

#include <optional>
#include <string>

namespace script {

// What must hold in the match scene after every action; nothing while no match is loaded.
std::optional<std::string> brokenMatchInvariant(bool busy);

}  // namespace script
