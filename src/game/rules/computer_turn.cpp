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

void computerFinish(int banked, int streak, int turnsLeft, int cap, ComputerFinish& finish) {
  const ComputerTurn& turn = ComputerTurn::instance();
  const int lowest = banked - kPenaltySteps * turnsLeft;
  // A total this high stays at or above the cap whatever penalties follow, so higher ones are
  // kept together here.
  const int high = std::max(cap, banked) + kPenaltySteps * turnsLeft;
  const auto width = static_cast<std::size_t>(high - lowest + 1);
  auto slot = [&](int total) { return static_cast<std::size_t>(std::min(total, high) - lowest); };
  auto& now = finish.now;
  auto& next = finish.next;
  for (auto& totals : now) totals.assign(width, 0.0);
  for (auto& totals : next) totals.assign(width, 0.0);
  now[static_cast<std::size_t>(std::min(streak, kMostComputerStreak))][slot(banked)] = 1.0;
  for (int played = 0; played < turnsLeft; ++played) {
    for (auto& totals : next) std::fill(totals.begin(), totals.end(), 0.0);
    for (int counter = 0; counter <= kMostComputerStreak; ++counter) {
      const std::vector<double>& from = now[static_cast<std::size_t>(counter)];
      const int farkled = std::min(counter + 1, kMostComputerStreak);
      const int penalty = farkled >= kFarklesForPenalty ? kPenaltySteps : 0;
      for (std::size_t at = 0; at < width; ++at) {
        const double here = from[at];
        if (here == 0.0) continue;
        const int total = lowest + static_cast<int>(at);
        next[static_cast<std::size_t>(farkled)][slot(total - penalty)] +=
            here * turn.firstThrowFarkle;
        next[1][slot(total)] += here * turn.laterFarkle;
        for (std::size_t steps = kBankSteps; steps < turn.bankChance.size(); ++steps) {
          next[0][slot(total + static_cast<int>(steps))] += here * turn.bankChance[steps];
        }
      }
    }
    std::swap(now, next);
  }
  finish.lowest = lowest;
  finish.chance.assign(static_cast<std::size_t>(std::max(cap, lowest) - lowest + 1), 0.0);
  for (const auto& totals : now) {
    for (std::size_t at = 0; at < width; ++at) {
      finish.chance[std::min(at, finish.chance.size() - 1)] += totals[at];
    }
  }
}

}  // namespace rules
