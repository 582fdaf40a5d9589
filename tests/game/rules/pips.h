#pragma once

#include <string_view>
#include <vector>

#include "game/rules/face_tally.h"

namespace rules::testing {

// Cases are written as the pips a player sees, "52221" for a five, three twos and a one.
inline std::vector<Face> facesOf(std::string_view pips) {
  std::vector<Face> faces;
  for (char pip : pips) faces.push_back(pip - '1');
  return faces;
}

}  // namespace rules::testing
