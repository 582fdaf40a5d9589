#pragma once

#include <array>
#include <string>

#include "app/simulate.h"
#include "app/simulation_options.h"

namespace app {

// What a run of simulated matches adds up to, for each player: grand totals (mean and standard
// deviation), wins, farkles and free rolls, and what the match did to the player's wallet.
class SimulationFigures {
 public:
  struct WalletChange {
    int chips = 0;
    int powerChips = 0;
  };

  SimulationFigures(const SimulationOptions& options, const SimulatedMatch& terms)
      : options_(options), terms_(terms) {}

  void add(const MatchOutcome& outcome, const std::array<WalletChange, 2>& wallets);
  int stuck() const { return played_ - finished_; }

  std::string text(double seconds) const;
  std::string json(double seconds) const;

 private:
  struct PlayerSums {
    double total = 0.0;
    double totalSquares = 0.0;
    int wins = 0;
    int farkles = 0;
    int freeRolls = 0;
    long long chips = 0;
    long long powerChips = 0;
  };

  struct PlayerFigures {
    std::string name;
    double meanTotal = 0.0;
    double totalDeviation = 0.0;
    double winRate = 0.0;
    double farkles = 0.0;
    double freeRolls = 0.0;
    double chips = 0.0;
    double powerChips = 0.0;
  };

  int players() const;
  std::string playerName(std::size_t player) const;
  PlayerFigures figuresOf(std::size_t player) const;
  double perMatch(double sum) const;
  double matchesPerSecond(double seconds) const;

  SimulationOptions options_;
  SimulatedMatch terms_;
  int played_ = 0;
  int finished_ = 0;
  std::array<PlayerSums, 2> sums_{};
};

}  // namespace app
