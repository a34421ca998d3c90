// Whole outputs of the real binary for the mends of issue 9 that the
// expectation files cannot state exactly: a message text checked byte for
// byte (the expectation runner takes its texts from the catalogue under
// test), and a read that fails on a real file.
#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace talpo::testing {
namespace {

const std::string kHead = std::string(kBannerText) + "Processing Source line:\n";

TEST(Mends, CallOnWithAWrongConditionNamesCallOn) {
  ProcessResult result = run_talpo({write_temp_file("on.rexx", "/**/\ncall on novalue\n"), "-a-"});
  EXPECT_EQ(result.out, kHead +
                            "\r1\r2\nInvalid keyword after CALL ON\n"
                            "ERROR, FAILURE, HALT, NOTREADY expected\n");
  EXPECT_EQ(result.status, 0);
}

// Reading /proc/self/mem from offset 0 fails with EIO: a real read error,
// which must not pass for a clean, empty check.
TEST(Mends, AFileThatCannotBeReadIsReported) {
  ProcessResult result = run_talpo({"/proc/self/mem", "-a-"});
  EXPECT_EQ(result.out,
            std::string(kBannerText) + "\nTALPO error: Unable to read /proc/self/mem\n");
  EXPECT_EQ(result.status, 1);
}

// A folder opens but is no source: "Unable to open", also with a slash at
// the end (a name with a single leading slash would be an option).
TEST(Mends, AFolderIsNotASource) {
  const std::string folder = make_temp_dir() + "/";
  ProcessResult result = run_talpo({folder, "-a-"});
  EXPECT_EQ(result.out,
            std::string(kBannerText) + "\nTALPO error: Unable to open " + folder + "\n");
  EXPECT_EQ(result.status, 1);
}

TEST(Mends, TabsAreBlanksAroundEveryLexeme) {
  ProcessResult result = run_talpo(
      {write_temp_file("tabs.rexx", "/**/\ndo\ti\t=\t1\tto\t2\n\t\tsay\ti\n\tend\ti\n"), "-a-"});
  EXPECT_EQ(result.out, kHead + "\r1\r2\r3\r4\r5   End of File\n");
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace talpo::testing
