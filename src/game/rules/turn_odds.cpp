/*
 * Works out the chances within a single turn from the highest turn score down to 0, so that each
 * score finds the results of higher ones ready. One table holds the chance when about to throw,
 * the other the better of throwing and banking. The lookups answer from the latest solve, which
 * has to run first.
 */
#include "game/rules/turn_odds.h"

#include <algorithm>

namespace rules {

namespace {
constexpr std::size_t kDiceCounts = kMaxDice;
}  // namespace

TurnOdds::TurnOdds(int mostSteps) : throws_(ThrowTable::instance()) { reserve(mostSteps); }

void TurnOdds::reserve(int mostSteps) {
  const auto rows = static_cast<std::size_t>(mostSteps + 1 + kMostKeepSteps);
  if (standing_.size() >= rows * kDiceCounts) return;
  throwing_.resize(rows * kDiceCounts);
  standing_.resize(rows * kDiceCounts);
}

std::size_t TurnOdds::at(int dice, int steps) const {
  return static_cast<std::size_t>(steps) * kDiceCounts + static_cast<std::size_t>(dice - 1);
}

void TurnOdds::solve(std::span<const double> bank, double farkle) {
  top_ = static_cast<int>(bank.size()) - 1;
  topValue_ = bank.back();
  reserve(top_);
  // Filled again on each call, since an earlier solve with a longer bank may have left its own
  // results in these rows.
  std::fill(standing_.begin() + static_cast<std::ptrdiff_t>(at(1, top_ + 1)),
            standing_.begin() + static_cast<std::ptrdiff_t>(at(1, top_ + 1 + kMostKeepSteps)),
            topValue_);
  for (int steps = top_; steps >= 0; --steps) {
    // Offsets from here add up: at 10 steps, a choice of 2 steps leaving 5 dice reads 60 + 16 =
    // 76, which is at(5, 12).
    const double* above = standing_.data() + at(1, steps);
    for (int dice = 1; dice <= static_cast<int>(kMaxDice); ++dice) {
      const DiceThrows& throws = throws_.of(dice);
      double chance = throws.farkleChance * farkle;
      for (const ChoiceGroup& group : throws.groups) {
        double best = 0.0;
        for (std::uint32_t c = group.first; c < group.first + group.count; ++c) {
          const Choice& choice = throws.choices[c];
          best = std::max(best, above[at(choice.diceLeft, choice.steps)]);
        }
        chance += group.chance * best;
      }
      throwing_[at(dice, steps)] = chance;
      standing_[at(dice, steps)] =
          steps >= kBankSteps ? std::max(chance, bank[static_cast<std::size_t>(steps)]) : chance;
    }
  }
}

double TurnOdds::throwing(int dice, int steps) const {
  return steps > top_ ? topValue_ : throwing_[at(dice, steps)];
}

double TurnOdds::standing(int diceLeft, int steps) const {
  return steps > top_ ? topValue_ : standing_[at(diceLeft, steps)];
}

}  // namespace rules
