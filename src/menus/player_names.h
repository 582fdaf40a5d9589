#pragma once

#include <string>

// How the match and its dialogs name the players when nothing was typed for them.
namespace player_names {

inline constexpr const char* kSinglePlayer = "YOU";
inline constexpr const char* kPlayer1 = "PLAYER 1";
inline constexpr const char* kPlayer2 = "PLAYER 2";
inline constexpr const char* kComputer = "Vs Computer";

inline std::string typedOr(const std::string& typed, const char* fallback) {
  return typed.empty() ? std::string(fallback) : typed;
}

}  // namespace player_names
