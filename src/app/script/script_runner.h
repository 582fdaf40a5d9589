#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "app/script/script_hooks.h"
#include "engine/members.h"

namespace engine {
class Runtime;
}

namespace script {

enum ExitCode : int { kAllHeld = 0, kSomeFailed = 1, kCannotRun = 2 };

// Runs scenario scripts against a runtime that is already set up: its scenes registered, its
// settings store in place. A failed expectation prints `FILE:LINE: expected … got …` on `out`
// and the script goes on; a line that cannot run prints `FILE:LINE: reason` on `err` and stops
// it. The last line on `out` is always `N passed, M failed`.
class ScriptRunner {
 public:
  ScriptRunner(engine::Runtime& runtime, std::ostream& out, std::ostream& err);

  // The app installs these once it has their subjects.
  ScriptHooks hooks;

  int runFile(const std::filesystem::path& file);
  // `fileName` is what the output lines name; `directory` is where screenshots go.
  int runText(std::string_view text, std::string_view fileName,
              const std::filesystem::path& directory = {});

 private:
  int runLines(std::istream& lines, std::string_view fileName,
               const std::filesystem::path& directory);
  int stop(std::string_view fileName, std::size_t line, std::string_view reason);
  // Prints the summary and clears the counts for the next run.
  void finish();

  engine::Runtime& runtime_;
  std::ostream& out_;
  std::ostream& err_;
  engine::Members appState_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace script
