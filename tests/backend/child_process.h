#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

// Programs a test starts and stops again: the X server, the game, the X tools.
namespace child_process {

// This process's environment with some variables set (an empty value removes one).
inline std::vector<std::string> environmentWith(const std::map<std::string, std::string>& set) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text = *entry;
    if (set.count(text.substr(0, text.find('='))) == 0) entries.push_back(text);
  }
  for (const auto& [name, value] : set) {
    if (!value.empty()) entries.push_back(name + "=" + value);
  }
  return entries;
}

inline std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> out;
  for (std::string& word : words) out.push_back(word.data());
  out.push_back(nullptr);
  return out;
}

// A program found through PATH, as the shell would find it; a name with a slash is a path.
inline std::optional<std::filesystem::path> findProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) return program;
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  for (std::size_t from = 0; from <= folders.size();) {
    std::size_t colon = std::min(folders.find(':', from), folders.size());
    auto candidate = std::filesystem::path(folders.substr(from, colon - from)) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
    from = colon + 1;
  }
  return std::nullopt;
}

inline bool onPath(const std::string& program) { return findProgram(program).has_value(); }

struct Options {
  std::vector<std::string> environment = environmentWith({});
  std::filesystem::path output;  // stdout and stderr go here; nowhere when empty
  int passFd = -1;               // a descriptor the program gets as descriptor 3
};

// A started program, stopped (SIGTERM, then SIGKILL) when it goes out of scope, and by the
// system when the test dies before that: a killed test leaves no server or game behind.
class Child {
 public:
  static constexpr int kCannotStart = 127;  // as the shell says it

  Child(std::vector<std::string> argv, Options options) {
    std::optional<std::filesystem::path> program = findProgram(argv.at(0));
    if (!program) return;
    std::vector<char*> args = pointers(argv);
    std::vector<char*> env = pointers(options.environment);
    const char* output = options.output.empty() ? "/dev/null" : options.output.c_str();
    pid_ = fork();
    if (pid_ == 0) becomeTheProgram(program->c_str(), args, env, output, options.passFd);
  }
  bool started() const { return pid_ > 0; }
  // The exit status once it has ended by itself.
  std::optional<int> exited() {
    if (pid_ <= 0) return status_;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
  }
  // Waits for the end, at most the given time; the exit status, none when it is still running.
  std::optional<int> waitFor(std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!exited() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return exited();
  }
  void stop() {
    if (exited() || pid_ <= 0) return;
    kill(pid_, SIGTERM);
    if (!waitFor(std::chrono::seconds(5))) {
      kill(pid_, SIGKILL);
      waitFor(std::chrono::seconds(5));
    }
  }

 private:
  // In the child between fork and exec: only calls that are safe there.
  [[noreturn]] static void becomeTheProgram(const char* program, std::vector<char*>& args,
                                            std::vector<char*>& env, const char* output,
                                            int passFd) {
    constexpr int kPassedFd = 3;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int out = open(output, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(STDOUT_FILENO, STDERR_FILENO) < 0) {
      _exit(kCannotStart);
    }
    // A descriptor dup2'ed onto itself would keep its close-on-exec flag.
    if (passFd >= 0 && passFd != kPassedFd && dup2(passFd, kPassedFd) < 0) _exit(kCannotStart);
    if (passFd >= 0 && fcntl(kPassedFd, F_SETFD, 0) < 0) _exit(kCannotStart);
    execve(program, args.data(), env.data());
    _exit(kCannotStart);
  }

  pid_t pid_ = -1;
  std::optional<int> status_;
};

// Runs a program to its end (at most the limit); its exit status, -1 when it would not end.
inline int run(std::vector<std::string> argv, Options options,
               std::chrono::milliseconds limit = std::chrono::seconds(30)) {
  Child child(std::move(argv), std::move(options));
  if (!child.started()) return -1;
  return child.waitFor(limit).value_or(-1);
}

}  // namespace child_process
