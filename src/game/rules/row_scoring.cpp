#include "game/rules/row_scoring.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/rules/match_rules.h"

namespace rules {

namespace {

constexpr const char* kHiddenTag = " ";

// What each die's tag shows by its tally field, until a set takes its face over: what the die
// earns alone, nothing for a value that is no face.
using FieldValues = std::array<int, kNoField + 1>;
constexpr FieldValues kSinglePoints = [] {
  FieldValues points{};
  points[kFaceOne] = kOnePoints;
  points[kFaceFive] = kFivePoints;
  return points;
}();

// Which dice of a face hide their tags, a bit for each number of that face's dice before it and
// a byte a tally field: the first three of a set, and all but the first of a second set.
using HiddenTags = std::uint64_t;
constexpr int kHiddenTagBits = 8;
constexpr HiddenTags kSetHidesItsFirstThree = 0b000111;
constexpr HiddenTags kSecondSetShowsOnlyItsFirst = 0b111110;

// The sets on a row: the lowest face with one and, when there are two, the other; kNoField
// where there is none, worth nothing.
struct RowSets {
  int first = kNoField;
  int firstValue = 0;
  int second = kNoField;
  int secondValue = 0;
};

RowSets setsOf(const FaceTally& tally) {
  const FaceMask sets = facesWithSets(tally);
  const int first = lowestFaceIn(sets);
  const int second = lowestFaceIn(sets & (sets - 1));
  return {first, tripleValue(first), second, tripleValue(second)};
}

// A straight or three pairs scores as a whole and hides every tag on the row.
RowScore wholeRow(std::size_t dice, int points) {
  RowScore row;
  for (std::size_t die = 0; die < dice; ++die) row.slots.push_back({});
  row.points = points;
  return row;
}

// Every die shows what it earns alone, except the dice of a set: its first three hide their
// tags, the combo line standing on the first of them, and every die past them earns the set's
// value again. A second set earns nothing die by die; its value shows on its first die's tag. A
// die that earns nothing yet (the first of a set still being set aside) says so in a number, as
// every other tag does. The row is looked through once, whatever it shows.
RowScore diceByDice(std::span<const Face> faces, const RowSets& sets) {
  FieldValues tagValues = kSinglePoints;
  tagValues[static_cast<std::size_t>(sets.first)] = sets.firstValue;
  tagValues[static_cast<std::size_t>(sets.second)] = sets.secondValue;
  const HiddenTags hidden = (kSetHidesItsFirstThree << (sets.first * kHiddenTagBits)) |
                            (kSecondSetShowsOnlyItsFirst << (sets.second * kHiddenTagBits));
  RowScore row;
  std::uint32_t seen = 0;
  std::size_t comboSlot = 0;
  int points = sets.firstValue + sets.secondValue;
  for (std::size_t die = 0; die < faces.size(); ++die) {
    const int field = tallyField(faces[die]);
    const int shift = tallyShift(field);
    const auto before = static_cast<int>((seen >> shift) & kTallyFieldMask);
    seen += 1U << shift;
    const bool shown = ((hidden >> (field * kHiddenTagBits + before)) & 1U) == 0;
    const int tag = shown ? tagValues[static_cast<std::size_t>(field)] : 0;
    const int earned = field == sets.second ? 0 : tag;
    row.slots.push_back({earned, shown, tag});
    points += earned;
    if (field == sets.first && before == 0) comboSlot = die;
  }
  if (sets.first != kNoField) row.comboLine = {true, sets.firstValue, comboSlot};
  row.points = points;
  return row;
}

}  // namespace

int tripleValue(Face face) {
  return isFace(face) ? kTripleValues[static_cast<std::size_t>(face)] : 0;
}

std::string SlotScore::tagText() const { return tagShown ? std::to_string(tagValue) : kHiddenTag; }

RowScore scoreRow(std::span<const Face> dice) {
  const std::span<const Face> faces = dice.first(std::min(dice.size(), kMaxDice));
  const FaceTally tally = tallyFaces(faces);
  if (isStraight(tally)) return wholeRow(faces.size(), kStraightPoints);
  if (isThreePairs(tally)) return wholeRow(faces.size(), kThreePairsPoints);
  return diceByDice(faces, setsOf(tally));
}

}  // namespace rules
