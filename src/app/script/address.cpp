/*
 * Parses the text of an address into its parts without looking at the scene. The trailing value
 * field is split off first, from the right, and the rest is read from left to right: head, field
 * with index, child steps. The read helpers share one position, which each moves past what it
 * accepted, and a parse succeeds only when that position reaches the end of the text.
 * GameManager.RollDicesArr[2]/0:Text.size gives the head GameManager, the field RollDicesArr,
 * index 2, child 0 and the value field Text.size.
 */
#include "app/script/address.h"

#include <fmt/format.h>

#include <cctype>

#include "app/script/numbers.h"

namespace script {

namespace {

constexpr char kFieldMark = '.';
constexpr char kOpenIndex = '[';
constexpr char kCloseIndex = ']';
constexpr char kChildMark = '/';
constexpr char kValueMark = ':';

bool isIdentifierChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

// Reads the run of characters that `accept` takes, from `at` on.
template <class Accept>
std::string_view readWhile(std::string_view text, std::size_t& at, Accept accept) {
  std::size_t start = at;
  while (at < text.size() && accept(text[at])) ++at;
  return text.substr(start, at - start);
}

std::optional<std::size_t> readNumber(std::string_view text, std::size_t& at) {
  std::string_view digits =
      readWhile(text, at, [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  return parseWhole<std::size_t>(digits);
}

// `[i]` at `at`, if there is one; false when it is malformed.
bool readIndex(std::string_view text, std::size_t& at, std::optional<std::size_t>& index) {
  // A missing index counts as success and leaves `index` unset; only an opened bracket has to be
  // completed.
  if (at >= text.size() || text[at] != kOpenIndex) return true;
  ++at;
  index = readNumber(text, at);
  if (!index || at >= text.size() || text[at] != kCloseIndex) return false;
  ++at;
  return true;
}

std::optional<FieldPath> parseFieldPath(std::string_view text) {
  std::size_t at = 0;
  FieldPath path;
  path.type = readWhile(text, at, isIdentifierChar);
  if (path.type.empty() || at >= text.size() || text[at] != kFieldMark) return std::nullopt;
  ++at;
  path.field = readWhile(text, at, isIdentifierChar);
  // Text left over after the field and its index makes the whole path invalid, so `Type.field/0`
  // is refused.
  if (path.field.empty() || !readIndex(text, at, path.index) || at != text.size()) {
    return std::nullopt;
  }
  return path;
}

// Splits off a trailing `:Type.field`; a colon followed by anything else belongs to a name
// (`LoadScene:MainMenu`).
std::optional<FieldPath> splitValueField(std::string_view& text) {
  // The last colon is taken, so earlier ones stay in the name: `LoadScene:MainMenu:Text.size`
  // leaves `LoadScene:MainMenu`.
  std::size_t colon = text.rfind(kValueMark);
  if (colon == std::string_view::npos) return std::nullopt;
  std::optional<FieldPath> path = parseFieldPath(text.substr(colon + 1));
  // `text` is shortened only when the path parsed; otherwise the colon stays for the head to take
  // in.
  if (path) text = text.substr(0, colon);
  return path;
}

// An index is read only after a field, so `Panel[2]` stops at the bracket, short of the end, and
// fails.
bool readSteps(std::string_view text, std::size_t at, Address& address) {
  if (at < text.size() && text[at] == kFieldMark) {
    ++at;
    address.field = std::string(readWhile(text, at, isIdentifierChar));
    if (address.field->empty() || !readIndex(text, at, address.index)) return false;
  }
  while (at < text.size() && text[at] == kChildMark) {
    ++at;
    std::optional<std::size_t> child = readNumber(text, at);
    if (!child) return false;
    address.children.push_back(*child);
  }
  return at == text.size();
}

}  // namespace

Result<Address> parseAddress(std::string_view text) {
  Address address;
  std::string_view rest = text;
  address.valueField = splitValueField(rest);
  std::size_t at = 0;
  // The head takes any character but the three marks, spaces and colons included, since object
  // names may hold them.
  address.head = readWhile(
      rest, at, [](char c) { return c != kFieldMark && c != kOpenIndex && c != kChildMark; });
  if (address.head.empty() || !readSteps(rest, at, address)) {
    return Stop{fmt::format("bad address {}", text)};
  }
  return address;
}

}  // namespace script
