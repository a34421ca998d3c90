// Hostile input to the modern dialect: its own lexical forms at sizes and
// with bytes no program has, through the library.  Each check must end with
// a finding or cleanly, never by a crash or a hang.
#include <gtest/gtest.h>
#include <talpo/check.h>

#include <string>

namespace talpo {
namespace {

const CheckOptions kModern{.dialect = Dialect::modern};

TEST(ModernHostileInput, EveryByteInTheDialectsOwnForms) {
  struct Place {
    const char* what;
    std::string before;
    std::string after;
  } places[] = {
      {"in a constant symbol", "x = 1.2", ".3\n"}, {"after a name character", "say @", "\n"},
      {"in a line comment", "say 1 --", " a\n"},   {"after a function call clause", "f(", ")\n"},
      {"after an empty assignment", "x =", "\n"},
  };
  Checker checker;
  for (const Place& place : places) {
    for (int b = 0; b < 256; ++b) {
      SCOPED_TRACE(std::string(place.what) + ", byte " + std::to_string(b));
      const std::string program = place.before + static_cast<char>(b) + place.after;
      const CheckResult result = checker.check_memory("hostile", program, kModern);
      EXPECT_NE(result.outcome, Outcome::internal_limit) << result.message;
      EXPECT_NE(result.outcome, Outcome::not_rexx);  // no comment is needed first
    }
  }
}

TEST(ModernHostileInput, LongTextsAreCutNotRejected) {
  const std::string million(1'000'000, 'a');
  struct Case {
    const char* what;
    std::string program;
    Outcome outcome;
  } cases[] = {
      {"a long name", million + " = 1\n", Outcome::complete},
      {"a long literal", "x = '" + million + "'\n", Outcome::complete},
      {"a long constant symbol", "x = 1." + million + "\n", Outcome::complete},
      {"a long run of periods", "x = " + std::string(1'000'000, '.') + "\n", Outcome::complete},
      {"a long line comment", "say 1 --" + million + "\n", Outcome::complete},
      {"a long unclosed literal", "x = '" + million + "\n", Outcome::lexical_error},
  };
  Checker checker;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(checker.check_memory("hostile", c.program, kModern).outcome, c.outcome);
  }
}

// The argument count has no limit a real program reaches; a hostile one
// still ends with a finding before its counter could wrap.
TEST(ModernHostileInput, ArgumentsBeyondAnyRealCall) {
  std::string many = "x = f(1";
  for (int i = 0; i < 40'000; ++i) many += ",1";
  many += ")\n";
  Checker checker;
  const CheckResult result = checker.check_memory("hostile", many, kModern);
  EXPECT_EQ(result.message_number, 301) << result.message;
  std::string fifty = "call f 1";
  for (int i = 0; i < 50; ++i) fifty += ",1";
  EXPECT_EQ(checker.check_memory("hostile", fifty + "\n", kModern).outcome, Outcome::complete);
}

// A million lines ended by lone carriage returns, with the finding on the
// last: placing it in the bytes walks the file once, so the check ends
// (a walk that searched for the next line feed from every line took
// minutes here).
TEST(ModernHostileInput, AMillionCarriageReturnLinesBeforeAFinding) {
  std::string program;
  for (int line = 0; line < 1000000; ++line) program += "x = 1\r";
  program += "if x\r";
  Checker checker;
  const CheckResult result = checker.check_memory("lines", program, kModern);
  EXPECT_EQ(result.message_number, 3024);
  EXPECT_EQ(result.position.line, 1000001);
  EXPECT_EQ(result.position.offset, static_cast<int64_t>(program.size() - 1));  // the line end
}

}  // namespace
}  // namespace talpo
