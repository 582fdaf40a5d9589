#include "game/rules/single_player_odds.h"

#include <algorithm>
#include <array>
#include <map>

namespace rules {

namespace {
constexpr int kStreaks = kMostStreak + 1;
constexpr int kDice = static_cast<int>(kMaxDice);
// Lanes go through the loop in blocks of a fixed size, which the compiler turns into vector
// instructions.
constexpr std::size_t kLaneBlock = 8;
using LaneBlock = std::array<double, kLaneBlock>;
}  // namespace

int mostPenalties(int turnsLeft, int streak) { return (turnsLeft + streak) / kFarklesForPenalty; }

int sureWin(int turnsLeft, int streak) { return kPenaltySteps * mostPenalties(turnsLeft, streak); }

SinglePlayerOdds::SinglePlayerOdds(int largestGoal, Building building)
    : lowest_(kLowestBanked - largestGoal / kPointStep),
      highest_(sureWin(kRoundCount, kMostStreak)),
      values_(static_cast<std::size_t>(kRows * (highest_ - lowest_ + 1))) {
  if (building == Building::Now) {
    while (!buildMore()) {
    }
  }
}

std::shared_ptr<SinglePlayerOdds> SinglePlayerOdds::shared(int largestGoal) {
  static std::map<int, std::shared_ptr<SinglePlayerOdds>> made;
  std::shared_ptr<SinglePlayerOdds>& tables = made[largestGoal];
  if (!tables) tables = std::make_shared<SinglePlayerOdds>(largestGoal, Building::Later);
  return tables;
}

// Rows in the order they need each other: every turn start reads only rows with fewer turns left.
bool SinglePlayerOdds::buildMore() {
  if (ready()) return true;
  solveTurns(built_ / kStreaks, built_ % kStreaks);
  ++built_;
  if (ready()) {
    // The work space is the largest part by far and no query needs it.
    standing_ = {};
    chances_ = {};
    farkle_ = {};
  }
  return ready();
}

std::size_t SinglePlayerOdds::index(int turnsLeft, int streak, int ahead) const {
  return static_cast<std::size_t>((turnsLeft * kStreaks + streak) * (highest_ - lowest_ + 1) +
                                  (ahead - lowest_));
}

double SinglePlayerOdds::atTurnStart(int turnsLeft, int streak, int ahead) const {
  if (ahead >= sureWin(turnsLeft, streak)) return 1.0;
  if (turnsLeft == 0) return 0.0;
  return values_[index(turnsLeft, streak, std::max(ahead, lowest_))];
}

double SinglePlayerOdds::turnEnd(int turnsLeft, int streak, int ahead, int leastTop,
                                 std::vector<double>& bank) const {
  const int after = turnsLeft - 1;
  const int top = std::max({kBankSteps, sureWin(after, 0) - ahead, leastTop});
  bank.resize(static_cast<std::size_t>(top + 1));
  for (int steps = 0; steps <= top; ++steps) {
    bank[static_cast<std::size_t>(steps)] = atTurnStart(after, 0, ahead + steps);
  }
  return streak == kMostStreak ? atTurnStart(after, 0, ahead - kPenaltySteps)
                               : atTurnStart(after, streak + 1, ahead);
}

// Every turn start of one row of the table at once. A turn's chances depend on where it started
// only through the farkle and the bank threshold, so the turns that started at each distance
// are lanes of one pass over the running total (banked plus the turn's score), from the top
// down: a keep always scores, so each total needs only higher ones.
void SinglePlayerOdds::solveTurns(int turnsLeft, int streak) {
  const int sure = sureWin(turnsLeft, streak);
  for (int ahead = lowest_; ahead <= highest_; ++ahead) {
    values_[index(turnsLeft, streak, ahead)] = ahead >= sure ? 1.0 : 0.0;
  }
  if (turnsLeft == 0) return;
  const auto lanes = static_cast<std::size_t>(sure - lowest_);
  if (lanes == 0) return;
  // From the top on every lane may bank, and banking there is a sure win.
  const int top = sure - 1 + kBankSteps;
  const auto rows = static_cast<std::size_t>(top + kMostKeepSteps - lowest_ + 1);
  const std::size_t paddedLanes = (lanes + kLaneBlock - 1) / kLaneBlock * kLaneBlock;
  const std::size_t rowSize = paddedLanes * kMaxDice;
  standing_.assign(rows * rowSize, 1.0);
  chances_.assign(paddedLanes, 0.0);
  farkle_.assign(paddedLanes, 0.0);
  std::vector<double> bank;
  for (std::size_t lane = 0; lane < lanes; ++lane) {
    farkle_[lane] = turnEnd(turnsLeft, streak, lowest_ + static_cast<int>(lane), 0, bank);
  }
  const ThrowTable& table = ThrowTable::instance();
  for (int total = top; total >= lowest_; --total) {
    // Lanes that started above this total never pass through it.
    const std::size_t active = std::min(lanes, static_cast<std::size_t>(total - lowest_ + 1));
    const std::size_t blocks = (active + kLaneBlock - 1) / kLaneBlock;
    const double bankHere = atTurnStart(turnsLeft - 1, 0, total);
    double* row = standing_.data() + static_cast<std::size_t>(total - lowest_) * rowSize;
    for (int dice = 1; dice <= kDice; ++dice) {
      const DiceThrows& throws = table.of(dice);
      double* out = row + static_cast<std::size_t>(dice - 1) * paddedLanes;
      for (std::size_t block = 0; block < blocks; ++block) {
        const std::size_t first = block * kLaneBlock;
        LaneBlock chance;
        for (std::size_t k = 0; k < kLaneBlock; ++k) {
          chance[k] = throws.farkleChance * farkle_[first + k];
        }
        for (const ChoiceGroup& group : throws.groups) {
          LaneBlock best{};
          for (std::uint32_t c = group.first; c < group.first + group.count; ++c) {
            const Choice& choice = throws.choices[c];
            const double* next = row + static_cast<std::size_t>(choice.steps) * rowSize +
                                 static_cast<std::size_t>(choice.diceLeft - 1) * paddedLanes +
                                 first;
            for (std::size_t k = 0; k < kLaneBlock; ++k) best[k] = std::max(best[k], next[k]);
          }
          for (std::size_t k = 0; k < kLaneBlock; ++k) chance[k] += group.chance * best[k];
        }
        for (std::size_t k = 0; k < kLaneBlock; ++k) {
          const bool mayBank = total - (lowest_ + static_cast<int>(first + k)) >= kBankSteps;
          out[first + k] = mayBank ? std::max(chance[k], bankHere) : chance[k];
        }
        if (dice == kDice) {
          std::copy(chance.begin(), chance.end(),
                    chances_.begin() + static_cast<std::ptrdiff_t>(first));
        }
      }
    }
    // The lane that started at this total is at its first throw.
    if (active == static_cast<std::size_t>(total - lowest_ + 1) && active <= lanes) {
      values_[index(turnsLeft, streak, total)] = chances_[active - 1];
    }
  }
}

}  // namespace rules
