#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/script/address_resolver.h"
#include "app/script/result.h"
#include "app/script/script_hooks.h"

namespace script {

// How an expectation came out. `expected` is what the failure line says was expected; left
// empty, the line's own words say it.
struct Verdict {
  bool held = true;
  std::string got;
  std::string expected;
};

// What one line did: it ran, perhaps with a verdict, or it stops the script.
using LineOutcome = Result<std::optional<Verdict>>;

inline LineOutcome ran() { return std::optional<Verdict>(); }
inline LineOutcome judged(bool held, std::string got) {
  return std::optional<Verdict>(Verdict{held, std::move(got), {}});
}

// What the lines of a script share: the world they act on, the hooks, and the marks that
// `expect log` and `expect sound` move.
struct ScriptContext {
  ScriptWorld world;
  const ScriptHooks& hooks;
  std::filesystem::path scriptDir;
  std::size_t logMark = 0;
  std::size_t soundMark = 0;

  engine::Runtime& runtime() const { return world.runtime; }
};

using Arguments = std::span<const std::string>;

inline constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();

// A command, or a kind of expectation after `expect`: its word, how many words follow it, and
// what it does.
struct LineKind {
  std::string_view name;
  std::size_t minArguments;
  std::size_t maxArguments;
  LineOutcome (*run)(ScriptContext& context, Arguments arguments);
};

}  // namespace script
