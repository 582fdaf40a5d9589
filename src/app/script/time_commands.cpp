// The script commands that let time pass: `wait` and `settle`.
#include <array>
#include <cmath>

#include "app/script/arguments.h"
#include "app/script/commands.h"
#include "engine/runtime.h"

namespace script {

namespace {

constexpr double kDefaultSettleSeconds = 60.0;
// An hour of game time is longer than any match step; a bigger number is a typing slip that
// would keep the script running for ages.
constexpr double kLongestWaitSeconds = 3600.0;

Result<long long> framesIn(std::string_view word) {
  Result<double> seconds = numberArgument(word);
  if (!seconds.ok()) return seconds.stop();
  if (seconds.value() < 0.0)
    return Stop{fmt::format("bad time {}: seconds cannot be negative", word)};
  if (seconds.value() > kLongestWaitSeconds) {
    return Stop{
        fmt::format("bad time {}: at most {} seconds", word, formatNumber(kLongestWaitSeconds))};
  }
  return std::llround(seconds.value() / engine::Clock::kFrameSeconds);
}

LineOutcome wait(ScriptContext& context, Arguments arguments) {
  Result<long long> frames = framesIn(arguments[0]);
  if (!frames.ok()) return frames.stop();
  for (long long i = 0; i < frames.value(); ++i) context.runtime().frame();
  return ran();
}

LineOutcome settle(ScriptContext& context, Arguments arguments) {
  std::string limit = arguments.empty() ? formatNumber(kDefaultSettleSeconds) : arguments[0];
  Result<long long> frames = framesIn(limit);
  if (!frames.ok()) return frames.stop();
  engine::Runtime& runtime = context.runtime();
  for (long long i = 0; i < frames.value() && runtime.busy(); ++i) runtime.frame();
  if (!runtime.busy()) return ran();
  return std::optional<Verdict>(
      Verdict{false, "still busy", fmt::format("settled within {} s", limit)});
}

constexpr std::array kCommands{
    LineKind{"wait", 1, 1, wait},
    LineKind{"settle", 0, 1, settle},
};

}  // namespace

std::span<const LineKind> timeCommands() { return kCommands; }

}  // namespace script
