// Real REXX programs written elsewhere, when the machine has them: every one
// must end in a clean check or one catalogue message, never in a crash, a
// hang or a sanitizer report.  Several use syntax this checker's dialect
// does not know; that is expected.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "messages/internal_reports.h"
#include "messages/message_catalogue.h"
#include "support/test_support.h"

namespace talpo::testing {
namespace {

namespace fs = std::filesystem;

const char* const kForeignFolder = "/usr/share/doc/regina-rexx/examples";

// The output ends with the end-of-file line or with a catalogue text.
bool ends_in_catalogue(const std::string& out) {
  auto ends_with = [&](const std::string& tail) {
    return out.size() >= tail.size() &&
           out.compare(out.size() - tail.size(), tail.size(), tail) == 0;
  };
  if (ends_with("   End of File\n")) return true;
  for (const CatalogueEntry& entry : message_catalogue) {
    std::string text = entry.text;
    if (entry.second_text) text += entry.second_text;
    if (entry.number != 4 && ends_with(text)) return true;
  }
  return false;
}

TEST(ForeignPrograms, EveryProgramEndsInACatalogueResult) {
  if (!fs::is_directory(kForeignFolder)) GTEST_SKIP() << kForeignFolder << " is not installed";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(kForeignFolder)) {
    if (!entry.is_regular_file()) continue;
    SCOPED_TRACE(entry.path().string());
    ProcessResult result = run_talpo({entry.path().string(), "-a-"});
    EXPECT_TRUE(result.status == 0 || result.status == 1) << result.status;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.rfind(kBannerText, 0), 0u);
    EXPECT_TRUE(ends_in_catalogue(result.out))
        << result.out.substr(result.out.size() > 300 ? result.out.size() - 300 : 0);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace talpo::testing
