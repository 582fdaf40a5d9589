/*
 * Finds the winning chance for a run of neighbouring starting totals together, walking the running
 * total downwards and filling a table laid out by total, dice count and lane. Each entry adds the
 * farkle outcome to the best follow-up of every choice group, and reads only rows of higher
 * totals, which are finished by then. A lane's result is copied out when the walk reaches the
 * total that lane started from.
 */
#include "game/rules/turn_lanes.h"

#include <algorithm>
#include <array>

namespace rules {

namespace {
constexpr int kDice = static_cast<int>(kMaxDice);
// Lanes go through the loop in blocks of a fixed size, which the compiler turns into vector
// instructions.
constexpr std::size_t kLaneBlock = 8;
using LaneBlock = std::array<double, kLaneBlock>;
}  // namespace

std::size_t TurnLanes::bytes() const {
  return (standing_.capacity() + chances_.capacity() + farkle_.capacity()) * sizeof(double);
}

void TurnLanes::solve(int lowest, std::span<const double> bank, std::span<const double> farkle,
                      std::span<double> first) {
  const std::size_t lanes = farkle.size();
  if (lanes == 0) return;
  // The last lane starts at lowest + lanes - 1, so from this total on every lane may bank. The
  // kMostKeepSteps rows above it let the longest keep be looked up without a bounds check.
  const int top = lowest + static_cast<int>(lanes) - 1 + kBankSteps;
  const auto rows = static_cast<std::size_t>(top + kMostKeepSteps - lowest + 1);
  // Rounded up to whole blocks, so the last block can be read and written in full: 10 lanes take
  // 16 slots.
  const std::size_t paddedLanes = (lanes + kLaneBlock - 1) / kLaneBlock * kLaneBlock;
  const std::size_t rowSize = paddedLanes * kMaxDice;
  // Above the top every lane may bank, and banking there is a sure win.
  standing_.assign(rows * rowSize, 1.0);
  chances_.assign(paddedLanes, 0.0);
  farkle_.assign(paddedLanes, 0.0);
  std::copy(farkle.begin(), farkle.end(), farkle_.begin());
  const ThrowTable& table = ThrowTable::instance();
  for (int total = top; total >= lowest; --total) {
    // Lanes that started above this total never pass through it.
    const std::size_t active = std::min(lanes, static_cast<std::size_t>(total - lowest + 1));
    const std::size_t blocks = (active + kLaneBlock - 1) / kLaneBlock;
    const double bankHere = bank[static_cast<std::size_t>(total - lowest)];
    double* row = standing_.data() + static_cast<std::size_t>(total - lowest) * rowSize;
    for (int dice = 1; dice <= kDice; ++dice) {
      const DiceThrows& throws = table.of(dice);
      double* out = row + static_cast<std::size_t>(dice - 1) * paddedLanes;
      for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t firstLane = block * kLaneBlock;
        LaneBlock chance;
        for (std::size_t k = 0; k < kLaneBlock; ++k) {
          chance[k] = throws.farkleChance * farkle_[firstLane + k];
        }
        for (const ChoiceGroup& group : throws.groups) {
          LaneBlock best{};
          for (std::uint32_t c = group.first; c < group.first + group.count; ++c) {
            const Choice& choice = throws.choices[c];
            const double* next = row + static_cast<std::size_t>(choice.steps) * rowSize +
                                 static_cast<std::size_t>(choice.diceLeft - 1) * paddedLanes +
                                 firstLane;
            for (std::size_t k = 0; k < kLaneBlock; ++k) best[k] = std::max(best[k], next[k]);
          }
          for (std::size_t k = 0; k < kLaneBlock; ++k) chance[k] += group.chance * best[k];
        }
        for (std::size_t k = 0; k < kLaneBlock; ++k) {
          // The turn score is the running total less the lane's own start, so lanes of one row can
          // differ in whether they may bank.
          const bool mayBank = total - (lowest + static_cast<int>(firstLane + k)) >= kBankSteps;
          out[firstLane + k] = mayBank ? std::max(chance[k], bankHere) : chance[k];
        }
        if (dice == kDice) {
          std::copy(chance.begin(), chance.end(),
                    chances_.begin() + static_cast<std::ptrdiff_t>(firstLane));
        }
      }
    }
    // The lane that started at this total is at its first throw.
    const auto lane = static_cast<std::size_t>(total - lowest);
    // Taken now, because a lower total can work this lane out again within a partly active block
    // and overwrite its entry.
    if (lane < lanes) first[lane] = chances_[lane];
  }
}

}  // namespace rules
