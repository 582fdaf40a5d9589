#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/script/result.h"

namespace script {

using Words = std::vector<std::string>;

// The words of one script line. Blanks separate words; a double-quoted word keeps its blanks and
// takes \" and \\ inside. A blank line or one whose first word starts with # has no words.
Result<Words> splitLine(std::string_view line);

// A word written so that splitLine reads it back: quoted where it is empty or holds blanks,
// quotes or backslashes. Failure lines use it, so they can be pasted into a script.
std::string quoteWord(std::string_view word);
std::string joinWords(const Words& words);

}  // namespace script
