#pragma once

#include <span>
#include <string>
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

// The pips back again, for a failure to name its case.
inline std::string pipsOf(std::span<const Face> faces) {
  std::string pips;
  for (Face face : faces) pips.push_back(static_cast<char>('1' + face));
  return pips;
}

}  // namespace rules::testing
