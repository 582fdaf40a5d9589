// The script commands that reach past the game: the advertising network, screenshots and the
// match recorder.
#include <array>

#include "app/script/arguments.h"
#include "app/script/commands.h"

namespace script {

namespace {

struct AdsWord {
  std::string_view word;
  AdsAction action;
};

// `ads` looks its word up here, but its closing message lists the words by hand, so a new entry
// must be added in both places.
constexpr std::array kAdsWords{
    AdsWord{"ready", AdsAction::Ready},
    AdsWord{"fail", AdsAction::Fail},
    AdsWord{"earn", AdsAction::Earn},
    AdsWord{"close", AdsAction::Close},
};

Stop notAvailable(std::string_view what) {
  return Stop{fmt::format("{} is not available yet", what)};
}

LineOutcome ads(ScriptContext& context, Arguments arguments) {
  for (const AdsWord& known : kAdsWords) {
    if (arguments[0] != known.word) continue;
    // The word is matched before the hook is tested, so a misspelt action is reported as unknown
    // even when no hook is set. Calling an empty std::function would throw.
    if (!context.hooks.ads) return notAvailable(fmt::format("ads {}", known.word));
    Status done = context.hooks.ads(known.action);
    if (!done.ok()) return done.stop();
    return ran();
  }
  return Stop{fmt::format("unknown ads action {}: write ready, fail, earn or close", arguments[0])};
}

LineOutcome screenshot(ScriptContext& context, Arguments arguments) {
  if (!context.hooks.screenshot) return notAvailable("screenshot");
  // A relative name lands under the script's folder; an absolute one replaces that folder, as the
  // path operator / defines.
  Status done = context.hooks.screenshot(context.scriptDir / arguments[0]);
  if (!done.ok()) return done.stop();
  return ran();
}

LineOutcome record(ScriptContext& context, Arguments arguments) {
  if (!context.hooks.record) return notAvailable("record");
  Status done = context.hooks.record(arguments[0]);
  if (!done.ok()) return done.stop();
  return ran();
}

// runKind checks these limits before calling a handler, which is why the handlers read
// arguments[0] without a size test.
constexpr std::array kCommands{
    LineKind{"ads", 1, 1, ads},
    LineKind{"screenshot", 1, 1, screenshot},
    LineKind{"record", 1, 1, record},
};

}  // namespace

std::span<const LineKind> hookCommands() { return kCommands; }

}  // namespace script
