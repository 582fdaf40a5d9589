#include "app/script/script_runner.h"

#include <fmt/format.h>
#include <fmt/ostream.h>

#include <fstream>
#include <sstream>

#include "app/script/line_dispatch.h"
#include "app/script/shown_text.h"
#include "engine/runtime.h"
#include "game/state/app_controller.h"

namespace script {

namespace {
// A file that cannot be read has no line to blame; the message points at its start.
constexpr std::size_t kFirstLine = 1;
// Some editors start a UTF-8 file with this mark; it is not part of the first command.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
}  // namespace

ScriptRunner::ScriptRunner(engine::Runtime& runtime, std::ostream& out, std::ostream& err)
    : runtime_(runtime), out_(out), err_(err) {
  AppController::describe(appState_);
}

int ScriptRunner::runFile(const std::filesystem::path& file) {
  std::ifstream lines(file);
  std::string fileName = file.string();
  if (!lines) return stop(fileName, kFirstLine, "cannot read the script file");
  return runLines(lines, fileName, file.parent_path());
}

int ScriptRunner::runText(std::string_view text, std::string_view fileName,
                          const std::filesystem::path& directory) {
  std::istringstream lines{std::string(text)};
  return runLines(lines, fileName, directory);
}

int ScriptRunner::runLines(std::istream& lines, std::string_view fileName,
                           const std::filesystem::path& directory) {
  ScriptContext context{{runtime_, appState_}, hooks, directory};
  std::string text;
  for (std::size_t line = 1; std::getline(lines, text); ++line) {
    if (line == kFirstLine && text.starts_with(kByteOrderMark))
      text.erase(0, kByteOrderMark.size());
    Result<Words> words = splitLine(text);
    if (!words.ok()) return stop(fileName, line, words.reason());
    if (words.value().empty()) continue;
    LineOutcome outcome = runLine(context, words.value());
    if (!outcome.ok()) return stop(fileName, line, outcome.reason());
    if (const std::optional<Verdict>& verdict = outcome.value()) {
      ++(verdict->held ? passed_ : failed_);
      if (!verdict->held) {
        fmt::print(out_, "{}:{}: expected {} got {}\n", fileName, line,
                   shownText(verdict->expected), shownText(verdict->got));
      }
    }
    // A fed value outside its draw's range shows up only when the game draws it.
    if (std::optional<std::string> error = runtime_.random().takeFeedError()) {
      return stop(fileName, line, *error);
    }
  }
  bool allHeld = failed_ == 0;
  finish();
  return allHeld ? kAllHeld : kSomeFailed;
}

int ScriptRunner::stop(std::string_view fileName, std::size_t line, std::string_view reason) {
  fmt::print(err_, "{}:{}: {}\n", fileName, line, shownText(reason));
  err_.flush();
  finish();
  return kCannotRun;
}

void ScriptRunner::finish() {
  fmt::print(out_, "{} passed, {} failed\n", passed_, failed_);
  out_.flush();
  passed_ = 0;
  failed_ = 0;
}

}  // namespace script
