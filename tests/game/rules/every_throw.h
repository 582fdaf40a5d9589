#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/rules/face_tally.h"

namespace rules::testing {

// Visits every throw of one to six dice whose values run from lowest to highest, counting over
// the dice, first die fastest.
template <class Visit>
void forEveryThrow(Face lowest, Face highest, Visit visit) {
  for (std::size_t dice = 1; dice <= kMaxDice; ++dice) {
    std::vector<Face> faces(dice, lowest);
    for (;;) {
      visit(std::span<const Face>(faces));
      std::size_t die = 0;
      while (die < dice && faces[die] == highest) faces[die++] = lowest;
      if (die == dice) break;
      ++faces[die];
    }
  }
}

}  // namespace rules::testing
