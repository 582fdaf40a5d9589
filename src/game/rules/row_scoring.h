#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "game/rules/face_tally.h"
#include "game/rules/up_to_six.h"

namespace rules {

// The points of three equal faces: 1000 for ones, otherwise 100 times the pips; 0 for a value
// that is no face.
int tripleValue(Face face);

// One occupied slot after scoring: the points this die earns on its own and its score tag.
// A hidden tag always carries the text " "; a shown one carries its number: "100", "50", "0"
// or a set's value.
struct SlotScore {
  int points = 0;
  bool tagShown = false;
  int tagValue = 0;

  std::string tagText() const;
};

// The row's combo line belongs to the lowest face that forms a set. slot is the position of
// that set's first die in the row (0 to 3), which picks where the line stands.
struct ComboLine {
  bool shown = false;
  int value = 0;
  std::size_t slot = 0;
};

struct RowScore {
  int points = 0;
  UpToSix<SlotScore> slots;  // one per die, in the order given
  ComboLine comboLine;
};

// faces: the dice on a board row in slot order; the board keeps them sorted highest face
// first, and the combo line and the tag of a second set follow from that order. Dice past the
// sixth are not looked at.
RowScore scoreRow(std::span<const Face> faces);

}  // namespace rules
