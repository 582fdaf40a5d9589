#pragma once

#include <string>
#include <string_view>

namespace script {

// Text from a script as an output line shows it: control bytes written as \xNN, so a stray
// escape sequence cannot drive the terminal, and a very long text cut, saying how long it was,
// so one huge word does not flood the output.
std::string shownText(std::string_view text);

}  // namespace script
