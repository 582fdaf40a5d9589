#pragma once

// Runs a command line through the shell for the tests that drive the game's binary as a player
// or a script would: its status and everything it printed, standard output and error together.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace shell_run {

struct Finished {
  int status = -1;     // -1 when the command could not start or did not exit
  std::string output;  // stdout and stderr together
};

inline Finished run(const std::string& command) {
  Finished finished;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return finished;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr) finished.output += buffer;
  const int status = pclose(pipe);
  finished.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return finished;
}

// The game's own binary with these arguments.
inline Finished runFarkle(const std::string& arguments) {
  return run(std::string(FARKLE_BINARY) + " " + arguments);
}

}  // namespace shell_run
