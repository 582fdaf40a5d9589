#include "game/rules/roll_analysis.h"

#include <numeric>

namespace rules {

namespace {

std::vector<std::size_t> wholeThrow(std::size_t dice) {
  std::vector<std::size_t> lit(dice);
  std::iota(lit.begin(), lit.end(), std::size_t{0});
  return lit;
}

// Ones and fives light however many there are; other faces only as a set.
bool lightsFace(const FaceTally& tally, Face face) {
  return face == kFaceOne || face == kFaceFive || formsSet(tally, face);
}

std::vector<std::size_t> singlesAndSets(std::span<const Face> faces, const FaceTally& tally) {
  std::vector<std::size_t> lit;
  for (Face face = 0; face < kFaceCount; ++face) {
    if (!lightsFace(tally, face)) continue;
    const std::vector<std::size_t> showing = diceShowing(faces, face);
    lit.insert(lit.end(), showing.begin(), showing.end());
  }
  return lit;
}

}  // namespace

ThrowAnalysis analyseThrow(std::span<const Face> faces) {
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
