#pragma once

#include <string>
#include <string_view>

#include "engine/value.h"

namespace script {

// Floats compare within this much unless an expectation says otherwise.
inline constexpr double kValueTolerance = 0.001;

// Whether a value reads as the script's word: numbers as numbers, booleans as true / false,
// names and texts exactly, an empty reference as none, a list as its items in one word,
// separated by blanks.
bool valueMatches(const engine::Value& actual, std::string_view expected);

// The value in script syntax, for failure lines.
std::string describeValue(const engine::Value& value);

}  // namespace script
