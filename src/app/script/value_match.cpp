/*
 * Compares an engine value with a word from a script, and writes a value back as such a word. Both
 * directions flatten a list, nested lists included, into its leaves in order and handle one leaf
 * at a time, by its kind. A comparison also splits the expected word on blanks and pairs the parts
 * with the leaves by position.
 */
#include "app/script/value_match.h"

#include <cmath>
#include <vector>

#include "app/script/numbers.h"
#include "app/script/tokenizer.h"

namespace script {

namespace {

using engine::Value;

constexpr std::string_view kNone = "none";

// Lists of vectors or colours read as one run of numbers.
void flatten(const Value& value, std::vector<const Value*>& leaves) {
  if (value.kind != Value::Kind::List) {
    leaves.push_back(&value);
    return;
  }
  for (const Value& item : value.items) flatten(item, leaves);
}

// The parts are views into `text` and must not outlive it. Runs of blanks give no empty parts: "1
// 2 " yields "1" and "2".
std::vector<std::string_view> splitBlanks(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = text.size();
    parts.push_back(text.substr(start, end - start));
    at = end;
  }
  return parts;
}

bool leafMatches(const Value& actual, std::string_view expected) {
  switch (actual.kind) {
    case Value::Kind::None:
      return expected == kNone;
    case Value::Kind::Bool:
      return expected == (actual.flag ? "true" : "false");
    case Value::Kind::Number: {
      std::optional<double> number = parseNumber(expected);
      // A word that is no number is a mismatch, not an error. Against 0.5, the word 0.5004 matches
      // and 0.502 does not.
      return number && std::fabs(*number - actual.number) <= kValueTolerance;
    }
    case Value::Kind::Text:
    case Value::Kind::Name:
      return expected == actual.text;
    case Value::Kind::List:
      break;
  }
  return false;
}

std::string leafText(const Value& leaf) {
  if (leaf.kind == Value::Kind::Number) return formatNumber(leaf.number);
  return engine::toScriptText(leaf);
}

}  // namespace

bool valueMatches(const Value& actual, std::string_view expected) {
  // A lone value meets the whole word unsplit, so a text with blanks can match here, though never
  // as an item of a list.
  if (actual.kind != Value::Kind::List) return leafMatches(actual, expected);
  std::vector<const Value*> leaves;
  flatten(actual, leaves);
  std::vector<std::string_view> words = splitBlanks(expected);
  // Checked before the loop, which indexes both by the same i. An empty list matches an empty or
  // blank word.
  if (words.size() != leaves.size()) return false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!leafMatches(*leaves[i], words[i])) return false;
  }
  return true;
}

std::string describeValue(const Value& value) {
  std::vector<const Value*> leaves;
  flatten(value, leaves);
  std::string text;
  for (const Value* leaf : leaves) {
    if (!text.empty()) text += ' ';
    text += leafText(*leaf);
  }
  return quoteWord(text);
}

}  // namespace script
