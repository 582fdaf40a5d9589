#include "app/system_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <vector>

extern char** environ;  // NOLINT: the process environment, handed on to the opener

namespace app {

namespace {
constexpr const char* kOpener = "xdg-open";
}  // namespace

engine::Application::Opener systemOpener(engine::Log& log) {
  // The opener's exit is not waited for: children are reaped by ignoring SIGCHLD.
  std::signal(SIGCHLD, SIG_IGN);
  return [&log](const std::string& address) {
    std::string program = kOpener;
    std::string argument = address;
    std::vector<char*> argv{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, kOpener, nullptr, nullptr, argv.data(), environ) != 0) {
      log.write("no program to open " + address + " with (" + program + " is missing)");
    }
  };
}

}  // namespace app
