/*
 * Packs the exact chances into a short bit stream and unpacks them again for lookup. The goal and
 * the order of moving fix the size and place of every plane, so the header is all that decode
 * needs to know how much to read. encode and decode walk the planes, rows and totals in the same
 * order and predict each value from the rounded ones before it; a change to the order, the
 * predictor or the shape on one side alone would garble everything after it.
 */
#include "game/rules/exact_odds_table.h"

#include <algorithm>
#include <cmath>

#include "game/rules/computer_turn.h"

namespace rules {

namespace {

constexpr int kStreaks = kMostStreak + 1;
constexpr int kComputerStreaks = kMostComputerStreak + 1;
constexpr int kLevels = kRoundCount;
constexpr int kTop = (1 << kTableBits) - 1;
// Header: a mark, the goal in steps, who moves first.
constexpr std::uint8_t kMark = 0xD6;
constexpr int kRiceBits = 4;  // the Rice parameter of each plane
constexpr int kMostRice = (1 << kRiceBits) - 1;

// Moving first, the computer has already played this round when player 1's turn starts, so it has
// one turn fewer to come.
int computerTurnsLeft(int turnsLeft, FirstMover first) {
  return first == FirstMover::Human ? turnsLeft : turnsLeft - 1;
}

// A value from its neighbours: the plane's left, upper and upper-left values where they exist.
int predicted(const std::uint16_t* row, const std::uint16_t* above, int at) {
  if (above == nullptr) {
    if (at == 0) return 0;
    if (at == 1) return row[0];
    // The first row carries on the last step: after 10 and 20 it expects 30.
    return std::clamp(2 * row[at - 1] - row[at - 2], 0, kTop);
  }
  if (at == 0) return above[0];
  // With 500 to the left, 520 above and 490 above left, this expects 530. The clamp keeps
  // differences within kTop either way.
  return std::clamp(row[at - 1] + above[at] - above[at - 1], 0, kTop);
}

// Small differences of either sign get small codes, which a Rice code stores shortest: 0, -1, 1,
// -2, 2 become 0, 1, 2, 3, 4.
unsigned zigzag(int residual) {
  return residual >= 0 ? static_cast<unsigned>(residual) * 2
                       : static_cast<unsigned>(-residual) * 2 - 1;
}

int unzigzag(unsigned coded) {
  return (coded & 1U) != 0 ? -static_cast<int>((coded + 1) / 2) : static_cast<int>(coded / 2);
}

class BitWriter {
 public:
  void put(unsigned value, int bits) {
    for (int bit = bits - 1; bit >= 0; --bit) putBit(((value >> bit) & 1U) != 0);
  }
  // The quotient goes out as ones ended by a zero, then the remainder in `rice` bits. 11 with
  // parameter 2 has quotient 2 and remainder 3, so it is written 110 11, the five bits riceSize
  // counts.
  void putRice(unsigned value, int rice) {
    for (unsigned q = value >> rice; q > 0; --q) putBit(true);
    putBit(false);
    put(value & ((1U << rice) - 1), rice);
  }
  std::vector<std::uint8_t> bytes;

 private:
  void putBit(bool bit) {
    // used_ is the number of bits taken in the last byte, highest bit first; at 0 a new byte is
    // due. Unused bits at the end stay zero.
    if (used_ == 0) bytes.push_back(0);
    if (bit) bytes.back() |= static_cast<std::uint8_t>(0x80U >> used_);
    used_ = (used_ + 1) % 8;
  }
  int used_ = 0;
};

class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::optional<unsigned> get(int bits) {
    unsigned value = 0;
    for (int bit = 0; bit < bits; ++bit) {
      auto next = getBit();
      if (!next) return std::nullopt;
      value = value * 2 + (*next ? 1U : 0U);
    }
    return value;
  }
  std::optional<unsigned> getRice(int rice) {
    unsigned q = 0;
    for (;;) {
      auto next = getBit();
      if (!next) return std::nullopt;
      if (!*next) break;
      // The largest code encode can produce is 2 * kTop, so even with parameter 0 no valid
      // quotient is refused. The limit also ends a long run of ones early and keeps q << rice
      // within an unsigned.
      if (++q > static_cast<unsigned>(kTop) * 2 + 1) return std::nullopt;
    }
    auto low = get(rice);
    if (!low) return std::nullopt;
    return (q << rice) | *low;
  }

 private:
  std::optional<bool> getBit() {
    if (at_ / 8 >= bytes_.size()) return std::nullopt;
    const bool bit = ((bytes_[at_ / 8] >> (7 - at_ % 8)) & 1U) != 0;
    ++at_;
    return bit;
  }
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

// The size of a plane's residuals in a Rice code of parameter `rice`.
std::size_t riceSize(const std::vector<unsigned>& coded, int rice) {
  std::size_t bits = 0;
  for (unsigned value : coded) bits += (value >> rice) + 1 + static_cast<unsigned>(rice);
  return bits;
}

}  // namespace

ExactOddsTable::ExactOddsTable(int goal, FirstMover first) : goal_(goal), first_(first) {
  planes_ = shape();
  const Plane& last = planes_.back();
  values_.resize(last.start + static_cast<std::size_t>(last.totals * last.computerTotals));
}

// Must number the planes in the order in which shape() appends them; turns left count from 1.
int ExactOddsTable::planeOf(int turnsLeft, int streak, int computerStreak) {
  return ((turnsLeft - 1) * kStreaks + streak) * kComputerStreaks + computerStreak;
}

// Totals at and above a sure win need no room, nor computer totals from where the computer stays
// at or above the goal whatever happens.
std::vector<ExactOddsTable::Plane> ExactOddsTable::shape() const {
  std::vector<Plane> planes;
  std::size_t start = 0;
  for (int turnsLeft = 1; turnsLeft <= kLevels; ++turnsLeft) {
    for (int streak = 0; streak < kStreaks; ++streak) {
      for (int computerStreak = 0; computerStreak < kComputerStreaks; ++computerStreak) {
        // Player 1's totals stop just below the sure win, while the computer's include their top
        // one, hence the + 1. Moving second with 2 turns left, the computer's top total is the
        // goal plus two penalties.
        Plane plane{start, goal_ + sureWin(turnsLeft, streak) - kLowestBanked,
                    goal_ + kPenaltySteps * computerTurnsLeft(turnsLeft, first_) -
                        kLowestTableComputer + 1};
        start += static_cast<std::size_t>(plane.totals * plane.computerTotals);
        planes.push_back(plane);
      }
    }
  }
  return planes;
}

std::vector<std::uint8_t> ExactOddsTable::encode(const ExactMatchOdds& exact, int goal,
                                                 FirstMover first) {
  ExactOddsTable table(goal, first);
  BitWriter out;
  out.put(kMark, 8);
  out.put(static_cast<unsigned>(goal), 16);
  out.put(first == FirstMover::Human ? 0U : 1U, 8);
  for (int turnsLeft = 1; turnsLeft <= kLevels; ++turnsLeft) {
    for (int streak = 0; streak < kStreaks; ++streak) {
      for (int computerStreak = 0; computerStreak < kComputerStreaks; ++computerStreak) {
        const Plane& plane =
            table.planes_[static_cast<std::size_t>(planeOf(turnsLeft, streak, computerStreak))];
        std::uint16_t* values = table.values_.data() + plane.start;
        std::vector<unsigned> coded;
        for (int c = 0; c < plane.computerTotals; ++c) {
          std::uint16_t* row = values + static_cast<std::size_t>(c * plane.totals);
          const std::uint16_t* above = c == 0 ? nullptr : row - plane.totals;
          for (int h = 0; h < plane.totals; ++h) {
            const double chance = exact.atTurnStart(turnsLeft, streak, kLowestBanked + h,
                                                    computerStreak, kLowestTableComputer + c);
            // The row keeps the rounded value, not the exact chance, because decode has only
            // rounded values to predict from. A chance of 0.5 is 511.5 and is held as 512.
            row[h] = static_cast<std::uint16_t>(std::lround(chance * kTop));
            coded.push_back(zigzag(row[h] - predicted(row, above, h)));
          }
        }
        // Each plane gets the parameter that makes it shortest; on a tie the smaller one stays.
        int rice = 0;
        for (int tried = 1; tried <= kMostRice; ++tried) {
          if (riceSize(coded, tried) < riceSize(coded, rice)) rice = tried;
        }
        out.put(static_cast<unsigned>(rice), kRiceBits);
        for (unsigned value : coded) out.putRice(value, rice);
      }
    }
  }
  // A member is not moved on return by itself, so without std::move the bytes would be copied.
  return std::move(out.bytes);
}

std::optional<ExactOddsTable> ExactOddsTable::decode(std::span<const std::uint8_t> bytes) {
  BitReader in(bytes);
  const auto mark = in.get(8);
  const auto goal = in.get(16);
  const auto first = in.get(8);
  // The goal is checked before the table is built, since it decides how much memory the table
  // takes.
  if (!mark || *mark != kMark || !goal || *goal == 0 ||
      static_cast<int>(*goal) > kLargestGoal / kPointStep || !first || *first > 1) {
    return std::nullopt;
  }
  ExactOddsTable table(static_cast<int>(*goal),
                       *first == 0 ? FirstMover::Human : FirstMover::Computer);
  for (const Plane& plane : table.planes_) {
    const auto rice = in.get(kRiceBits);
    if (!rice) return std::nullopt;
    std::uint16_t* values = table.values_.data() + plane.start;
    for (int c = 0; c < plane.computerTotals; ++c) {
      std::uint16_t* row = values + static_cast<std::size_t>(c * plane.totals);
      const std::uint16_t* above = c == 0 ? nullptr : row - plane.totals;
      for (int h = 0; h < plane.totals; ++h) {
        const auto coded = in.getRice(static_cast<int>(*rice));
        if (!coded) return std::nullopt;
        const int value = predicted(row, above, h) + unzigzag(*coded);
        // A difference can be well formed and still lead outside the range, which no encoded value
        // does.
        if (value < 0 || value > kTop) return std::nullopt;
        row[h] = static_cast<std::uint16_t>(value);
      }
    }
  }
  return table;
}

double ExactOddsTable::atTurnStart(int turnsLeft, int streak, int banked, int computerStreak,
                                   int computer) const {
  const Plane& plane =
      planes_[static_cast<std::size_t>(planeOf(turnsLeft, streak, computerStreak))];
  const int h = std::max(banked, kLowestBanked) - kLowestBanked;
  // Totals past the plane are sure wins and have no entry, so this has to come before the lookup.
  if (h >= plane.totals) return 1.0;
  const int c = std::clamp(computer - kLowestTableComputer, 0, plane.computerTotals - 1);
  return values_[plane.start + static_cast<std::size_t>(c * plane.totals + h)] /
         static_cast<double>(kTop);
}

}  // namespace rules
