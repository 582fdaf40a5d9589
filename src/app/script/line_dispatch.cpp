/*
 * Finds the table entry for a line's first word, checks how many words follow and runs its
 * handler. Lines starting with `expect` look up their second word in the expectation tables
 * instead. Both ways end in runKind, so a wrong count stops the script before the handler is
 * called.
 */
#include "app/script/line_dispatch.h"

#include <fmt/format.h>

#include <initializer_list>
#include <span>

#include "app/script/commands.h"

namespace script {

namespace {

constexpr std::string_view kExpect = "expect";

// The first match wins, so a name in an earlier table hides the same name in a later one. The
// result points into the table, whose storage must outlive the call.
const LineKind* findKind(std::initializer_list<std::span<const LineKind>> tables,
                         std::string_view name) {
  for (std::span<const LineKind> table : tables) {
    for (const LineKind& kind : table) {
      if (kind.name == name) return &kind;
    }
  }
  return nullptr;
}

std::string arguments(std::size_t count) {
  return fmt::format("{} {}", count, count == 1 ? "argument" : "arguments");
}

Status checkCount(const LineKind& kind, std::string_view title, std::size_t count) {
  if (count >= kind.minArguments && count <= kind.maxArguments) return Done{};
  // No count exceeds kAnyCount, the largest size_t, so only the lower limit can have failed here.
  if (kind.maxArguments == kAnyCount) {
    return Stop{fmt::format("{} takes at least {}", title, arguments(kind.minArguments))};
  }
  if (kind.minArguments == kind.maxArguments) {
    return Stop{fmt::format("{} takes {}, not {}", title, arguments(kind.minArguments), count)};
  }
  return Stop{fmt::format("{} takes {} to {}, not {}", title, kind.minArguments,
                          arguments(kind.maxArguments), count)};
}

LineOutcome runKind(ScriptContext& context, const LineKind& kind, std::string_view title,
                    Arguments arguments) {
  Status counted = checkCount(kind, title, arguments.size());
  if (!counted.ok()) return counted.stop();
  return kind.run(context, arguments);
}

LineOutcome runExpectation(ScriptContext& context, const Words& words) {
  if (words.size() < 2) return Stop{"expect needs a kind: text, active, value, …"};
  const LineKind* kind = findKind({objectExpectations(), worldExpectations()}, words[1]);
  if (kind == nullptr) return Stop{fmt::format("unknown expectation {}", words[1])};
  std::string title = fmt::format("{} {}", kExpect, words[1]);
  // For `expect text A B` the handler gets A and B.
  LineOutcome outcome = runKind(context, *kind, title, Arguments(words).subspan(2));
  // A stop or a missing verdict passes through untouched, and a handler's own `expected` text is
  // kept.
  if (outcome.ok() && outcome.value() && outcome.value()->expected.empty()) {
    outcome.value()->expected = joinWords(Words(words.begin() + 1, words.end()));
  }
  return outcome;
}

}  // namespace

LineOutcome runLine(ScriptContext& context, const Words& words) {
  // front() needs at least one word, so callers must not pass an empty line.
  if (words.front() == kExpect) return runExpectation(context, words);
  const LineKind* kind =
      findKind({stateCommands(), inputCommands(), timeCommands(), hookCommands()}, words.front());
  if (kind == nullptr) return Stop{fmt::format("unknown command {}", words.front())};
  return runKind(context, *kind, words.front(), Arguments(words).subspan(1));
}

}  // namespace script
