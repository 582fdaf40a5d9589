/*
 * Counts how many dice show each face and reads the patterns of a throw from those counts. Values
 * that are no face add to the number of dice but to no count, so six dice with one such value can
 * be neither a straight nor three pairs.
 */
#include "game/rules/face_tally.h"

#include <algorithm>

#include "game/rules/up_to_six.h"

namespace rules {

namespace {

constexpr int kPairSize = 2;
constexpr int kPairsInThreePairs = 3;

std::size_t countIndex(Face face) { return static_cast<std::size_t>(face); }

int countOf(const FaceTally& tally, Face face) {
  return isFace(face) ? tally.counts[countIndex(face)] : 0;
}

}  // namespace

bool isFace(Face value) { return value >= 0 && value < kFaceCount; }

FaceTally tallyFaces(std::span<const Face> faces) {
  FaceTally tally;
  tally.dice = faces.size();
  for (Face face : faces) {
    if (isFace(face)) ++tally.counts[countIndex(face)];
  }
  return tally;
}

bool formsSet(const FaceTally& tally, Face face) { return countOf(tally, face) >= kSetSize; }

bool isStraight(const FaceTally& tally) {
  return tally.dice == kMaxDice && std::none_of(tally.counts.begin(), tally.counts.end(),
                                                [](int count) { return count == 0; });
}

// Each count must be exactly two: four equal dice and a pair give counts 4 and 2, which is one
// pair, not three.
bool isThreePairs(const FaceTally& tally) {
  return tally.dice == kMaxDice &&
         std::count(tally.counts.begin(), tally.counts.end(), kPairSize) == kPairsInThreePairs;
}

DicePositions diceShowing(std::span<const Face> faces, Face face) {
  DicePositions dice;
  for (std::size_t die = 0; die < faces.size(); ++die) {
    if (faces[die] == face) dice.push_back(die);
  }
  return dice;
}

}  // namespace rules
