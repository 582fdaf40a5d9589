/*
 * Turns the program's words into a ParsedCommandLine: a mode, its options, and help text or an
 * error where there is one to give. Parser declares the commands and options in its constructor;
 * CLI11 then checks single values and writes them into the result or into private fields. After
 * that readMode settles the command and converts the private fields, readWindowSize splits the
 * size, and checkOptionsServeTheMode refuses options meant for another command. These steps share
 * result_, where fail() keeps the first complaint.
 */
#include "app/command_line.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "engine/platform.h"

namespace app {

namespace {

constexpr int kLargestWindowSide = engine::Screen::kLargestSide;
// More matches or random actions than anyone waits for; a bigger number is a typing slip.
constexpr int kMostSimulatedMatches = 1000000;
// Far past any goal or stake of the game, which a balance run may still want to try.
constexpr int kMostPoints = 1000000;
constexpr int kMostChips = 1000000;
constexpr int kMostMonkeyActions = 100000000;

constexpr const char* kDescription =
    "A Farkle dice game: alone against a goal, two people on one device, or against the computer.";

// The whole text must be one number from 1 to the largest side. "800" gives 800, while "800px"
// stops short of the end and an empty text has no digits, so both give nothing.
std::optional<int> parseSide(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value <= 0 || value > kLargestWindowSide) {
    return std::nullopt;
  }
  return value;
}

// Reading into an unsigned type refuses "-1", and a number past 64 bits is reported as out of
// range. Zero is accepted.
std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// CLI11 puts the option's name before what a check answers.
CLI::Validator seedCheck() {
  // For CLI11 an empty answer means the value is good, and any other text is the complaint. The
  // other checks here follow the same rule.
  return {[](const std::string& text) {
            return parseSeed(text) ? std::string()
                                   : "bad value " + text + " (write a whole number)";
          },
          "", "SEED"};
}

// A count from 1 to `most` of what the word names ("matches", "actions").
CLI::Validator countCheck(const char* what, int most) {
  return {[what, most](const std::string& text) {
            int value = 0;
            const char* end = text.data() + text.size();
            auto [stop, error] = std::from_chars(text.data(), end, value);
            // A number too big for int fails through `error`, so the comparison with `most` never
            // sees a wrapped value. For matches, "0" answers "bad number of matches 0 (write 1 to
            // 1000000)".
            bool sound = error == std::errc() && stop == end && value > 0 && value <= most;
            return sound ? std::string()
                         : fmt::format("bad number of {} {} (write 1 to {})", what, text, most);
          },
          "", "COUNT"};
}

// Which commands an option serves, for the line that says it was given to another.
struct OptionUse {
  const char* option;
  std::vector<Mode> modes;
  const char* modesText;
};

// The names must match those given in addOptions, because checkOptionsServeTheMode asks CLI11 to
// count each one and CLI11 throws on a name it does not know. A new option of the main program
// that serves some commands only needs a row here, or it is accepted and ignored elsewhere.
const std::vector<OptionUse>& optionUses() {
  static const std::vector<OptionUse> uses{
      {"--size", {Mode::Play, Mode::Replay}, "play and replay"},
      {"--fullscreen", {Mode::Play, Mode::Replay}, "play and replay"},
      // Simulated matches and random play settle their wallets in memory, never in a stored one.
      {"--data-dir",
       {Mode::Play, Mode::Script, Mode::Replay, Mode::RecordExport, Mode::Stats},
       "play, script, replay, record and stats"},
      {"--seed", {Mode::Simulate, Mode::Monkey}, "simulate and monkey"},
      {"--power", {Mode::Simulate}, "simulate only"},
      {"--actions", {Mode::Monkey}, "monkey only"},
      {"--headless", {Mode::Replay}, "replay only"},
      {"--speed", {Mode::Replay}, "replay only"},
      {"--last", {Mode::Replay}, "replay only"},
      {"--json", {Mode::Stats}, "stats only"},
  };
  return uses;
}

const char* modeName(Mode mode) {
  switch (mode) {
    case Mode::Script:
      return "script";
    case Mode::Simulate:
      return "simulate";
    case Mode::Monkey:
      return "monkey";
    case Mode::Replay:
      return "replay";
    case Mode::RecordExport:
      return "record export";
    case Mode::Stats:
      return "stats";
    case Mode::Odds:
      return "odds";
    // Help and version would land here too, but parse() returns for them before a name is needed.
    default:
      return "play";
  }
}

// Asks the same lookup that readSimulation uses later, so a mode that passes here is sure to be
// found there.
CLI::Validator modeCheck() {
  return {[](const std::string& text) {
            return simulatedModeNamed(text)
                       ? std::string()
                       : "bad value " + text + " (write SINGLE_PLAYER, MULTI_PLAYER or VsCOMPUTER)";
          },
          "", "MODE"};
}

// A replay runs at one of the speeds the window offers.
CLI::Validator speedCheck() {
  return {[](const std::string& text) {
            // The words are compared as text, so "02" and "1.0" are refused although they are
            // numbers.
            return text == "1" || text == "2" || text == "4"
                       ? std::string()
                       : "bad speed " + text + " (write 1, 2 or 4)";
          },
          "", "SPEED"};
}

// Borrows the seed's digits-only reading, so a file's path is refused where an id is wanted.
CLI::Validator idCheck() {
  return {[](const std::string& text) {
            return parseSeed(text) ? std::string()
                                   : "bad record id " + text +
                                         " (write the number farkle stats "
                                         "or the history shows)";
          },
          "", "ID"};
}

CLI::Validator powerCheck() {
  return {[](const std::string& text) {
            return text == "on" || text == "off" ? std::string()
                                                 : "bad value " + text + " (write on or off)";
          },
          "", "POWER"};
}

// Splits at the first "x": "1280x720" gives 1280 and 720. In "1280x720x2" the height would be
// "720x2", which parseSide refuses, and "x720" fails on its empty width.
std::optional<WindowSize> parseWindowSize(std::string_view text) {
  std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  std::optional<int> width = parseSide(text.substr(0, cross));
  std::optional<int> height = parseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

// The commands and their options. Every option is the main program's, so it may stand before or
// after the command; which command an option serves is checked once the line is read.
class Parser {
 public:
  Parser() : app_(kDescription, "farkle") {
    // The version text is left empty because parse() catches the request and reports it as a mode.
    app_.set_version_flag("--version", "");
    // At most one command may be given; with none, the mode keeps its starting value.
    app_.require_subcommand(0, 1);
    addOptions();
    addCommands();
  }

  // Meant to run once per Parser, since values and errors gather in result_. A failure inside
  // CLI11 returns early, so the steps after the try block see a line whose single values have
  // passed their checks.
  ParsedCommandLine parse(const std::vector<std::string>& arguments) {
    // CLI11 takes the words last to first.
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    // Help, version and unexpected words are all kinds of ParseError, so their handlers must stand
    // before the general one or it would take them as plain errors.
    try {
      app_.parse(reversed);
    } catch (const CLI::CallForHelp&) {
      result_.commandLine.mode = Mode::Help;
      result_.help = helpOfCommandGiven();
      return result_;
    } catch (const CLI::CallForVersion&) {
      result_.commandLine.mode = Mode::Version;
      return result_;
    } catch (const CLI::ExtrasError& error) {
      result_.error = wordsNotExpected();
      return result_;
    } catch (const CLI::ParseError& error) {
      result_.error = error.what();
      return result_;
    }
    // The mode comes first because the last step compares the options with it. The order also
    // decides which complaint is kept when there are several.
    readMode();
    readWindowSize();
    checkOptionsServeTheMode();
    return result_;
  }

 private:
  // CLI11 names the words it did not expect last to first; the player reads them as typed.
  std::string wordsNotExpected() const {
    // The flag asks for the words left over in the commands as well as in the main program.
    const std::vector<std::string> words = app_.remaining(true);
    // The first gap completes the noun and its verb: one word gives "argument was not expected",
    // two give "arguments were not expected".
    return fmt::format("The following argument{} not expected: {}",
                       words.size() > 1 ? "s were" : " was", fmt::join(words, " "));
  }

  // Values that need no conversion are bound straight to the result's fields. The size, the power
  // choice and --last go to private fields, which the reading steps interpret after parsing.
  void addOptions() {
    CommandLine& line = result_.commandLine;
    app_.add_option("--data-dir", line.dataDir,
                    "keep the stored settings in DIR (play: the user's data folder; script: in "
                    "memory for this run only)")
        ->type_name("DIR");
    app_.add_option("--size", size_, "play, replay: the window's size in pixels")
        ->type_name("WIDTHxHEIGHT");
    app_.add_flag("--fullscreen", line.fullscreen, "play, replay: fill the screen");
    app_.add_option("--seed", line.seed,
                    "simulate: the first match's seed; monkey: its seed (default 1)")
        ->type_name("S")
        ->check(seedCheck());
    app_.add_option("--power", power_, "simulate: power dice on or off (default off)")
        ->type_name("on|off")
        ->check(powerCheck());
    app_.add_option("--actions", line.monkeyActions, "monkey: how many actions (default 5000)")
        ->type_name("N")
        ->check(countCheck("actions", kMostMonkeyActions));
    app_.add_flag("--headless", line.headless,
                  "replay: print each turn and the result instead of showing it");
    app_.add_option("--speed", line.replaySpeed, "replay: 1, 2 or 4 times as fast (default 1)")
        ->type_name("N")
        ->check(speedCheck());
    app_.add_flag("--last", last_, "replay: the newest record (the default)");
    app_.add_flag("--json", line.json, "stats: one JSON document");
  }

  // Each command falls through to the main program for options it does not know, which is what
  // lets `farkle replay --size 800x600` work with --size declared once. The footers name those
  // options because a command's own help would not list them.
  void addCommands() {
    CommandLine& line = result_.commandLine;
    play_ = app_.add_subcommand("play", "play the game in a window (the default)")
                ->fallthrough()
                ->footer("Also: --data-dir DIR, --size WIDTHxHEIGHT, --fullscreen (farkle --help)");
    script_ = app_.add_subcommand("script",
                                  "play FILE's scenario headless and report its "
                                  "expectations")
                  ->fallthrough()
                  ->footer("Also: --data-dir DIR (farkle --help)");
    script_->add_option("FILE", line.scriptFile, "the scenario script")->required();
    addSimulateCommand();
    monkey_ = app_.add_subcommand("monkey",
                                  "play random taps, presses, slides, typing, back keys and "
                                  "waits through every screen, checking what must always hold")
                  ->fallthrough()
                  ->footer("Also: --seed S, --actions N (farkle --help)");
    odds_ = addOddsCommand(app_, line.odds);
    replay_ = app_.add_subcommand("replay",
                                  "play a recorded match back in a window, or turn by turn "
                                  "with --headless: the newest, record ID, or a record FILE")
                  ->fallthrough()
                  ->footer(
                      "Also: --last, --speed N, --headless, --data-dir DIR, --size WIDTHxHEIGHT, "
                      "--fullscreen (farkle --help)");
    // Replay's SOURCE and export's ID share line.record; no two commands run together, so they
    // cannot overwrite each other.
    replay_->add_option("SOURCE", line.record, "a record's id or an exported record file");
    record_ = app_.add_subcommand("record", "work with the recorded matches")
                  ->fallthrough()
                  ->require_subcommand(1);
    export_ = record_->add_subcommand("export", "write record ID to FILE, to send it to someone")
                  ->fallthrough()
                  ->footer("Also: --data-dir DIR (farkle --help)");
    export_->add_option("ID", line.record, "the record's id")->required()->check(idCheck());
    export_->add_option("FILE", line.exportFile, "the file to write")->required();
    stats_ = app_.add_subcommand("stats", "print what the recorded matches add up to, per mode")
                 ->fallthrough()
                 ->footer("Also: --json, --data-dir DIR (farkle --help)");
  }

  // The balance tool: whole matches headless, seeds S, S+1, ..., and what they add up to.
  void addSimulateCommand() {
    SimulationOptions& options = result_.commandLine.simulation;
    simulate_ = app_.add_subcommand("simulate",
                                    "play N matches headless, seeds S, S+1, ..., and print what "
                                    "they add up to: totals, wins, farkles, free rolls, wallets")
                    ->fallthrough()
                    ->footer("Also: --seed S, --power on|off (farkle --help)");
    // N and --matches store into separate fields, so that readSimulation can tell when both are
    // given.
    const CLI::Validator matchCount = countCheck("matches", kMostSimulatedMatches);
    simulate_->add_option("N", matches_, "how many matches (or --matches N)")->check(matchCount);
    simulate_->add_option("--matches", matchesOption_, "how many matches")
        ->type_name("N")
        ->check(matchCount);
    simulate_->add_option("--mode", mode_, "SINGLE_PLAYER, MULTI_PLAYER or VsCOMPUTER (default)")
        ->type_name("MODE")
        ->check(modeCheck());
    simulate_->add_option("--goal", goal_, "the match's goal (default: the bet screen's)")
        ->type_name("G")
        ->check(countCheck("points", kMostPoints));
    simulate_->add_option("--bet", bet_, "the stake or bet (default: the bet screen's)")
        ->type_name("B")
        ->check(countCheck("chips", kMostChips));
    // Simulate has a --json of its own, apart from the main program's, which serves stats. Written
    // after `simulate` it lands here; written before, it counts as the main program's and is
    // refused for this mode.
    simulate_->add_flag("--json", options.json, "print the figures as JSON");
    simulate_
        ->add_option("--player1", player1_,
                     "player 1 taps as a person would (bot, the default) or plays the odds "
                     "(perfect)")
        ->type_name("bot|perfect")
        ->check(CLI::IsMember({"bot", "perfect"}));
    simulate_
        ->add_option("--record", options.recordInto,
                     "record every match into the match records of DIR, for farkle replay "
                     "(the wallets stay in memory)")
        ->type_name("DIR");
    simulate_->add_option("--level", level_, "the computer's level (default normal)")
        ->type_name("easy|normal|expert")
        ->check(CLI::IsMember({"easy", "normal", "expert"}));
  }

  // Moves what simulate gathered into its options. The goal and bet are copied only when given, so
  // that otherwise the options keep the values they started with.
  void readSimulation() {
    SimulationOptions& options = result_.commandLine.simulation;
    options.firstSeed = result_.commandLine.seed;
    // Without --power the text is empty, which leaves the power dice off.
    options.powerDice = power_ == "on";
    // The lookup's answer is used without a test because modeCheck has already refused unknown
    // names.
    if (!mode_.empty()) options.mode = *simulatedModeNamed(mode_);
    if (simulate_->count("--goal") > 0) options.goal = goal_;
    if (simulate_->count("--bet") > 0) options.bet = bet_;
    const bool counted = simulate_->count("N") > 0;
    const bool countedByOption = simulate_->count("--matches") > 0;
    if (counted && countedByOption) fail("give the number of matches once: N or --matches N");
    if (!counted && !countedByOption) {
      fail("simulate needs the number of matches: farkle simulate N, or --matches N");
    }
    // With neither given this stores 0, but the error noted above goes back with it.
    options.matches = counted ? matches_ : matchesOption_;
    options.perfectPlayer1 = player1_ == "perfect";
    // "normal", like no level at all, leaves options.level at its starting value.
    if (level_ == "easy") options.level = ComputerLevel::EASY;
    if (level_ == "expert") options.level = ComputerLevel::EXPERT;
  }

  // Picks the help of the command that was on the line when help was asked for; with none of
  // these, the main program's help answers.
  std::string helpOfCommandGiven() const {
    for (const CLI::App* command :
         {export_, play_, script_, simulate_, monkey_, odds_, replay_, stats_}) {
      if (command->parsed()) return command->help();
    }
    return app_.help();
  }

  // Keeps the first complaint and drops later ones, so the player reads one message. It does not
  // stop the caller, which goes on reading.
  void fail(std::string message) {
    if (result_.error.empty()) result_.error = std::move(message);
  }

  // Export is tested by its own command rather than by `record`, its parent. With `play`, or no
  // command, the mode stays as it started.
  void readMode() {
    CommandLine& line = result_.commandLine;
    if (script_->parsed()) line.mode = Mode::Script;
    if (simulate_->parsed()) {
      line.mode = Mode::Simulate;
      readSimulation();
    }
    if (monkey_->parsed()) line.mode = Mode::Monkey;
    if (replay_->parsed()) line.mode = Mode::Replay;
    if (export_->parsed()) line.mode = Mode::RecordExport;
    if (stats_->parsed()) line.mode = Mode::Stats;
    // --last is read nowhere else: an empty record already stands for the newest one, so the flag
    // changes nothing and merely must not contradict an id, as in `farkle replay --last 12`.
    if (last_ && !line.record.empty()) fail("give --last or a record, not both");
    if (odds_->parsed()) {
      line.mode = Mode::Odds;
      readOddsOptions(*odds_, line.odds);
    }
  }

  // No --size leaves windowSize untouched. A text such as "800x" is reported as "bad value for
  // --size: 800x (write WIDTHxHEIGHT)".
  void readWindowSize() {
    if (size_.empty()) return;
    result_.commandLine.windowSize = parseWindowSize(size_);
    if (!result_.commandLine.windowSize) {
      fail("bad value for --size: " + size_ + " (write WIDTHxHEIGHT)");
    }
  }

  // Options fall through to the main program, so counting there finds them on either side of the
  // command. `farkle play --seed 7` fails with "--seed is for simulate and monkey, not for play".
  void checkOptionsServeTheMode() {
    const Mode mode = result_.commandLine.mode;
    for (const OptionUse& use : optionUses()) {
      bool serves = std::find(use.modes.begin(), use.modes.end(), mode) != use.modes.end();
      if (!serves && app_.count(use.option) > 0) {
        fail(fmt::format("{} is for {}, not for {}", use.option, use.modesText, modeName(mode)));
      }
    }
  }

  CLI::App app_;
  CLI::App* play_ = nullptr;
  CLI::App* script_ = nullptr;
  CLI::App* simulate_ = nullptr;
  CLI::App* monkey_ = nullptr;
  CLI::App* replay_ = nullptr;
  CLI::App* record_ = nullptr;
  CLI::App* export_ = nullptr;
  CLI::App* stats_ = nullptr;
  bool last_ = false;
  CLI::App* odds_ = nullptr;
  std::string size_;
  std::string power_;
  std::string player1_;
  std::string level_;
  int matches_ = 0;
  int matchesOption_ = 0;
  std::string mode_;
  int goal_ = 0;
  int bet_ = 0;
  // CLI11 holds references to fields in here and to the private ones above, so a Parser has to
  // stay in place from its constructor until parsing is done.
  ParsedCommandLine result_;
};

}  // namespace

// Gives an id when the whole text is a positive number that fits, and nothing otherwise: "12" is
// 12, while "12.txt", "0" and "-3" are not ids.
std::optional<long long> recordId(const std::string& text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || value <= 0) return std::nullopt;
  return value;
}

// A fresh Parser for each call means no option or error carries over from an earlier one; the
// result is returned by value and outlives it.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  return Parser().parse(arguments);
}

}  // namespace app
