// A second copy of the game on the same data folder would overwrite the first one's wallet, so
// it says so in one line and leaves; copies with folders of their own run as before.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/settings_files.h"

namespace {

namespace fs = std::filesystem;
using settings_files::contains;
using settings_files::TempDir;

struct Finished {
  int status = -1;
  std::string output;  // stdout and stderr together
};

Finished runFarkle(const std::string& arguments) {
  Finished finished;
  const std::string command = std::string(FARKLE_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return finished;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) finished.output += buffer;
  const int status = pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

// The lock a running copy of the game holds on its folder.
class RunningCopy {
 public:
  explicit RunningCopy(const fs::path& dataDir)
      : descriptor_(::open((dataDir / "farkle.lock").c_str(), O_RDWR | O_CREAT, 0644)) {
    EXPECT_EQ(flock(descriptor_, LOCK_EX | LOCK_NB), 0);
  }
  ~RunningCopy() { ::close(descriptor_); }
  RunningCopy(const RunningCopy&) = delete;
  RunningCopy& operator=(const RunningCopy&) = delete;

 private:
  int descriptor_;
};

TEST(OneCopyPerDataFolder, ASecondCopySaysSoInOneLineAndLeaves) {
  TempDir dir;
  const fs::path data = dir.path() / "data";
  const fs::path other = dir.path() / "other";
  fs::create_directories(data);
  const fs::path script = dir.path() / "write.scenario";
  std::ofstream(script) << "pref int Written 1\n";
  const std::string scriptRun = "script " + script.string() + " --data-dir ";

  {
    const RunningCopy running(data);
    for (const std::string& arguments :
         {scriptRun + data.string(), "play --data-dir " + data.string()}) {
      SCOPED_TRACE(arguments);
      const Finished second = runFarkle(arguments);
      EXPECT_EQ(second.status, 1);
      EXPECT_EQ(std::count(second.output.begin(), second.output.end(), '\n'), 1) << second.output;
      EXPECT_TRUE(contains(second.output,
                           "another copy of the game is using the data folder " + data.string()))
          << second.output;
    }
    EXPECT_FALSE(fs::exists(data / "settings.db")) << "the second copy touched the store";
    const Finished elsewhere = runFarkle(scriptRun + other.string());
    EXPECT_EQ(elsewhere.status, 0) << elsewhere.output;
  }
  const Finished afterwards = runFarkle(scriptRun + data.string());
  EXPECT_EQ(afterwards.status, 0) << afterwards.output;
}

}  // namespace
