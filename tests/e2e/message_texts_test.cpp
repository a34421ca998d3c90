// The matcher that tells a printed message from stray output.
#include "e2e/message_texts.h"

#include <gtest/gtest.h>

namespace talpo::testing {
namespace {

// Refusals sit beside fits to mark the edges: %d needs a digit, %X stops at the lower-case "a" so
// that the quote after it fails to match, %c takes exactly one character, and %s takes blanks but
// not nothing.
TEST(MessageTexts, FitsFormatFillsEachConversion) {
  struct Case {
    const char* format;
    const char* text;
    bool fits;
  } cases[] = {
      {"Invalid expression 3", "Invalid expression 3", true},
      {"Invalid expression 3", "Invalid expression 31", false},
      {"Invalid expression 3", "Invalid expression ", false},
      {"TALPO error: PL syn stack overflow(%d)", "TALPO error: PL syn stack overflow(50)", true},
      {"TALPO error: PL syn stack overflow(%d)", "TALPO error: PL syn stack overflow()", false},
      {"Invalid character {'%X'x}", "Invalid character {'1A'x}", true},
      {"Invalid character {'%X'x}", "Invalid character {'1a'x}", false},
      {"Unmatched %c", "Unmatched '", true},
      {"Unmatched %c", "Unmatched ''", false},
      {"TALPO error: Unable to open %s", "TALPO error: Unable to open a b.rexx", true},
      {"TALPO error: Unable to open %s", "TALPO error: Unable to open ", false},
  };
  for (const Case& c : cases) {
    // Names the text of the failing row, as all rows share one EXPECT_EQ.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fits_format(c.format, c.text), c.fits);
  }
}

TEST(MessageTexts, KnownMessagesAreWholeTexts) {
  EXPECT_TRUE(
      is_known_message("Function or Call statement\nComma or closing parenthesis expected"));
  // The first line of message 3005 alone: the text runs out where the format still has "\n" and
  // its second line.
  EXPECT_FALSE(is_known_message("Function or Call statement"));
  EXPECT_FALSE(is_known_message("Incomplete DO\n"));
  ASSERT_NE(find_user_message(3016), nullptr);
  // 2 lies between the listed numbers 1 and 4, so the lookup must not settle for a neighbour.
  EXPECT_EQ(find_user_message(2), nullptr);
}

}  // namespace
}  // namespace talpo::testing
