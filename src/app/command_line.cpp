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

std::optional<int> parseSide(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value <= 0 || value > kLargestWindowSide) {
    return std::nullopt;
  }
  return value;
}

std::optional<WindowSize> parseWindowSize(std::string_view text) {
  std::size_t cross = text.find('x');
  if (cross == std::string_view::npos) return std::nullopt;
  std::optional<int> width = parseSide(text.substr(0, cross));
  std::optional<int> height = parseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return WindowSize{*width, *height};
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
    } else {
      fail("unknown option " + word);
    }
  }

  void positional(const std::string& word) {
    CommandLine& line = result_.commandLine;
    if (!commandSeen_) {
      commandSeen_ = true;
      if (word == kScriptCommand) {
        line.mode = Mode::Script;
      } else if (word != kPlayCommand) {
        fail("unknown command " + word);
      }
    } else if (line.mode == Mode::Script && line.scriptFile.empty()) {
      line.scriptFile = word;
    } else {
      fail("unexpected argument " + word);
    }
  }

  void checkMode() {
    const CommandLine& line = result_.commandLine;
    if (line.mode != Mode::Script) return;
    if (line.scriptFile.empty()) fail("script needs a FILE");
    if (!playOnly_.empty()) fail(playOnly_ + " is for play only, not for script");
  }

  const std::vector<std::string>& arguments_;
  std::size_t next_ = 0;
  bool commandSeen_ = false;
  std::string playOnly_;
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
         "  farkle --help | --version\n"
         "\n"
         "play     plays the game in a window (the default)\n"
         "script   plays FILE's scenario headless and reports its expectations\n"
         "--data-dir DIR   keeps the stored settings in DIR (play: the user's data folder;\n"
         "                 script: in memory for this run only)\n";
}

}  // namespace app
