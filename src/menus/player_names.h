#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/utf8.h"

// How the match and its dialogs name the players when nothing was typed for them.
namespace player_names {

inline constexpr const char* kSinglePlayer = "YOU";
inline constexpr const char* kPlayer1 = "PLAYER 1";
inline constexpr const char* kPlayer2 = "PLAYER 2";
inline constexpr const char* kComputer = "Vs Computer";

// Enough for a first name and a surname's initial, short enough for the match's header.
inline constexpr std::size_t kLongestName = 20;

// A name as the game shows it: a stored name from before the limit, or one set from outside the
// name field, is cut to the limit and loses its control characters as typing would.
inline std::string shownName(std::string_view typed) {
  return std::string(
      engine::utf8::firstCharacters(engine::utf8::withoutControlCharacters(typed), kLongestName));
}

inline std::string typedOr(const std::string& typed, const char* fallback) {
  std::string shown = shownName(typed);
  return shown.empty() ? std::string(fallback) : shown;
}

}  // namespace player_names
