// Where the game keeps its settings: one copy per data folder, since a second copy would
// overwrite the first one's wallet, and never a folder that depends on where it was started.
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

Finished runShell(const std::string& command) {
  Finished finished;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return finished;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) finished.output += buffer;
  const int status = pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

Finished runFarkle(const std::string& arguments) {
  return runShell(std::string(FARKLE_BINARY) + " " + arguments);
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

TEST(DataFolder, ASecondCopySaysSoInOneLineAndLeaves) {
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

TEST(DataFolder, AScriptOnAFolderItCannotUseSaysSo) {
  TempDir dir;
  const fs::path script = dir.path() / "write.scenario";
  std::ofstream(script) << "pref int Written 1\n";
  std::ofstream(dir.path() / "file") << "a file, not a folder";
  const Finished run =
      runFarkle("script " + script.string() + " --data-dir " + (dir.path() / "file/data").string());
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(contains(run.output, "settings are kept in memory for this run")) << run.output;
}

// With no home the store would land below whatever folder the game was started from.
TEST(DataFolder, WithoutAHomeTheGameAsksForOneAndStoresNothing) {
  TempDir dir;
  const Finished run = runShell("cd " + dir.path().string() + " && env -u HOME -u XDG_DATA_HOME " +
                                FARKLE_BINARY + " play");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(contains(run.output, "HOME is not set")) << run.output;
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
