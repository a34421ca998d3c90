// Runs every REXX file under tests/e2e/warnings through the library in both
// dialects with the early checks on.  Each file holds the cases of one
// check that must warn beside the near-misses that must not, and states its
// warnings on its first line, as code@line:column in file order:
//   /* expect warnings: TALPOW002@12:3 TALPOW002@17:1 */
#include <gtest/gtest.h>
#include <talpo/check.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace talpo {
namespace {

namespace fs = std::filesystem;

std::string expected_warnings(const std::string& source) {
  const std::string first_line = source.substr(0, source.find('\n'));
  constexpr std::string_view kKey = "expect warnings:";
  const std::size_t start = first_line.find(kKey);
  const std::size_t end = first_line.rfind("*/");
  if (start == std::string::npos || end == std::string::npos || end < start) {
    throw std::runtime_error("no expectation in: " + first_line);
  }
  std::istringstream words(first_line.substr(start + kKey.size(), end - start - kKey.size()));
  std::string shown;
  for (std::string word; words >> word;) shown += (shown.empty() ? "" : " ") + word;
  return shown;
}

std::vector<fs::path> warning_files() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(TALPO_SOURCE_DIR "/tests/e2e/warnings")) {
    if (entry.path().extension() == ".rexx") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class WarningFile : public ::testing::TestWithParam<fs::path> {};

TEST_P(WarningFile, WarnsAsItSaysInBothDialects) {
  std::ifstream file(GetParam(), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string expected = expected_warnings(bytes.str());
  Checker checker;
  for (const Dialect dialect : {Dialect::modern, Dialect::classic}) {
    SCOPED_TRACE(dialect == Dialect::modern ? "modern" : "classic");
    const CheckResult result =
        checker.check_file(GetParam().c_str(), {.dialect = dialect, .warnings = true});
    EXPECT_EQ(result.outcome, Outcome::complete) << result.message;
    std::string shown;
    for (const CheckWarning& warning : checker.warnings()) {
      if (!shown.empty()) shown += ' ';
      shown += rule_code_text(warning.rule) + "@" + std::to_string(warning.position.line) + ":" +
               std::to_string(warning.position.column);
    }
    EXPECT_EQ(shown, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, WarningFile, ::testing::ValuesIn(warning_files()),
                         [](const ::testing::TestParamInfo<fs::path>& info) {
                           return info.param.stem().string();
                         });

}  // namespace
}  // namespace talpo
