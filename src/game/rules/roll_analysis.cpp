#include "game/rules/roll_analysis.h"

#include <algorithm>

namespace rules {

namespace {

DicePositions wholeThrow(std::size_t dice) {
  DicePositions lit;
  for (std::size_t die = 0; die < dice; ++die) lit.push_back(die);
  return lit;
}

// Ones and fives light however many there are; other faces only as a set.
bool lightsFace(const FaceTally& tally, Face face) {
  if (tally.counts[static_cast<std::size_t>(face)] == 0) return false;
  return face == kFaceOne || face == kFaceFive || formsSet(tally, face);
}

// The throw is looked through once per face that lights, never for a face it does not show.
DicePositions singlesAndSets(std::span<const Face> faces, const FaceTally& tally) {
  DicePositions lit;
  for (Face face = 0; face < kFaceCount; ++face) {
    if (!lightsFace(tally, face)) continue;
    for (std::size_t die = 0; die < faces.size(); ++die) {
      if (faces[die] == face) lit.push_back(die);
    }
  }
  return lit;
}

}  // namespace

ThrowAnalysis analyseThrow(std::span<const Face> thrown) {
  const std::span<const Face> faces = thrown.first(std::min(thrown.size(), kMaxDice));
  const FaceTally tally = tallyFaces(faces);
  ThrowAnalysis analysis;
  // A straight or three pairs scores only as a whole, so every die of it lights, even those
  // that would score nothing on their own.
  if (isStraight(tally) || isThreePairs(tally)) {
    analysis.litDice = wholeThrow(faces.size());
  } else {
    analysis.litDice = singlesAndSets(faces, tally);
  }
  analysis.isFarkle = analysis.litDice.empty();
  return analysis;
}

}  // namespace rules
