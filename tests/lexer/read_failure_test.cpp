// A failing read is no end of the file: the check stops with message 705,
// naming the file, and exit status 1.  The failure is injected through the
// reader's read function.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "lexer/lex_harness.h"
#include "lexer/source_reader.h"

namespace talpo::testing {
namespace {

// The scripted read: the first call delivers `first_bytes` (unless
// `fail_first`), the next call fails with `error`.  Tests run one at a time.
struct ScriptedRead {
  const char* first_bytes = "";
  bool fail_first = false;
  int error = EIO;  // 0: the next read returns 0, the end of the file
  int calls = 0;
};
ScriptedRead script;

ssize_t scripted_read(int, void* buffer, std::size_t length) {
  if (script.calls++ == 0 && !script.fail_first) {
    std::size_t n = std::min(length, std::strlen(script.first_bytes));
    std::memcpy(buffer, script.first_bytes, n);
    return static_cast<ssize_t>(n);
  }
  if (script.error == 0) return 0;
  errno = script.error;
  return -1;
}

struct Outcome {
  std::string out;
  int status;
};

// The whole check, as the classic command runs it, on a real file whose reads the
// script replaces.
Outcome check_with_read(const ScriptedRead& scripted) {
  script = scripted;
  const std::string path = write_temp_file("cut.rexx", "/* never read */\n");
  LexHarness h;
  h.run.audible_alarm = 0;
  h.run.source_name = path.c_str();
  h.run.reader.read = scripted_read;
  const int status = classic_check(h.run);
  std::string out = h.console.text;
  const std::string banner = kBannerText;
  EXPECT_EQ(out.substr(0, banner.size()), banner);
  return {out.substr(banner.size()), status};
}

TEST(ReadFailure, IsReportedWhereverTheDataWouldEnd) {
  struct Case {
    const char* what;
    ScriptedRead read;
    const char* out;  // after the banner; the file name follows "Unable to read "
  } cases[] = {
      {"the first read", {"", true}, ""},
      {"the first read, EAGAIN", {"", true, EAGAIN}, ""},
      {"after whole lines", {"/**/\nsay 'a'\n"}, "Processing Source line:\n\r1\r2\r3"},
      {"after a line without its end", {"/**/\nsay 'a'"}, "Processing Source line:\n\r1\r2"},
      {"inside a literal", {"/**/\nsay 'a"}, "Processing Source line:\n\r1\r2"},
      {"inside a comment", {"/**/\n/* a"}, "Processing Source line:\n\r1\r2"},
      {"inside a comment after a blank", {"/**/\nsay 'a' /* a"}, "Processing Source line:\n\r1\r2"},
      {"inside the first comment", {"/* a"}, "Processing Source line:\n\r1"},
      {"after the first two bytes", {"/*"}, "Processing Source line:\n\r1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Outcome outcome = check_with_read(c.read);
    const std::string report = "\nTALPO error: Unable to read ";
    const std::string before = c.out;
    ASSERT_GE(outcome.out.size(), before.size());
    EXPECT_EQ(outcome.out.substr(0, before.size()), before);
    const std::string rest = outcome.out.substr(before.size());
    EXPECT_EQ(rest.substr(0, report.size()), report) << outcome.out;
    EXPECT_NE(rest.find("cut.rexx\n"), std::string::npos) << outcome.out;
    EXPECT_EQ(rest.find("End of File"), std::string::npos) << outcome.out;
    EXPECT_EQ(outcome.status, 1);
  }
}

TEST(ReadFailure, AReadOfNothingIsTheEndOfTheFile) {
  // The same script with a read of 0 bytes where the others fail.
  Outcome outcome = check_with_read({"/**/\nsay 'a'\n", false, 0});
  EXPECT_EQ(outcome.out, "Processing Source line:\n\r1\r2\r3   End of File\n");
  EXPECT_EQ(outcome.status, 0);
}

}  // namespace
}  // namespace talpo::testing
