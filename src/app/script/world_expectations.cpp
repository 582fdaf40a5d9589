// The script's expectations on the world around the objects: fields of the game's state, stored
// settings, log lines and the sounds played.
#include <algorithm>
#include <array>

#include "app/script/arguments.h"
#include "app/script/commands.h"
#include "app/script/object_lookup.h"
#include "app/script/tokenizer.h"
#include "app/script/value_match.h"
#include "engine/headless.h"
#include "engine/members.h"
#include "engine/runtime.h"

namespace script {

namespace {

using engine::Value;

// The component whose sound fields `expect sound` names.
constexpr std::string_view kSoundOwner = "UI_Controller";

// A value that cannot be resolved stops the line; one that merely differs is judged false, with
// the actual value as the detail.
LineOutcome value(ScriptContext& context, Arguments arguments) {
  Result<Value> actual = resolveValue(context.world, arguments[0]);
  if (!actual.ok()) return actual.stop();
  return judged(valueMatches(actual.value(), arguments[1]), describeValue(actual.value()));
}

// The store does not say which type a key holds, but a read of another type answers the
// fallback: a read that ignores two different fallbacks found its type.
std::optional<Value> storedSetting(const engine::SettingsStore& store, std::string_view key) {
  // Must come before the probes: a missing key would answer every fallback and end up as an empty
  // or default text.
  if (!store.hasKey(key)) return std::nullopt;
  // A stored whole number 7 answers 7 to both reads, so they agree. A stored text answers 0 and
  // then 1, so they differ and the float probe is next.
  if (store.getInt(key, 0) == store.getInt(key, 1)) return Value::numeric(store.getInt(key));
  if (store.getFloat(key, 0.0f) == store.getFloat(key, 1.0f)) {
    return Value::numeric(store.getFloat(key));
  }
  // Text gets no probe of its own: it is what remains once both number reads have followed their
  // fallbacks.
  return Value::textual(store.getString(key));
}

LineOutcome pref(ScriptContext& context, Arguments arguments) {
  std::optional<Value> stored = storedSetting(context.runtime().settings(), arguments[0]);
  if (!stored) return judged(false, "nothing stored");
  return judged(valueMatches(*stored, arguments[1]), describeValue(*stored));
}

// Passes only while the key is absent, whatever a stored value may be; that value is shown when
// the line fails.
LineOutcome nopref(ScriptContext& context, Arguments arguments) {
  std::optional<Value> stored = storedSetting(context.runtime().settings(), arguments[0]);
  return judged(!stored, stored ? describeValue(*stored) : "nothing stored");
}

// The first index at or after `from` whose entry equals `wanted`.
template <class Entries, class Text>
std::optional<std::size_t> findFrom(const Entries& entries, std::size_t from,
                                    std::string_view wanted, Text text) {
  // A `from` at or past the end finds nothing. The index returned counts from the start of
  // `entries`, not from `from`.
  for (std::size_t i = from; i < entries.size(); ++i) {
    if (text(entries[i]) == wanted) return i;
  }
  return std::nullopt;
}

// By line number: the log keeps only its latest lines.
std::optional<std::size_t> findLogLine(const ScriptContext& context, std::string_view line) {
  const engine::Log& log = context.runtime().log();
  const std::size_t first = log.firstKept();
  std::optional<std::size_t> found =
      findFrom(log.lines(), std::max(context.logMark, first) - first, line,
               [](const std::string& entry) -> const std::string& { return entry; });
  // Back to a line number, which still names the same line after older ones are dropped.
  if (found) *found += first;
  return found;
}

LineOutcome logLine(ScriptContext& context, Arguments arguments) {
  std::optional<std::size_t> found = findLogLine(context, arguments[0]);
  if (!found) return judged(false, "no such line since the last match");
  // The next search starts after this line, so successive expectations must match in log order,
  // and two equal ones need two entries. A failed search leaves the mark where it was.
  context.logMark = *found + 1;
  return judged(true, {});
}

// Looks from the same mark as logLine but never moves it, so it covers what was logged since the
// last matched line.
LineOutcome noLogLine(ScriptContext& context, Arguments arguments) {
  std::optional<std::size_t> found = findLogLine(context, arguments[0]);
  return judged(!found, found ? quoteWord(arguments[0]) : std::string());
}

// The name of the clip bound to a sound field of the UI controller, or none.
Result<Value> soundClip(const ScriptContext& context, std::string_view fieldName) {
  engine::Component* owner = findComponentByType(context.runtime(), kSoundOwner);
  if (owner == nullptr) return Stop{fmt::format("no {} in the scene", kSoundOwner)};
  const engine::Field* field = owner->members().findField(fieldName);
  if (field == nullptr) return Stop{fmt::format("{} has no field {}", kSoundOwner, fieldName)};
  return field->read();
}

LineOutcome sound(ScriptContext& context, Arguments arguments) {
  // The list of played clips belongs to HeadlessAudio; with any other output the cast gives null
  // and the line stops instead of being judged.
  auto* audio = dynamic_cast<engine::HeadlessAudio*>(&context.runtime().audio());
  if (audio == nullptr) return Stop{"this run's sound output keeps no record of what it played"};
  Result<Value> clip = soundClip(context, arguments[0]);
  if (!clip.ok()) return clip.stop();
  // The clip's name is what gets looked up among the played ones, so a field that holds no name
  // fails before the search.
  if (clip.value().kind != Value::Kind::Name) return judged(false, "no clip bound");
  std::optional<std::size_t> found =
      findFrom(audio->played(), context.soundMark, clip.value().text,
               [](const engine::HeadlessAudio::Played& p) -> const std::string& { return p.clip; });
  if (!found)
    return judged(false, fmt::format("{} not played since the last match", clip.value().text));
  // Works as the log mark does, but as a plain index into played(). The two marks move
  // independently, so the order of a sound relative to a log line is not checked.
  context.soundMark = *found + 1;
  return judged(true, {});
}

LineOutcome scene(ScriptContext& context, Arguments arguments) {
  const std::string& loaded = context.runtime().sceneName();
  return judged(loaded == arguments[0], loaded.empty() ? "no scene" : quoteWord(loaded));
}

LineOutcome sleepTimeout(ScriptContext& context, Arguments arguments) {
  // Any other word stops the line; otherwise a misspelt one would pass as "system" in the
  // comparison below.
  if (arguments[0] != "never" && arguments[0] != "system") {
    return Stop{fmt::format("bad sleep time-out {}: write never or system", arguments[0])};
  }
  bool never = context.runtime().screen().sleepTimeout == engine::SleepTimeout::Never;
  // Both sides are reduced to "is it never": for the word system with the time-out not Never,
  // false == false passes.
  return judged((arguments[0] == "never") == never, never ? "never" : "system");
}

// The argument is the expected answer, so a script can also check that no quit has been asked for.
LineOutcome quitAsked(ScriptContext& context, Arguments arguments) {
  Result<bool> expected = boolArgument(arguments[0]);
  if (!expected.ok()) return expected.stop();
  bool asked = context.runtime().application().quitRequested();
  return judged(asked == expected.value(), asked ? "true" : "false");
}

LineOutcome opened(ScriptContext& context, Arguments arguments) {
  const std::string& address = context.runtime().application().lastOpened();
  return judged(address == arguments[0], address.empty() ? "nothing opened" : quoteWord(address));
}

// The counts agree with what the handlers read: two arguments for value and pref, one for the
// others. The handlers index their arguments without checking the size, so a handler that reads
// more needs its counts raised here too.
constexpr std::array kExpectations{
    LineKind{"value", 2, 2, value},     LineKind{"pref", 2, 2, pref},
    LineKind{"nopref", 1, 1, nopref},   LineKind{"log", 1, 1, logLine},
    LineKind{"nolog", 1, 1, noLogLine}, LineKind{"sound", 1, 1, sound},
    LineKind{"scene", 1, 1, scene},     LineKind{"sleep", 1, 1, sleepTimeout},
    LineKind{"quit", 1, 1, quitAsked},  LineKind{"opened", 1, 1, opened},
};

}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const LineKind> worldExpectations() { return kExpectations; }

}  // namespace script
