// Real REXX programs written elsewhere, when the machine has them (CI
// installs the regina-rexx package for its examples): every one must end in
// a clean check or one known message, never in a crash, a hang or a
// sanitizer report.  Several use syntax this checker's dialect does not
// know; that is expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/message_texts.h"
#include "support/test_support.h"

namespace talpo::testing {
namespace {

namespace fs = std::filesystem;

const char* const kForeignFolder = "/usr/share/doc/regina-rexx/examples";

// The output ends with the end-of-file line or with a known message text,
// which follows the last progress number (or the banner, when the first
// line is refused).
bool ends_in_known_result(const std::string& out) {
  const std::string end_of_file = "   End of File\n";
  if (out.size() >= end_of_file.size() &&
      out.compare(out.size() - end_of_file.size(), end_of_file.size(), end_of_file) == 0) {
    return true;
  }
  std::size_t at = out.rfind('\r');
  if (at == std::string::npos) {
    at = std::string(kBannerText).size();
  } else {
    at = out.find_first_not_of("0123456789", at + 1);
  }
  if (at != std::string::npos && out.compare(at, end_of_file.size(), end_of_file) == 0) {
    at += end_of_file.size();
  }
  if (at == std::string::npos || out.size() < at + 2 || out[at] != '\n' || out.back() != '\n') {
    return false;
  }
  return is_known_message(std::string_view(out).substr(at + 1, out.size() - at - 2));
}

TEST(ForeignPrograms, EveryProgramEndsInACatalogueResult) {
  if (!fs::is_directory(kForeignFolder))
    GTEST_SKIP() << kForeignFolder << " is missing: install the regina-rexx package";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(kForeignFolder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    ProcessResult result = run_talpo({entry.path().string(), "-a-"});
    EXPECT_TRUE(result.status == 0 || result.status == 1) << result.status;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.rfind(kBannerText, 0), 0u);
    EXPECT_TRUE(ends_in_known_result(result.out))
        << result.out.substr(result.out.size() > 300 ? result.out.size() - 300 : 0);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace talpo::testing
