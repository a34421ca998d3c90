// The places of the end-to-end cases, through the library: every case that
// ends with a finding states "at LINE:COLUMN" in its first-line expectation
// and must stop there, with its message.  A complete case needs no column.
#include <gtest/gtest.h>
#include <talpo/check.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace talpo {
namespace {

// What the first line of a case promises. parse() fills it in, and CasesStopWhereTheySay compares
// it field by field with the result of the check. Anything the line leaves out keeps its default,
// so a missing place shows as placed == false and not as a parse error.
struct PlacedExpectation {
  bool placed = false;  // the line holds "at LINE:COLUMN"
  bool complete = false;
  int number = -1;   // from "expect: N"; -1 when the text is given instead
  std::string text;  // from expect-text: "..."
  int64_t line = 0;
  int32_t column = 0;
};

PlacedExpectation parse(const std::string& first_line) {
  PlacedExpectation expectation;
  std::smatch match;
  static const std::regex kPlace(R"(\bat (\d+):(\d+)\b)");
  if (std::regex_search(first_line, match, kPlace)) {
    expectation.placed = true;
    expectation.line = std::stoll(match[1]);
    expectation.column = std::stoi(match[2]);
  }
  static const std::regex kNumber(R"(expect: (complete|\d+))");
  static const std::regex kText(R"re(expect-text: "((?:[^"\\]|\\.)*)")re");
  // The number form is tried first, and the text form only when there is none. Inside the quotes a
  // backslash takes the next character with it, so an escaped quote does not end the text.
  if (std::regex_search(first_line, match, kNumber)) {
    expectation.complete = match[1] == "complete";
    if (!expectation.complete) expectation.number = std::stoi(match[1]);
  } else if (std::regex_search(first_line, match, kText)) {
    // The prefix is cut off so that the stream starts at the opening quote, which std::quoted
    // needs to read the text whole, spaces included, and to undo the escapes: "Unmatched \""
    // becomes Unmatched ".
    std::istringstream quoted(match[0].str().substr(std::string("expect-text: ").size()));
    quoted >> std::quoted(expectation.text);  // as the classic runner reads it
  }
  return expectation;
}

std::vector<std::filesystem::path> case_files() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(TALPO_SOURCE_DIR "/tests/e2e/cases")) {
    if (entry.is_regular_file() && entry.path().extension() == ".rexx") {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no specified order, so sorting keeps the order of checks, and of
  // failures, the same from run to run.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CasePositions, CasesStopWhereTheySay) {
  Checker checker;
  for (const std::filesystem::path& file : case_files()) {
    std::ifstream in(file);
    std::string first_line;
    std::getline(in, first_line);
    const PlacedExpectation expected = parse(first_line);
    SCOPED_TRACE(file.string() + ": " + first_line);
    const CheckResult result = checker.check_file(file.c_str(), {.dialect = Dialect::classic});
    if (expected.complete) {
      EXPECT_EQ(result.outcome, Outcome::complete);
      continue;
    }
    EXPECT_TRUE(expected.placed) << "a case with a finding must say where: at LINE:COLUMN";
    // A number of 0 or more came from the "expect:" form. The default of -1 means the text must
    // match instead.
    if (expected.number >= 0) {
      EXPECT_EQ(result.message_number, expected.number);
    } else {
      EXPECT_EQ(result.catalogue_text, expected.text);
    }
    EXPECT_EQ(result.position.line, expected.line);
    EXPECT_EQ(result.position.column, expected.column);
  }
}

TEST(CasePositions, ReadsThePlaceFromTheExpectation) {
  const PlacedExpectation numbered = parse("/* expect: 3021 at 2:7 */");
  EXPECT_TRUE(numbered.placed);
  EXPECT_EQ(numbered.number, 3021);
  EXPECT_EQ(numbered.line, 2);
  EXPECT_EQ(numbered.column, 7);
  const PlacedExpectation text =
      parse(R"x(/* expect-text: "TALPO error: x(50)" at 50:3 exit 1 */)x");
  EXPECT_EQ(text.text, "TALPO error: x(50)");
  EXPECT_EQ(text.column, 3);
  EXPECT_EQ(parse(R"x(/* expect-text: "Unmatched \"" at 2:5 exit 1 */)x").text, "Unmatched \"");
  const PlacedExpectation unplaced = parse("/* expect: 3021 at 2 */");
  EXPECT_FALSE(unplaced.placed);
  EXPECT_EQ(unplaced.number, 3021);
}

}  // namespace
}  // namespace talpo
