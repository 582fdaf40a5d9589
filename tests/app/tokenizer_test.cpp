/*
 * Checks how a script line is split into words, and that quoting a word and splitting it again
 * gives the same word back.
 */
#include "app/script/tokenizer.h"

#include <gtest/gtest.h>

namespace script {
namespace {

struct Split {
  const char* line;
  Words words;
};

TEST(TokenizerTest, SplitsWordsAndKeepsQuotedBlanks) {
  // A # starts a comment only as the first non-blank character, so "#1" later in a line stays a
  // word. Backslash escapes just the quote and itself: \n remains two characters.
  const Split cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"# a comment", {}},
      {"  # an indented comment", {}},
      {"tap Cup", {"tap", "Cup"}},
      {"  tap\t Cup  \r", {"tap", "Cup"}},
      {"expect text X \"SELECT DICE \"", {"expect", "text", "X", "SELECT DICE "}},
      {"type X \"\"", {"type", "X", ""}},
      {R"(type X "say \"hi\" \\o/")", {"type", "X", R"(say "hi" \o/)"}},
      {R"(type X "a\nb")", {"type", "X", R"(a\nb)"}},
      {"expect text X #1", {"expect", "text", "X", "#1"}},
  };
  for (const Split& split : cases) {
    Result<Words> words = splitLine(split.line);
    ASSERT_TRUE(words.ok()) << split.line << ": " << words.reason();
    EXPECT_EQ(words.value(), split.words) << split.line;
  }
}

TEST(TokenizerTest, RefusesBrokenQuotes) {
  // In order: no closing quote, text right after one, a quote in mid-word, and a last quote that
  // is escaped and so closes nothing.
  for (const char* line :
       {"type X \"open", "type X \"a\"b", "type X a\"b\"", "type X \"ends\\\""}) {
    EXPECT_FALSE(splitLine(line).ok()) << line;
  }
}

TEST(TokenizerTest, QuotedWordsReadBackAsTheyWere) {
  // Written bare, the empty word and "#hash" would both split into no words at all.
  for (const char* word : {"plain", "", "two words", "say \"hi\"", "back\\slash", "#hash"}) {
    Result<Words> words = splitLine(quoteWord(word));
    ASSERT_TRUE(words.ok()) << word;
    EXPECT_EQ(words.value(), Words{word});
  }
  EXPECT_EQ(quoteWord("plain"), "plain");
  EXPECT_EQ(joinWords({"text", "Title", "SELECT DICE "}), "text Title \"SELECT DICE \"");
}

}  // namespace
}  // namespace script
