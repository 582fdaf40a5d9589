/*
 * Splits a script line into words and writes words back in the same notation. splitLine picks the
 * quoted or the plain reader by a word's first character, and both advance the position it passes
 * them; a malformed word ends the split with a reason. quoteWord quotes where needed, so that
 * splitLine would read the same word back.
 */
#include "app/script/tokenizer.h"

namespace script {

namespace {

constexpr char kQuote = '"';
constexpr char kEscape = '\\';
constexpr char kComment = '#';

// The carriage return counts as a blank, so lines with Windows endings gain no stray character.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::size_t skipBlanks(std::string_view line, std::size_t at) {
  while (at < line.size() && isBlank(line[at])) ++at;
  return at;
}

// Reads the quoted word that opens at `at`; `at` ends past the closing quote.
Result<std::string> readQuoted(std::string_view line, std::size_t& at) {
  std::string word;
  for (++at; at < line.size(); ++at) {
    char c = line[at];
    if (c == kQuote) {
      ++at;
      if (at < line.size() && !isBlank(line[at])) return Stop{"a quoted word must end at a blank"};
      return word;
    }
    // Only a quote or another backslash can be escaped; before anything else, or at the line's
    // end, a backslash is kept as it is.
    bool escaped =
        c == kEscape && at + 1 < line.size() && (line[at + 1] == kQuote || line[at + 1] == kEscape);
    if (escaped) c = line[++at];
    word += c;
  }
  return Stop{"the quoted word is not closed"};
}

Result<std::string> readPlain(std::string_view line, std::size_t& at) {
  std::size_t start = at;
  while (at < line.size() && !isBlank(line[at])) {
    if (line[at] == kQuote) return Stop{"a quote inside a word; quote the whole word"};
    ++at;
  }
  return std::string(line.substr(start, at - start));
}

bool needsQuotes(std::string_view word) {
  // An empty word would vanish without quotes, and a leading # could turn the line into a comment.
  if (word.empty() || word.front() == kComment) return true;
  for (char c : word) {
    if (isBlank(c) || c == kQuote || c == kEscape) return true;
  }
  return false;
}

}  // namespace

Result<Words> splitLine(std::string_view line) {
  Words words;
  std::size_t at = skipBlanks(line, 0);
  // Only a # that opens the line starts a comment; in `text Title #1` the last word is #1.
  if (at < line.size() && line[at] == kComment) return words;
  while (at < line.size()) {
    Result<std::string> word = line[at] == kQuote ? readQuoted(line, at) : readPlain(line, at);
    if (!word.ok()) return word.stop();
    words.push_back(std::move(word.value()));
    at = skipBlanks(line, at);
  }
  return words;
}

std::string quoteWord(std::string_view word) {
  if (!needsQuotes(word)) return std::string(word);
  std::string quoted(1, kQuote);
  for (char c : word) {
    if (c == kQuote || c == kEscape) quoted += kEscape;
    quoted += c;
  }
  quoted += kQuote;
  return quoted;
}

std::string joinWords(const Words& words) {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += ' ';
    joined += quoteWord(word);
  }
  return joined;
}

}  // namespace script
