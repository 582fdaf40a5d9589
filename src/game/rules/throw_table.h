#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/face_tally.h"

// Every throw of one to six dice with its chance, and every way the match lets a player set dice
// aside from it. The odds are worked out over these lists, so they are made once from the same
// roll analysis and row scoring the match uses.
namespace rules {

// Every score is a multiple of a single five, so the odds count scores in such steps.
inline constexpr int kPointStep = 50;

using FaceCounts = std::array<std::uint8_t, kFaceCount>;

struct Keep {
  FaceCounts counts{};
  int steps = 0;     // the row's score, in steps
  int diceLeft = 0;  // the dice of the next throw: those still free, or six after a free roll
};

struct DiceThrow {
  FaceCounts counts{};
  double chance = 0.0;
  std::vector<Keep> keeps;  // every legal keep; none for a farkle
};

// What a keep leads to, as the solver weighs it: of keeps that leave the same number of dice
// only the best-scoring one can be the best move, since more points never lower a chance.
struct Choice {
  int steps = 0;
  int diceLeft = 0;
};

// Throws that leave the same choices are one entry of the solver's loop.
struct ChoiceGroup {
  double chance = 0.0;
  std::uint32_t first = 0;  // into DiceThrows::choices
  std::uint32_t count = 0;
};

struct DiceThrows {
  std::vector<DiceThrow> throws;  // ordered by their counts
  double farkleChance = 0.0;
  std::vector<ChoiceGroup> groups;
  std::vector<Choice> choices;
};

// The most steps one keep can score: six ones.
inline constexpr int kMostKeepSteps = 4 * 1000 / kPointStep;

class ThrowTable {
 public:
  static const ThrowTable& instance();

  const DiceThrows& of(int dice) const { return byDice_[static_cast<std::size_t>(dice - 1)]; }
  // The throw showing these faces; nullptr for no dice, more than six, or a value that is no face.
  const DiceThrow* find(std::span<const Face> faces) const;

 private:
  ThrowTable();
  std::array<DiceThrows, kMaxDice> byDice_;
};

FaceCounts countFaces(std::span<const Face> faces);
// The faces of the counts, highest first, as a board row holds them.
std::vector<Face> facesOf(const FaceCounts& counts);
// The pips of the counts lowest first, as a player reads them out: "1 5 5" with a blank.
std::string pipsOf(const FaceCounts& counts, std::string_view separator);

}  // namespace rules
