#include "app/command_line.h"

#include <charconv>
#include <string_view>
#include <system_error>

namespace app {

namespace {

// Larger than any screen; a bigger number is a typing slip.
constexpr int kLargestWindowSide = 16384;

constexpr std::string_view kScriptCommand = "script";
constexpr std::string_view kPlayCommand = "play";
constexpr std::string_view kSimulateCommand = "simulate";
// More matches than anyone waits for; a bigger number is a typing slip.
constexpr int kMostSimulatedMatches = 1000000;

// A whole number from 1 to `largest`, nothing else in the text.
std::optional<int> parsePositive(std::string_view text, int largest) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value <= 0 || value > largest) return std::nullopt;
  return value;
}

std::optional<int> parseSide(std::string_view text) {
  return parsePositive(text, kLargestWindowSide);
}

std::optional<WindowSize> parseWindowSize(std::string_view text) {
  std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  std::optional<int> width = parseSide(text.substr(0, cross));
  std::optional<int> height = parseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
}

std::optional<std::uint64_t> parseSeed(std::string_view text) {
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

const char* modeName(Mode mode) {
  switch (mode) {
    case Mode::Script:
      return "script";
    case Mode::Simulate:
      return "simulate";
    default:
      return "play";
  }
}

class Parser {
 public:
  explicit Parser(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  ParsedCommandLine parse() {
    for (next_ = 0; next_ < arguments_.size() && result_.error.empty();) {
      const std::string& word = arguments_[next_++];
      if (word == "--help" || word == "--version") {
        result_.commandLine.mode = word == "--help" ? Mode::Help : Mode::Version;
        return result_;
      }
      if (word.starts_with('-')) {
        option(word);
      } else {
        positional(word);
      }
    }
    if (result_.error.empty()) checkMode();
    return result_;
  }

 private:
  void fail(std::string message) {
    if (result_.error.empty()) result_.error = std::move(message);
  }

  std::optional<std::string> value(const std::string& option) {
    if (next_ < arguments_.size()) return arguments_[next_++];
    fail(option + " needs a value");
    return std::nullopt;
  }

  void option(const std::string& word) {
    CommandLine& line = result_.commandLine;
    if (word == "--data-dir") {
      if (auto dir = value(word)) line.dataDir = *dir;
    } else if (word == "--size") {
      std::optional<std::string> text = value(word);
      if (!text) return;
      line.windowSize = parseWindowSize(*text);
      if (!line.windowSize) fail("bad value for --size: " + *text + " (write WIDTHxHEIGHT)");
      playOnly_ = word;
    } else if (word == "--fullscreen") {
      line.fullscreen = true;
      playOnly_ = word;
    } else if (word == "--seed" || word == "--power") {
      simulateOption(word);
    } else {
      fail("unknown option " + word);
    }
  }

  void simulateOption(const std::string& word) {
    std::optional<std::string> text = value(word);
    if (!text) return;
    CommandLine& line = result_.commandLine;
    simulateOnly_ = word;
    if (word == "--seed") {
      std::optional<std::uint64_t> seed = parseSeed(*text);
      if (seed) {
        line.seed = *seed;
      } else {
        fail("bad value for --seed: " + *text + " (write a whole number)");
      }
    } else if (*text == "on" || *text == "off") {
      line.powerDice = *text == "on";
    } else {
      fail("bad value for --power: " + *text + " (write on or off)");
    }
  }

  void positional(const std::string& word) {
    CommandLine& line = result_.commandLine;
    if (!commandSeen_) {
      commandSeen_ = true;
      if (word == kScriptCommand) {
        line.mode = Mode::Script;
      } else if (word == kSimulateCommand) {
        line.mode = Mode::Simulate;
      } else if (word != kPlayCommand) {
        fail("unknown command " + word);
      }
    } else if (line.mode == Mode::Script && line.scriptFile.empty()) {
      line.scriptFile = word;
    } else if (line.mode == Mode::Simulate && line.simulatedMatches == 0) {
      std::optional<int> matches = parsePositive(word, kMostSimulatedMatches);
      if (matches) {
        line.simulatedMatches = *matches;
      } else {
        fail("bad number of matches for simulate: " + word);
      }
    } else {
      fail("unexpected argument " + word);
    }
  }

  void checkMode() {
    const CommandLine& line = result_.commandLine;
    if (line.mode == Mode::Script && line.scriptFile.empty()) fail("script needs a FILE");
    if (line.mode == Mode::Simulate && line.simulatedMatches == 0) {
      fail("simulate needs a number of matches N");
    }
    if (line.mode != Mode::Play && !playOnly_.empty()) {
      fail(playOnly_ + " is for play only, not for " + modeName(line.mode));
    }
    if (line.mode != Mode::Simulate && !simulateOnly_.empty()) {
      fail(simulateOnly_ + " is for simulate only, not for " + modeName(line.mode));
    }
    if (line.mode == Mode::Simulate && !line.dataDir.empty()) {
      // Simulated matches settle their wallets in memory, never in a stored one.
      fail("--data-dir is for play and script, not for simulate");
    }
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  bool commandSeen_ = false;
  std::string playOnly_;
  std::string simulateOnly_;
  ParsedCommandLine result_;
};

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  return Parser(arguments).parse();
}

std::string usage() {
  return "usage:\n"
         "  farkle [play] [--data-dir DIR] [--size WIDTHxHEIGHT] [--fullscreen]\n"
         "  farkle script FILE [--data-dir DIR]\n"
         "  farkle simulate N [--seed S] [--power on|off]\n"
         "  farkle --help | --version\n"
         "\n"
         "play     plays the game in a window (the default)\n"
         "script   plays FILE's scenario headless and reports its expectations\n"
         "simulate plays N matches against the computer headless, seeds S, S+1, ... (default 1),\n"
         "         power dice off unless --power on, and sums them up in one line\n"
         "--data-dir DIR   keeps the stored settings in DIR (play: the user's data folder;\n"
         "                 script: in memory for this run only)\n";
}

}  // namespace app
