#include "game/rules/roll_analysis.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace rules {

namespace {

constexpr std::array<std::size_t, kMaxDice> kThrowOrder{0, 1, 2, 3, 4, 5};

// Ones and fives light however many there are; other faces only as a set.
constexpr FaceMask kSingleFaces = faceBit(kFaceOne) | faceBit(kFaceFive);

// One pass puts every lit die straight in its place, after the lit dice of the lower faces and
// those of its own face thrown before it; a die that does not light goes to a spare place past
// the list. Looking the throw through once per lit face cost three times as much at six dice.
DicePositions litInFaceOrder(std::span<const Face> faces, const FaceTally& tally, FaceMask lit) {
  const std::uint32_t litCounts = tally.fields & (lit * kTallyFieldMask);
  std::array<std::size_t, kMaxDice + 1> places{};
  std::uint32_t next = sumsBelow(litCounts);
  for (std::size_t die = 0; die < faces.size(); ++die) {
    const int shift = tallyShift(tallyField(faces[die]));
    const std::uint32_t lights = (lit >> shift) & 1U;
    const std::size_t place = lights != 0 ? (next >> shift) & kTallyFieldMask : kMaxDice;
    places[place] = die;
    next += lights << shift;
  }
  return DicePositions(places, static_cast<std::size_t>(sumOverFaces(litCounts)));
}

}  // namespace

ThrowAnalysis analyseThrow(std::span<const Face> thrown) {
  const std::span<const Face> faces = thrown.first(std::min(thrown.size(), kMaxDice));
  const FaceTally tally = tallyFaces(faces);
  ThrowAnalysis analysis;
  // A straight or three pairs scores only as a whole, so every die of it lights, even those
  // that would score nothing on their own.
  if (isStraight(tally) || isThreePairs(tally)) {
    analysis.litDice = DicePositions(kThrowOrder, faces.size());
  } else {
    const FaceMask lit = (facesShown(tally) & kSingleFaces) | facesWithSets(tally);
    analysis.litDice = litInFaceOrder(faces, tally, lit);
  }
  analysis.isFarkle = analysis.litDice.empty();
  return analysis;
}

}  // namespace rules
