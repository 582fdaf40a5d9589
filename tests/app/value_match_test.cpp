/*
 * Checks the two directions between engine values and script text: valueMatches compares a value
 * with the words a script expects, and describeValue writes a value out for messages.
 */
#include "app/script/value_match.h"

#include <gtest/gtest.h>

namespace script {
namespace {

using engine::Value;

struct Match {
  Value actual;
  const char* expected;
  bool matches;
};

// Builds a list of named values, the form in which several objects are compared.
Value names(std::initializer_list<const char*> items) {
  std::vector<Value> values;
  for (const char* item : items) values.push_back(Value::named(item));
  return Value::list(std::move(values));
}

TEST(ValueMatchTest, ComparesEachKindAsScriptsWriteIt) {
  // Numbers match within a small tolerance: 0.2505 is 0.0005 away from 0.25 and passes, 0.252 is
  // 0.002 away and fails. Names and text must match exactly, trailing blank included. A list is
  // compared as its items joined by blanks, in order, with inner lists written out the same way,
  // and an empty list equals empty text.
  const Match cases[] = {
      {Value::numeric(1.0), "1", true},
      {Value::numeric(150.0), "150.0", true},
      {Value::numeric(0.1000001), "0.1", true},
      {Value::numeric(0.25), "0.2505", true},
      {Value::numeric(0.25), "0.252", false},
      {Value::numeric(-500.0), "-500", true},
      {Value::numeric(3.0), "three", false},
      {Value::numeric(0.0), "none", false},
      {Value::boolean(true), "true", true},
      {Value::boolean(false), "true", false},
      {Value::boolean(false), "0", false},
      {Value::named("VsCOMPUTER"), "VsCOMPUTER", true},
      {Value::named("VsCOMPUTER"), "vscomputer", false},
      {Value::textual("SELECT DICE "), "SELECT DICE ", true},
      {Value::textual("SELECT DICE "), "SELECT DICE", false},
      {Value::textual(""), "", true},
      {Value::none(), "none", true},
      {Value::none(), "", false},
      {names({"Die0", "Die3", "Die5"}), "Die0 Die3 Die5", true},
      {names({"Die0", "Die3", "Die5"}), "Die0 Die3", false},
      {names({"Die0", "Die3"}), "Die3 Die0", false},
      {names({}), "", true},
      {Value::list({Value::numeric(150), Value::numeric(0)}), "150 0", true},
      {Value::list({Value::named("Die0"), Value::none()}), "Die0 none", true},
      {Value::list({Value::list({Value::numeric(1), Value::numeric(2.5)})}), "1 2.5", true},
  };
  for (const Match& match : cases) {
    EXPECT_EQ(valueMatches(match.actual, match.expected), match.matches)
        << describeValue(match.actual) << " vs " << match.expected;
  }
}

TEST(ValueMatchTest, DescribesValuesInScriptSyntax) {
  // Whole numbers come out without a decimal point. Text with blanks and lists come out in quotes,
  // so that each reads back as one script word, while none stays bare and so differs from the
  // empty list's "".
  EXPECT_EQ(describeValue(Value::numeric(0.25f)), "0.25");
  EXPECT_EQ(describeValue(Value::numeric(-500)), "-500");
  EXPECT_EQ(describeValue(Value::textual("SELECT DICE ")), "\"SELECT DICE \"");
  EXPECT_EQ(describeValue(Value::none()), "none");
  EXPECT_EQ(describeValue(names({"Die0", "Die3"})), "\"Die0 Die3\"");
  EXPECT_EQ(describeValue(names({})), "\"\"");
}

}  // namespace
}  // namespace script
