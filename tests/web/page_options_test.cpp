/*
 * Hands name=value strings straight to the parser, with no browser involved, and checks the seed,
 * dice and complaints that come back.
 */
#include "backend/web/page_options.h"

#include <gtest/gtest.h>

namespace {

TEST(PageOptions, SeedAndDiceAsTheAddressGivesThem) {
  // The comma and the double space both separate faces without adding an empty one, and the
  // unknown utm passes without a complaint.
  web::PageOptions options = web::parsePageOptions({"seed=42", "dice=0 4,5  2", "utm=x"});
  EXPECT_EQ(options.seed, 42U);
  EXPECT_EQ(options.dice, (std::vector<int>{0, 4, 5, 2}));
  EXPECT_TRUE(options.complaints.empty());
}

TEST(PageOptions, AParameterThatCannotBeUsedIsToldAndTheOthersApply) {
  struct Case {
    const char* parameter;
    const char* complaint;
  };
  for (const Case& bad : {Case{"seed=", "seed must be a whole number, not \"\""},
                          Case{"seed=-3", "seed must be a whole number, not \"-3\""},
                          Case{"dice=1 6", "dice are faces 0..5 apart by spaces, not \"1 6\""},
                          Case{"dice=a", "dice are faces 0..5 apart by spaces, not \"a\""}}) {
    web::PageOptions options = web::parsePageOptions({bad.parameter, "dice=3"});
    // Stops here on a wrong count, since the next line reads element 0.
    ASSERT_EQ(options.complaints.size(), 1U) << bad.parameter;
    EXPECT_EQ(options.complaints[0], bad.complaint);
    // Checked for bad seeds only, as in the other cases both parameters set the dice.
    if (std::string_view(bad.parameter).starts_with("seed")) {
      EXPECT_EQ(options.dice, std::vector<int>{3});
    }
  }
}

}  // namespace
