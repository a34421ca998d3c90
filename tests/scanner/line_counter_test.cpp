// The line counter is 64 bits wide: a source of more than 2^31 lines is
// counted and shown past 2^31 without overflow (the count is set near the
// limit instead of reading billions of lines).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "check/run.h"
#include "lexer/lex_harness.h"
#include "platform/console.h"
#include "scanner/scan_machine.h"

namespace talpo::testing {
namespace {

TEST(LineCounter, CountsAndShowsPastTwoToTheThirtyFirst) {
  const std::string path = write_temp_file("long.rexx", "/**/\nsay 1\n/*\n*/\nsay 2\n");
  LexHarness h;
  h.run.audible_alarm = 0;
  h.run.source_name = path.c_str();
  ASSERT_EQ(scan_token(h.run, 0), 0);
  h.run.scan.line_number = std::numeric_limits<int32_t>::max();  // the first line is 2^31 - 1
  prepare_statement_machine(h.run);
  EXPECT_EQ(run_statement_machine(h.run), 0);
  EXPECT_EQ(h.console.text,
            "Processing Source line:\n"
            "\r2147483647\r2147483648\r2147483649\r2147483651\r2147483652   End of File\n");
  EXPECT_EQ(h.run.scan.line_number, int64_t{2147483652});
}

// The number shown is counted up in place from line to line: the carries
// at 9, 99 and 999 add a digit.
TEST(LineCounter, ShowsEveryLineAcrossTheCarries) {
  std::string source = "/**/\n";
  std::string expected = "Processing Source line:\n\r1";
  for (int line = 2; line <= 1000; ++line) {
    source += "nop\n";
    expected += "\r" + std::to_string(line);
  }
  expected += "\r1001   End of File\n";
  const std::string path = write_temp_file("thousand.rexx", source);
  LexHarness h;
  h.run.audible_alarm = 0;
  h.run.source_name = path.c_str();
  ASSERT_EQ(scan_token(h.run, 0), 0);
  prepare_statement_machine(h.run);
  EXPECT_EQ(run_statement_machine(h.run), 0);
  EXPECT_EQ(h.console.text, expected);
}

TEST(LineCounter, TheFormatterPrintsEverySixtyFourBitValue) {
  struct Case {
    long long value;
    const char* decimal;
    const char* hex;
  } cases[] = {
      {0, "0", "0"},
      {2147483648LL, "2147483648", "80000000"},
      {4294967296LL, "4294967296", "100000000"},
      {std::numeric_limits<long long>::max(), "9223372036854775807", "7FFFFFFFFFFFFFFF"},
      {-1, "-1", "FFFFFFFFFFFFFFFF"},
      {std::numeric_limits<long long>::min(), "-9223372036854775808", "8000000000000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal);
    BufferConsole console;
    print_formatted(console, "\r%d|%X", FormatArg{c.value});
    EXPECT_EQ(console.text, std::string("\r") + c.decimal + "|" + c.hex);
  }
}

}  // namespace
}  // namespace talpo::testing
