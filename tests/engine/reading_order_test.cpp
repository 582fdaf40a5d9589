#include "engine/reading_order.h"

#include <gtest/gtest.h>

namespace {

// Hebrew letters: alef, bet, gimel, dalet; qamats, a vowel point.
constexpr const char* kAlef = "\xD7\x90";
constexpr const char* kBet = "\xD7\x91";
constexpr const char* kGimel = "\xD7\x92";
constexpr const char* kDalet = "\xD7\x93";
constexpr const char* kQamats = "\xD6\xB8";
// Arabic: seen, alef; Arabic-Indic one and two.
constexpr const char* kSeen = "\xD8\xB3";
constexpr const char* kArabicAlef = "\xD8\xA7";
constexpr const char* kArabicOne = "\xD9\xA1";
constexpr const char* kArabicTwo = "\xD9\xA2";

std::string join(std::initializer_list<std::string_view> parts) {
  std::string all;
  for (std::string_view part : parts) all += part;
  return all;
}

TEST(ReadingOrder, RightToLeftRunsAreReversedAndEverythingElseKeepsItsOrder) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ann Lee 42", "Ann Lee 42"},
      {join({kAlef, kBet, kGimel}), join({kGimel, kBet, kAlef})},
      {join({"Hi ", kAlef, kBet, " 7"}), join({"Hi ", kBet, kAlef, " 7"})},
      // Two words: the second word reads first from the left.
      {join({kAlef, kBet, " ", kGimel, kDalet}), join({kDalet, kGimel, " ", kBet, kAlef})},
      // A vowel point stays on its letter.
      {join({kAlef, kBet, kQamats}), join({kBet, kQamats, kAlef})},
      {join({kSeen, kArabicAlef, " ", kArabicOne, kArabicTwo}),
       join({kArabicAlef, kSeen, " ", kArabicOne, kArabicTwo})},
      // Bytes that are not UTF-8 pass through.
      {"\xFF\xD7", "\xFF\xD7"},
  };
  for (const auto& [stored, shown] : cases)
    EXPECT_EQ(engine::inReadingOrder(stored), shown) << stored;
}

}  // namespace
