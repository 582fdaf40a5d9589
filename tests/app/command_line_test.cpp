#include "app/command_line.h"

#include <gtest/gtest.h>

// The parser is built into the program alone, not into a library the tests link.
#include "app/command_line.h"

namespace app {
namespace {

struct Good {
  std::vector<std::string> arguments;
  Mode mode;
  std::string scriptFile;
  std::string dataDir;
  std::optional<std::pair<int, int>> size;
  bool fullscreen;
};

TEST(CommandLineTest, ReadsEachMode) {
  const Good cases[] = {
      {{}, Mode::Play, "", "", {}, false},
      {{"play"}, Mode::Play, "", "", {}, false},
      {{"--data-dir", "/tmp/d"}, Mode::Play, "", "/tmp/d", {}, false},
      {{"--size", "800x600", "--fullscreen"}, Mode::Play, "", "", std::pair{800, 600}, true},
      {{"play", "--fullscreen", "--size", "1x16384"},
       Mode::Play,
       "",
       "",
       std::pair{1, 16384},
       true},
      {{"script", "a.scenario"}, Mode::Script, "a.scenario", "", {}, false},
      {{"script", "a.scenario", "--data-dir", "d"}, Mode::Script, "a.scenario", "d", {}, false},
      {{"--data-dir", "d", "script", "a.scenario"}, Mode::Script, "a.scenario", "d", {}, false},
      {{"--help"}, Mode::Help, "", "", {}, false},
      {{"script", "--version"}, Mode::Version, "", "", {}, false},
  };
  for (const Good& good : cases) {
    ParsedCommandLine parsed = parseCommandLine(good.arguments);
    ASSERT_EQ(parsed.error, "") << testing::PrintToString(good.arguments);
    const CommandLine& line = parsed.commandLine;
    EXPECT_EQ(line.mode, good.mode) << testing::PrintToString(good.arguments);
    EXPECT_EQ(line.scriptFile, good.scriptFile);
    EXPECT_EQ(line.dataDir, good.dataDir);
    ASSERT_EQ(line.windowSize.has_value(), good.size.has_value());
    if (good.size) {
      EXPECT_EQ(line.windowSize->width, good.size->first);
      EXPECT_EQ(line.windowSize->height, good.size->second);
    }
    EXPECT_EQ(line.fullscreen, good.fullscreen);
  }
}

struct Bad {
  std::vector<std::string> arguments;
  const char* error;
};

TEST(CommandLineTest, NamesWhatIsWrong) {
  const Bad cases[] = {
      {{"--bogus"}, "unknown option --bogus"},
      {{"-x"}, "unknown option -x"},
      {{"simulate"}, "unknown command simulate"},
      {{"script"}, "script needs a FILE"},
      {{"script", "a", "b"}, "unexpected argument b"},
      {{"play", "x"}, "unexpected argument x"},
      {{"--data-dir"}, "--data-dir needs a value"},
      {{"--size"}, "--size needs a value"},
      {{"--size", "800"}, "bad value for --size: 800 (write WIDTHxHEIGHT)"},
      {{"--size", "0x600"}, "bad value for --size: 0x600 (write WIDTHxHEIGHT)"},
      {{"--size", "800x-1"}, "bad value for --size: 800x-1 (write WIDTHxHEIGHT)"},
      {{"--size", "800x600x2"}, "bad value for --size: 800x600x2 (write WIDTHxHEIGHT)"},
      {{"--size", "99999x600"}, "bad value for --size: 99999x600 (write WIDTHxHEIGHT)"},
      {{"script", "a", "--fullscreen"}, "--fullscreen is for play only, not for script"},
      {{"--size", "800x600", "script", "a"}, "--size is for play only, not for script"},
  };
  for (const Bad& bad : cases) {
    EXPECT_EQ(parseCommandLine(bad.arguments).error, bad.error)
        << testing::PrintToString(bad.arguments);
  }
}

}  // namespace
}  // namespace app
