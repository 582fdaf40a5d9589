#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace rules {

// A die face as the dice hold it, 0..5; the pips shown are the face plus one.
using Face = int;

inline constexpr Face kFaceOne = 0;
inline constexpr Face kFaceFive = 4;
inline constexpr int kFaceCount = 6;
// The cup holds six dice, so a throw and a board row never hold more.
inline constexpr std::size_t kMaxDice = 6;
// Three equal faces make a set; every further equal die adds to it.
inline constexpr int kSetSize = 3;

constexpr bool isFace(Face value) { return value >= 0 && value < kFaceCount; }

// How many dice show each face, three bits a face in one integer: the rules run on every throw
// and every tap, and a simulation runs them millions of times, so they read a throw's patterns
// in a few instructions. Six dice never fill a field, so a sum of fields never carries into the
// next one. Values that are no face are counted in a field
// after the faces': they count as dice but never complete a pattern.
struct FaceTally {
  std::uint32_t fields = 0;
};

inline constexpr int kTallyFieldBits = 3;
inline constexpr std::uint32_t kTallyFieldMask = (1U << kTallyFieldBits) - 1;
inline constexpr int kNoFaceField = kFaceCount;

// The field a value is counted in.
constexpr int tallyField(Face value) { return isFace(value) ? value : kNoFaceField; }
constexpr int tallyShift(int field) { return field * kTallyFieldBits; }

// Faces picked out of a tally: the lowest bit of each picked face's field.
using FaceMask = std::uint32_t;
inline constexpr FaceMask kEveryFace = 0b001'001'001'001'001'001;

constexpr FaceMask faceBit(Face face) { return 1U << tallyShift(face); }

// The first six of the values: the rest are not looked at.
constexpr FaceTally tallyFaces(std::span<const Face> faces) {
  FaceTally tally;
  for (Face face : faces.first(std::min(faces.size(), kMaxDice))) {
    tally.fields += 1U << tallyShift(tallyField(face));
  }
  return tally;
}

constexpr FaceMask facesShown(const FaceTally& tally) {
  const std::uint32_t f = tally.fields;
  return (f | (f >> 1) | (f >> 2)) & kEveryFace;
}

// The faces shown at least three times: a field of 4 or more, or of 3.
constexpr FaceMask facesWithSets(const FaceTally& tally) {
  const std::uint32_t f = tally.fields;
  return ((f >> 2) | ((f >> 1) & f)) & kEveryFace;
}

constexpr FaceMask facesInPairs(const FaceTally& tally) {
  const std::uint32_t f = tally.fields;
  return (f >> 1) & ~f & ~(f >> 2) & kEveryFace;
}

// A field past every field a value is counted in.
inline constexpr int kNoField = kNoFaceField + 1;

// The lowest face picked, or kNoField when none is.
constexpr int lowestFaceIn(FaceMask faces) {
  return std::countr_zero(faces | faceBit(kNoField)) / kTallyFieldBits;
}

// Each face's field of the result holds the sum of the lower faces' fields: a product with a one
// in every field adds up the fields below, and six dice never carry.
constexpr std::uint32_t sumsBelow(std::uint32_t fields) {
  return (fields << kTallyFieldBits) * kEveryFace;
}

constexpr int sumOverFaces(std::uint32_t fields) {
  return static_cast<int>((sumsBelow(fields) >> tallyShift(kFaceCount)) & kTallyFieldMask);
}

// Six dice showing six different faces: every face's field holds one, so none is no face.
constexpr bool isStraight(const FaceTally& tally) { return tally.fields == kEveryFace; }

// Six dice showing three faces exactly twice each; four equal faces are not two pairs. Three
// pairs are six dice already, so none of them is no face.
constexpr bool isThreePairs(const FaceTally& tally) {
  constexpr int kPairsInThreePairs = 3;
  return sumOverFaces(facesInPairs(tally)) == kPairsInThreePairs;
}

}  // namespace rules
