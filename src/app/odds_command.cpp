/*
 * Defines the odds subcommand, checks its options and prints the adviser's chances for the moves.
 * addOddsCommand binds the options to an OddsOptions before parsing, and readOddsOptions has to
 * run on the parsed command afterwards, because the checks depend on which options were given.
 * runOdds then turns them into a Reading, which is either a position or a one-line problem. A
 * problem goes to the error stream, while a position goes through rules::Adviser and comes out as
 * JSON or text.
 */
#include "app/odds_command.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <ostream>
#include <variant>

#include "game/rules/odds_advice.h"

namespace app {

namespace {

constexpr int kImpossible = 2;
constexpr const char* kSinglePlayer = "SINGLE_PLAYER";
constexpr const char* kVsComputer = "VsCOMPUTER";

using Reading = std::variant<rules::OddsPosition, std::string>;

// "1,5,5" in pips.
std::optional<std::vector<rules::Face>> parseDice(const std::string& text) {
  // For "1,5,5" the size is 5, so at goes 0, 2, 4 and then 6, which ends the loop. The <= gives an
  // empty last piece its own pass, so an empty text or a trailing comma, as in "1,5,", fails in
  // from_chars instead of being ignored.
  std::vector<rules::Face> faces;
  std::size_t at = 0;
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    int pips = 0;
    auto [stop, error] = std::from_chars(text.data() + at, text.data() + comma, pips);
    // The stop check refuses leftovers such as "5x", where from_chars reads 5 and reports no
    // error.
    if (error != std::errc() || stop != text.data() + comma || pips < 1 || pips > 6) {
      return std::nullopt;
    }
    // Faces count from zero: 1 pip is stored as 0 and 6 pips as 5.
    faces.push_back(pips - 1);
    at = comma + 1;
  }
  return faces;
}

// The three computer options go together: single-player accepts none of them, and play against the
// computer needs them all.
std::optional<std::string> computerOptionsProblem(const OddsOptions& options, bool versus) {
  const bool anyGiven = options.computerGiven || options.computerStreakGiven || options.firstGiven;
  const bool allGiven = options.computerGiven && options.computerStreakGiven && options.firstGiven;
  if (!versus && anyGiven) {
    return "--computer, --computer-streak and --first are for --mode VsCOMPUTER";
  }
  if (versus && !allGiven) {
    return "--mode VsCOMPUTER needs --computer, --computer-streak and --first";
  }
  return std::nullopt;
}

Reading positionOf(const OddsOptions& options) {
  rules::OddsPosition position;
  const bool versus = options.mode == kVsComputer;
  position.mode = versus ? rules::OddsMode::VsComputer : rules::OddsMode::SinglePlayer;
  if (auto problem = computerOptionsProblem(options, versus)) return *problem;
  // The two flags are equal both when neither option is given and when both are, so one test
  // covers either mistake.
  if (options.diceGiven == options.throwingGiven) return "give one of --dice and --throwing";
  if (options.diceGiven) {
    auto dice = parseDice(options.dice);
    if (!dice) {
      return "bad value for --dice: " + options.dice + " (write the pips 1 to 6, as 1,5,5)";
    }
    position.dice = *dice;
  }
  position.goal = options.goal;
  position.round = options.round;
  position.banked = options.banked;
  position.turn = options.turn;
  position.streak = options.streak;
  position.throwing = options.throwing;
  position.computer = options.computer;
  position.computerStreak = options.computerStreak;
  position.first =
      options.first == "computer" ? rules::FirstMover::Computer : rules::FirstMover::Human;
  // Runs last because it judges the filled-in position; its text becomes the problem.
  if (auto impossible = rules::impossibility(position)) return *impossible;
  return position;
}

void printJson(const rules::Advice& advice, std::ostream& out) {
  out << fmt::format("{{\"best\": {:.6f}, \"moves\": [", advice.best);
  for (std::size_t at = 0; at < advice.moves.size(); ++at) {
    const rules::MoveOdds& move = advice.moves[at];
    // A move without a bank chance prints null, which keeps it distinct from a chance of 0.
    const std::string bank =
        move.bankChance ? fmt::format("{:.6f}", *move.bankChance) : std::string("null");
    out << fmt::format("{}{{\"keep\": [{}], \"throw\": {:.6f}, \"bank\": {}}}", at == 0 ? "" : ", ",
                       rules::pipsOf(move.keep, ", "), move.throwChance, bank);
  }
  out << "]}\n";
}

void printLines(const rules::Advice& advice, std::ostream& out) {
  out << fmt::format("best {:.4f}\n", advice.best);
  if (advice.moves.empty()) out << "farkle: no dice to keep\n";
  for (const rules::MoveOdds& move : advice.moves) {
    const std::string keep = rules::pipsOf(move.keep, " ");
    const std::string bank =
        move.bankChance ? fmt::format("{:.4f}", *move.bankChance) : std::string("-");
    // Six pips with spaces between them take 11 characters, so a width of 12 keeps the columns
    // aligned.
    out << fmt::format("keep {:<12} throw {:.4f}  bank {}\n", keep.empty() ? "nothing" : keep,
                       move.throwChance, bank);
  }
}

}  // namespace

// CLI11 writes into options while parsing, so that object must outlive the parse. Neither --dice
// nor --throwing is marked required, since just one of them may be given; positionOf enforces
// that.
CLI::App* addOddsCommand(CLI::App& program, OddsOptions& options) {
  CLI::App* odds = program.add_subcommand(
      "odds", "the chance of winning after every legal move of a moment of a turn, best first");
  odds->add_option("--mode", options.mode, "SINGLE_PLAYER or VsCOMPUTER")
      ->required()
      ->check(CLI::IsMember({kSinglePlayer, kVsComputer}));
  odds->add_option("--goal", options.goal, "the match's goal")->required();
  odds->add_option("--round", options.round, "the current round, 1 to 10")->required();
  odds->add_option("--banked", options.banked, "the player's grand total before this turn")
      ->required();
  odds->add_option("--turn", options.turn, "the turn's score before this throw")->required();
  odds->add_option("--streak", options.streak, "the player's farkle counter, 0 to 2")->required();
  odds->add_option("--dice", options.dice, "the pips showing after a throw, as 1,5,5")
      ->type_name("a,b,...");
  odds->add_option("--throwing", options.throwing, "the dice about to be thrown, 1 to 6")
      ->type_name("N");
  odds->add_option("--computer", options.computer, "VsCOMPUTER: the computer's grand total");
  odds->add_option("--computer-streak", options.computerStreak,
                   "VsCOMPUTER: its farkle counter, 0 to 3 (3: three or more)");
  odds->add_option("--first", options.first, "VsCOMPUTER: who moves first in every round")
      ->check(CLI::IsMember({"human", "computer"}));
  odds->add_flag("--json", options.json, "one JSON object: best and moves");
  return odds;
}

// Call this after parsing, when the counts are filled in. A value alone can't show that its option
// was given: --computer 0 is a real total.
void readOddsOptions(const CLI::App& command, OddsOptions& options) {
  options.diceGiven = command.count("--dice") > 0;
  options.throwingGiven = command.count("--throwing") > 0;
  options.computerGiven = command.count("--computer") > 0;
  options.computerStreakGiven = command.count("--computer-streak") > 0;
  options.firstGiven = command.count("--first") > 0;
}

int runOdds(const OddsOptions& options, std::ostream& out, std::ostream& errors) {
  const Reading reading = positionOf(options);
  if (const auto* problem = std::get_if<std::string>(&reading)) {
    errors << "farkle: " << *problem << '\n';
    return kImpossible;
  }
  const auto& position = std::get<rules::OddsPosition>(reading);
  rules::Adviser adviser(position.goal);
  rules::Advice advice;
  adviser.advise(position, advice);
  if (options.json) {
    printJson(advice, out);
  } else {
    printLines(advice, out);
  }
  return 0;
}

}  // namespace app
