#pragma once

#include <string>
#include <string_view>

namespace engine {

// For a text renderer that places characters left to right in stored order: each run of
// right-to-left letters (Hebrew, Arabic, …), with the blanks between its words, reversed so that
// it reads right to left, each letter keeping its vowel marks. The line itself stays left to
// right, and Latin letters and digits keep their order. Not the full bidirectional algorithm,
// but a name typed in Hebrew or Arabic reads as typed.
std::string inReadingOrder(std::string_view stored);

}  // namespace engine
