#include "game/rules/throw_table.h"

#include <algorithm>
#include <map>

#include "game/rules/roll_analysis.h"
#include "game/rules/row_scoring.h"

namespace rules {

namespace {

int diceIn(const FaceCounts& counts) {
  int dice = 0;
  for (std::uint8_t count : counts) dice += count;
  return dice;
}

double factorial(int n) { return n <= 1 ? 1.0 : n * factorial(n - 1); }

// The chance of a throw of n dice showing exactly these counts, in any order.
double chanceOf(const FaceCounts& counts, int dice) {
  double arrangements = factorial(dice);
  for (std::uint8_t count : counts) arrangements /= factorial(count);
  double throwsOfN = 1.0;
  for (int die = 0; die < dice; ++die) throwsOfN *= kFaceCount;
  return arrangements / throwsOfN;
}

// The match refuses a throw or a bank while the row holds a die that earns nothing on its own
// and belongs to no set, unless the keep took every free die (a free roll is then pending).
bool passesWrongDiceCheck(const RowScore& row, bool takesEveryDie) {
  if (takesEveryDie || row.comboLine.value != 0) return true;
  return std::all_of(row.slots.begin(), row.slots.end(),
                     [](const SlotScore& slot) { return slot.points != 0; });
}

// Dice that did not light stay among the free dice even when placed on the row, so a keep is
// made of lit dice only.
FaceCounts litCounts(const FaceCounts& counts) {
  const std::vector<Face> faces = facesOf(counts);
  FaceCounts lit{};
  for (std::size_t die : analyseThrow(faces).litDice) ++lit[static_cast<std::size_t>(faces[die])];
  return lit;
}

void addKeep(const FaceCounts& kept, int dice, std::vector<Keep>& keeps) {
  const int keptDice = diceIn(kept);
  if (keptDice == 0) return;
  const RowScore row = scoreRow(facesOf(kept));
  const bool takesEveryDie = keptDice == dice;
  if (!passesWrongDiceCheck(row, takesEveryDie)) return;
  const int left = takesEveryDie ? static_cast<int>(kMaxDice) : dice - keptDice;
  keeps.push_back({kept, row.points / kPointStep, left});
}

std::vector<Keep> keepsOf(const FaceCounts& counts, int dice) {
  const FaceCounts lit = litCounts(counts);
  std::vector<Keep> keeps;
  FaceCounts kept{};
  // Every sub-collection of the lit dice, counted like an odometer over the faces.
  for (;;) {
    addKeep(kept, dice, keeps);
    std::size_t face = 0;
    while (face < kept.size() && kept[face] == lit[face]) kept[face++] = 0;
    if (face == kept.size()) return keeps;
    ++kept[face];
  }
}

std::vector<Choice> choicesOf(const std::vector<Keep>& keeps) {
  std::array<int, kMaxDice + 1> best{};
  for (const Keep& keep : keeps) {
    int& steps = best[static_cast<std::size_t>(keep.diceLeft)];
    steps = std::max(steps, keep.steps);
  }
  std::vector<Choice> choices;
  for (int left = 1; left <= static_cast<int>(kMaxDice); ++left) {
    const int steps = best[static_cast<std::size_t>(left)];
    if (steps > 0) choices.push_back({steps, left});
  }
  return choices;
}

void groupChoices(DiceThrows& throws) {
  std::map<std::vector<std::pair<int, int>>, double> byChoices;
  for (const DiceThrow& thrown : throws.throws) {
    if (thrown.keeps.empty()) {
      throws.farkleChance += thrown.chance;
      continue;
    }
    std::vector<std::pair<int, int>> key;
    for (const Choice& choice : choicesOf(thrown.keeps))
      key.emplace_back(choice.steps, choice.diceLeft);
    byChoices[key] += thrown.chance;
  }
  for (const auto& [key, chance] : byChoices) {
    throws.groups.push_back({chance, static_cast<std::uint32_t>(throws.choices.size()),
                             static_cast<std::uint32_t>(key.size())});
    for (const auto& [steps, left] : key) throws.choices.push_back({steps, left});
  }
}

DiceThrows throwsOf(int dice) {
  DiceThrows throws;
  FaceCounts counts{};
  // Every way to spread the dice over the faces, faces in ascending order of their counts' code.
  auto spread = [&](auto& self, std::size_t face, int left) -> void {
    if (face + 1 == counts.size()) {
      counts[face] = static_cast<std::uint8_t>(left);
      throws.throws.push_back({counts, chanceOf(counts, dice), keepsOf(counts, dice)});
      return;
    }
    for (int here = 0; here <= left; ++here) {
      counts[face] = static_cast<std::uint8_t>(here);
      self(self, face + 1, left - here);
    }
  };
  spread(spread, 0, dice);
  std::sort(throws.throws.begin(), throws.throws.end(),
            [](const DiceThrow& a, const DiceThrow& b) { return a.counts < b.counts; });
  groupChoices(throws);
  return throws;
}

}  // namespace

FaceCounts countFaces(std::span<const Face> faces) {
  FaceCounts counts{};
  for (Face face : faces) ++counts[static_cast<std::size_t>(face)];
  return counts;
}

std::vector<Face> facesOf(const FaceCounts& counts) {
  std::vector<Face> faces;
  for (Face face = kFaceCount - 1; face >= 0; --face) {
    faces.insert(faces.end(), counts[static_cast<std::size_t>(face)], face);
  }
  return faces;
}

std::string pipsOf(const FaceCounts& counts, std::string_view separator) {
  std::string pips;
  for (std::size_t face = 0; face < counts.size(); ++face) {
    for (int die = 0; die < counts[face]; ++die) {
      if (!pips.empty()) pips += separator;
      pips += std::to_string(face + 1);
    }
  }
  return pips;
}

const ThrowTable& ThrowTable::instance() {
  static const ThrowTable table;
  return table;
}

ThrowTable::ThrowTable() {
  for (int dice = 1; dice <= static_cast<int>(kMaxDice); ++dice) {
    byDice_[static_cast<std::size_t>(dice - 1)] = throwsOf(dice);
  }
}

const DiceThrow* ThrowTable::find(std::span<const Face> faces) const {
  if (faces.empty() || faces.size() > kMaxDice) return nullptr;
  if (!std::all_of(faces.begin(), faces.end(), isFace)) return nullptr;
  const FaceCounts counts = countFaces(faces);
  const std::vector<DiceThrow>& throws = of(static_cast<int>(faces.size())).throws;
  auto found =
      std::lower_bound(throws.begin(), throws.end(), counts,
                       [](const DiceThrow& a, const FaceCounts& b) { return a.counts < b; });
  return found != throws.end() && found->counts == counts ? &*found : nullptr;
}

}  // namespace rules
