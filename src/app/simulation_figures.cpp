/*
 * Adds up simulated matches as running sums per player and turns them into a text or JSON report.
 * Each match goes in once through add(), which keeps no match by itself; means, deviations and
 * rates are worked out from the sums only when a report is written. Both reports take their player
 * figures from figuresOf, so they agree, and writing one changes nothing.
 */
#include "app/simulation_figures.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace app {

namespace {

constexpr double kPercent = 100.0;

// A match that got stuck has no results; the figures are of the finished ones.
double share(int count, int of) { return of > 0 ? static_cast<double>(count) / of : 0.0; }

}  // namespace

void SimulationFigures::add(const MatchOutcome& outcome,
                            const std::array<WalletChange, 2>& wallets) {
  // Counted before the early return: a stuck match is in played_ but not in finished_, and stuck()
  // is the difference. Its farkles, free rolls and wallet changes are left out as well.
  ++played_;
  if (!outcome.finished) return;
  ++finished_;
  const std::array<int, 2> totals{outcome.player1Total, outcome.player2Total};
  const std::array<bool, 2> won{outcome.player1Won, outcome.player2Won};
  for (std::size_t p = 0; p < sums_.size(); ++p) {
    PlayerSums& sums = sums_[p];
    sums.total += totals[p];
    // The cast comes before the product, which would overflow a 32-bit int from a total of 46341
    // on.
    sums.totalSquares += static_cast<double>(totals[p]) * totals[p];
    sums.wins += won[p] ? 1 : 0;
    sums.farkles += outcome.farkles[p];
    sums.freeRolls += outcome.freeRolls[p];
    sums.chips += wallets[p].chips;
    sums.powerChips += wallets[p].powerChips;
  }
}

// Sums are kept for two players in every mode; this count keeps the unused second one out of the
// reports.
int SimulationFigures::players() const {
  return options_.mode == SimulatedMode::SinglePlayer ? 1 : 2;
}

// `player` counts from 0, the name from 1.
std::string SimulationFigures::playerName(std::size_t player) const {
  if (player == 1 && options_.mode == SimulatedMode::VsComputer) return "the computer";
  return fmt::format("player {}", player + 1);
}

// The divisor is the finished matches, and the result is 0 while there are none.
double SimulationFigures::perMatch(double sum) const {
  return finished_ > 0 ? sum / finished_ : 0.0;
}

SimulationFigures::PlayerFigures SimulationFigures::figuresOf(std::size_t player) const {
  const PlayerSums& sums = sums_[player];
  PlayerFigures figures;
  figures.name = playerName(player);
  figures.meanTotal = perMatch(sums.total);
  // Mean of the squares less the square of the mean. Totals of 4000 and 5000 give 20500000 - 4500
  // * 4500 = 250000, a deviation of 500. This divides by n, not n - 1.
  const double variance = perMatch(sums.totalSquares) - figures.meanTotal * figures.meanTotal;
  // Rounding can leave a tiny negative variance when the totals are all but equal, and its square
  // root would be NaN.
  figures.totalDeviation = std::sqrt(std::max(0.0, variance));
  figures.winRate = share(sums.wins, finished_);
  figures.farkles = perMatch(sums.farkles);
  figures.freeRolls = perMatch(sums.freeRolls);
  figures.chips = perMatch(static_cast<double>(sums.chips));
  figures.powerChips = perMatch(static_cast<double>(sums.powerChips));
  return figures;
}

// Stuck matches count here, since they took time too.
double SimulationFigures::matchesPerSecond(double seconds) const {
  return seconds > 0.0 ? played_ / seconds : 0.0;
}

std::string SimulationFigures::text(double seconds) const {
  // The seed range includes both ends: 100 matches from seed 1 are seeds 1 to 100.
  std::string text = fmt::format(
      "{} matches, {}, power dice {}, goal {}, bet {}, seeds {} to {}: {:.2f} s, {:.0f} matches "
      "per second\n",
      played_, simulatedModeName(options_.mode), options_.powerDice ? "on" : "off", terms_.goal,
      terms_.bet, options_.firstSeed, options_.firstSeed + static_cast<std::uint64_t>(played_) - 1,
      seconds, matchesPerSecond(seconds));
  for (std::size_t p = 0; p < static_cast<std::size_t>(players()); ++p) {
    const PlayerFigures f = figuresOf(p);
    text += fmt::format(
        "{}: grand total {:.1f} (standard deviation {:.1f}), won {:.1f}%, {:.2f} farkles and "
        "{:.2f} "
        "free rolls a match, wallet {:+.2f} chips and {:+.2f} power chips a match\n",
        f.name, f.meanTotal, f.totalDeviation, f.winRate * kPercent, f.farkles, f.freeRolls,
        f.chips, f.powerChips);
  }
  text += fmt::format("{} stuck\n", stuck());
  return text;
}

std::string SimulationFigures::json(double seconds) const {
  nlohmann::ordered_json players = nlohmann::ordered_json::array();
  // The local `players` hides the method of that name, hence this->.
  for (std::size_t p = 0; p < static_cast<std::size_t>(this->players()); ++p) {
    const PlayerFigures f = figuresOf(p);
    players.push_back({{"player", f.name},
                       {"grandTotalMean", f.meanTotal},
                       {"grandTotalStandardDeviation", f.totalDeviation},
                       {"winRate", f.winRate},
                       {"farklesPerMatch", f.farkles},
                       {"freeRollsPerMatch", f.freeRolls},
                       {"chipsChangePerMatch", f.chips},
                       {"powerChipsChangePerMatch", f.powerChips}});
  }
  // The ordered type writes the keys in the order given here. Win rates stay fractions, 0.5 where
  // the text report says 50.0%. The level's value serves as an index into its names, so the two
  // must stay in step.
  nlohmann::ordered_json figures{
      {"mode", simulatedModeName(options_.mode)},
      {"powerDice", options_.powerDice},
      {"goal", terms_.goal},
      {"bet", terms_.bet},
      {"prize", terms_.prize},
      {"powerChipPrize", terms_.powerChipPrize},
      {"firstSeed", options_.firstSeed},
      {"matches", played_},
      {"stuck", stuck()},
      {"seconds", seconds},
      {"matchesPerSecond", matchesPerSecond(seconds)},
      {"player1", options_.perfectPlayer1 ? "perfect" : "bot"},
      {"level", enumNames(options_.level)[static_cast<std::size_t>(options_.level)]},
      {"player1_win_rate", figuresOf(0).winRate},
      {"players", players}};
  return figures.dump(2) + "\n";
}

}  // namespace app
