// The tones of whole checks: the completion signal, one error tone after a
// report, two after a message raised by a grammar row, none with the alarm
// off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace talpo::testing {
namespace {

const std::vector<std::string> kCompletion{"on 800",  "wait 100", "on 1000", "wait 100",
                                           "on 1200", "wait 100", "off"};
const std::vector<std::string> kErrorTone{"on 200", "wait 300", "off"};
const std::vector<std::string> kTwoErrorTones{"on 200", "wait 300", "off",
                                              "on 200", "wait 300", "off"};

TEST(Tones, EachWayAWholeCheckEnds) {
  struct Case {
    const char* name;
    const char* source;
    std::vector<std::string> tones;
    int status;
  } cases[] = {
      {"complete program", "/* ok */\nsay 'hi'\n", kCompletion, 0},
      {"message row", "/* x */\nnop x\n", kTwoErrorTones, 0},
      {"action routine", "/* x */\ndo i = 1\nend j\n", kErrorTone, 0},
      {"invalid character", "/* x */\nsay #\n", kErrorTone, 1},
      {"unclosed string", "/* x */\nsay 'abc\n", kErrorTone, 1},
      {"first line", "say 1\n", kErrorTone, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CheckResult on = check_source(c.source, true);
    EXPECT_EQ(on.tones, c.tones);
    EXPECT_EQ(on.status, c.status);
    CheckResult off = check_source(c.source, false);
    EXPECT_TRUE(off.tones.empty());
    EXPECT_EQ(off.out, on.out);
  }
}

}  // namespace
}  // namespace talpo::testing
