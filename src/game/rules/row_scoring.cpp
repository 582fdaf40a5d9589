#include "game/rules/row_scoring.h"

#include <algorithm>
#include <array>

#include "game/rules/match_rules.h"

namespace rules {

namespace {

constexpr std::size_t kDiceInTriple = kSetSize;

constexpr const char* kHiddenTag = " ";

int singlePoints(Face face) {
  if (face == kFaceOne) return kOnePoints;
  if (face == kFaceFive) return kFivePoints;
  return 0;
}

// Every die first shows what it would earn alone; sets and patterns then take that back.
int scoreSingles(std::span<const Face> faces, RowScore& row) {
  int points = 0;
  for (Face face : faces) {
    const int single = singlePoints(face);
    // A die that earns nothing yet (the first of a set still being set aside) says so in a
    // number, as every other tag does.
    row.slots.push_back({single, true, single});
    points += single;
  }
  return points;
}

// Returns the points the die had, so the caller can take them out of the row.
int clearSlot(SlotScore& slot) {
  const int had = slot.points;
  slot = {0, false, 0};
  return had;
}

void showValue(SlotScore& slot, int value) {
  slot.tagShown = true;
  slot.tagValue = value;
}

int setCount(const FaceTally& tally) {
  int sets = 0;
  for (Face face = 0; face < kFaceCount; ++face) {
    if (formsSet(tally, face)) ++sets;
  }
  return sets;
}

Face lowestSetFace(const FaceTally& tally) {
  Face face = 0;
  while (!formsSet(tally, face)) ++face;
  return face;
}

// The fourth, fifth and sixth equal die each earn the triple value on their own.
int scoreExtraDice(const DicePositions& set, int value, RowScore& row) {
  int added = 0;
  for (std::size_t k = kDiceInTriple; k < set.size(); ++k) {
    SlotScore& slot = row.slots[set[k]];
    slot.points = value;
    showValue(slot, value);
    added += value;
  }
  return added;
}

// The other set has no combo line of its own: its value shows on its first die's tag while
// that die's own points stay 0.
int scoreSecondSet(std::span<const Face> faces, Face setFace, RowScore& row) {
  int change = 0;
  std::size_t first = faces.size();
  for (std::size_t die = 0; die < faces.size(); ++die) {
    if (faces[die] == setFace) continue;
    change -= clearSlot(row.slots[die]);
    if (first == faces.size()) first = die;
  }
  const int value = tripleValue(faces[first]);
  showValue(row.slots[first], value);
  return change + value;
}

// Returns what the sets change in the row score: their values, less the single points that
// their ones and fives no longer earn.
int scoreSets(std::span<const Face> faces, const FaceTally& tally, RowScore& row) {
  const int sets = setCount(tally);
  if (sets == 0) return 0;
  const Face setFace = lowestSetFace(tally);
  const DicePositions set = diceShowing(faces, setFace);
  int change = 0;
  for (std::size_t die : set) change -= clearSlot(row.slots[die]);
  const int value = tripleValue(setFace);
  row.comboLine = {true, value, set.front()};
  change += value;
  if (set.size() > kDiceInTriple) {
    change += scoreExtraDice(set, value, row);
  } else if (sets > 1) {
    change += scoreSecondSet(faces, setFace, row);
  }
  return change;
}

// A straight or three pairs scores as a whole and replaces everything else on the row.
int replaceRow(RowScore& row, int points) {
  for (SlotScore& slot : row.slots) clearSlot(slot);
  return points;
}

}  // namespace

int tripleValue(Face face) {
  return isFace(face) ? kTripleValues[static_cast<std::size_t>(face)] : 0;
}

std::string SlotScore::tagText() const { return tagShown ? std::to_string(tagValue) : kHiddenTag; }

RowScore scoreRow(std::span<const Face> dice) {
  const std::span<const Face> faces = dice.first(std::min(dice.size(), kMaxDice));
  RowScore row;
  const FaceTally tally = tallyFaces(faces);
  int points = scoreSingles(faces, row);
  points += scoreSets(faces, tally, row);
  if (isStraight(tally)) points = replaceRow(row, kStraightPoints);
  if (isThreePairs(tally)) points = replaceRow(row, kThreePairsPoints);
  row.points = points;
  return row;
}

}  // namespace rules
