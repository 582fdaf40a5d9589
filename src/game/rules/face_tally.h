#pragma once

#include <array>
#include <cstddef>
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

bool isFace(Face value);

// How many dice show each face. Values that are no face are left out of the counts but not
// out of the number of dice, so they can never complete a pattern.
struct FaceTally {
  std::array<int, kFaceCount> counts{};
  std::size_t dice = 0;
};

FaceTally tallyFaces(std::span<const Face> faces);
bool formsSet(const FaceTally& tally, Face face);

// Six dice showing six different faces.
bool isStraight(const FaceTally& tally);
// Six dice showing three faces exactly twice each; four equal faces are not two pairs.
bool isThreePairs(const FaceTally& tally);

}  // namespace rules
