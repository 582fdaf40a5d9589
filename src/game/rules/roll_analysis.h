#pragma once

#include <cstddef>
#include <span>

#include "game/rules/face_tally.h"
#include "game/rules/up_to_six.h"

namespace rules {

// What the look at a fresh throw finds. litDice are positions in the thrown list, in the order
// the deciding rule lists them: the whole throw in throw order for a straight or three pairs,
// otherwise by face (ones, then sets of twos, threes and fours, then fives, then sets of sixes)
// and within a face in throw order. A farkle lights nothing.
struct ThrowAnalysis {
  DicePositions litDice;
  bool isFarkle = false;
};

// faces: the dice just thrown, in throw order (one to six of them; any past the sixth are not
// looked at).
ThrowAnalysis analyseThrow(std::span<const Face> faces);

}  // namespace rules
