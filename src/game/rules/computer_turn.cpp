#include "game/rules/computer_turn.h"

#include <algorithm>
#include <array>

#include "game/rules/single_player_odds.h"
#include "game/rules/throw_table.h"

namespace rules {

namespace {

constexpr int kDice = static_cast<int>(kMaxDice);
// Turn scores past this many steps (a chain of free rolls to 25,000 points) are too rare to
// count; what reaches them banks there.
constexpr int kLongestTurn = 500;
constexpr double kNegligible = 1e-13;

// Every lit die, as the computer sets them aside: the keep with the most dice.
const Keep& everyLitDie(const DiceThrow& thrown) {
  return *std::max_element(thrown.keeps.begin(), thrown.keeps.end(),
                           [](const Keep& a, const Keep& b) {
                             auto dice = [](const Keep& keep) {
                               int count = 0;
                               for (auto c : keep.counts) count += c;
                               return count;
                             };
                             return dice(a) < dice(b);
                           });
}

ComputerTurn playOut() {
  ComputerTurn turn;
  turn.bankChance.assign(kLongestTurn + 1, 0.0);
  // The chance of being about to throw so many dice with so many steps; keeps always score, so
  // the turn only climbs.
  std::vector<std::array<double, kMaxDice>> about(kLongestTurn + 1);
  about[0][kMaxDice - 1] = 1.0;
  const ThrowTable& table = ThrowTable::instance();
  for (int steps = 0; steps <= kLongestTurn; ++steps) {
    for (int dice = 1; dice <= kDice; ++dice) {
      const double here =
          about[static_cast<std::size_t>(steps)][static_cast<std::size_t>(dice - 1)];
      if (here == 0.0) continue;
      for (const DiceThrow& thrown : table.of(dice).throws) {
        const double chance = here * thrown.chance;
        if (thrown.keeps.empty()) {
          (steps == 0 ? turn.firstThrowFarkle : turn.laterFarkle) += chance;
          continue;
        }
        const Keep& keep = everyLitDie(thrown);
        const int after = std::min(steps + keep.steps, kLongestTurn);
        // Six dice to throw after a keep means a free roll, which the computer always takes.
        const bool freeRoll = keep.diceLeft == kDice;
        if ((after >= kBankSteps && !freeRoll) || after == kLongestTurn) {
          turn.bankChance[static_cast<std::size_t>(after)] += chance;
        } else {
          about[static_cast<std::size_t>(after)][static_cast<std::size_t>(keep.diceLeft - 1)] +=
              chance;
        }
      }
    }
  }
  // The longest turns are too rare to weigh one by one: their chance joins the last kept score.
  double tail = 0.0;
  while (turn.bankChance.size() > kBankSteps + 1 && tail + turn.bankChance.back() < kNegligible) {
    tail += turn.bankChance.back();
    turn.bankChance.pop_back();
  }
  turn.bankChance.back() += tail;
  return turn;
}

}  // namespace

const ComputerTurn& ComputerTurn::instance() {
  static const ComputerTurn turn = playOut();
  return turn;
}

namespace {

// The computer's final total less its total now, by its counter now and the turns it has left:
// its turns do not depend on its total, so one table serves every total.
struct FinishOffsets {
  int lowest = 0;              // the offset of chance[0]
  std::vector<double> chance;  // by offset
};

using OffsetTable = std::array<std::array<FinishOffsets, kRoundCount + 1>, kMostComputerStreak + 1>;

void addShifted(const FinishOffsets& from, int shift, double weight, FinishOffsets& to) {
  const auto start = static_cast<std::size_t>(from.lowest + shift - to.lowest);
  for (std::size_t at = 0; at < from.chance.size(); ++at) {
    to.chance[start + at] += weight * from.chance[at];
  }
}

// A turn ends in a bank of some steps (counter cleared), a farkle on its first throw (counter on,
// a penalty from the third), or a farkle later (counter back to one).
OffsetTable offsetTable() {
  const ComputerTurn& turn = ComputerTurn::instance();
  const int longest = static_cast<int>(turn.bankChance.size()) - 1;
  OffsetTable table;
  for (auto& byTurns : table) byTurns[0] = {0, {1.0}};
  for (int turns = 1; turns <= kRoundCount; ++turns) {
    for (int counter = 0; counter <= kMostComputerStreak; ++counter) {
      FinishOffsets& finish =
          table[static_cast<std::size_t>(counter)][static_cast<std::size_t>(turns)];
      finish.lowest = -kPenaltySteps * turns;
      finish.chance.assign(static_cast<std::size_t>(longest * turns - finish.lowest + 1), 0.0);
      const auto before = static_cast<std::size_t>(turns - 1);
      const int farkled = std::min(counter + 1, kMostComputerStreak);
      const int penalty = farkled >= kFarklesForPenalty ? kPenaltySteps : 0;
      addShifted(table[static_cast<std::size_t>(farkled)][before], -penalty, turn.firstThrowFarkle,
                 finish);
      addShifted(table[1][before], 0, turn.laterFarkle, finish);
      for (int steps = kBankSteps; steps <= longest; ++steps) {
        const double chance = turn.bankChance[static_cast<std::size_t>(steps)];
        if (chance != 0.0) addShifted(table[0][before], steps, chance, finish);
      }
    }
  }
  return table;
}

}  // namespace

void computerFinish(int banked, int streak, int turnsLeft, int cap, ComputerFinish& finish) {
  static const OffsetTable table = offsetTable();
  const FinishOffsets& offsets =
      table[static_cast<std::size_t>(std::min(streak, kMostComputerStreak))]
           [static_cast<std::size_t>(turnsLeft)];
  finish.lowest = banked + offsets.lowest;
  finish.chance.assign(static_cast<std::size_t>(std::max(cap, finish.lowest) - finish.lowest + 1),
                       0.0);
  for (std::size_t at = 0; at < offsets.chance.size(); ++at) {
    finish.chance[std::min(at, finish.chance.size() - 1)] += offsets.chance[at];
  }
}

}  // namespace rules
