// Runs every REXX file under tests/e2e/cases through the real binary.  Each
// file states its expected result in its first-line comment:
//   /* expect: complete at 4 */        the check completes; last line shown 4
//   /* expect: 3021 at 2 */            message 3021 while line 2 is shown
//   /* expect: 4 at 50 exit 1 */       an explicit exit status
//   /* expect: 303 at 5 after end of file */
//                                      the message follows the end-of-file line
//   /* expect-text: "TALPO error: PL syn stack overflow(50)" at 50 exit 1 */
//                                      a message with an argument, given as it
//                                      is printed, without its newlines
// The output must be the banner, "Processing Source line:", the progress
// numbers in rising order, then the end-of-file line and/or the message text.
// Numbered messages take their texts from the tests' own table, never from
// the catalogue the program prints from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/message_texts.h"
#include "support/test_support.h"

namespace talpo::testing {
namespace {

namespace fs = std::filesystem;

struct Expectation {
  bool complete = false;
  int message = 0;                 // catalogue number; 0 when `text` is given
  std::string text;                // expect-text: the message as printed
  int line = 0;                    // last progress number shown
  bool after_end_of_file = false;  // the message follows "   End of File"
  int status = 0;
};

// Statement-program and action messages end the run with status 0; the
// lexical errors and the machines' own limits with 1.
int default_status(int message) {
  if (message == 4 || message == 5 || message == 6) return 1;
  if (message >= 501 && message <= 505) return 1;
  if (message == 3002 || message >= 9000) return 1;
  return 0;
}

// Reads the words of the first-line comment, in the order the header shows.
Expectation parse_expectation(const std::string& first_line) {
  const std::size_t open = first_line.find("/*");
  const std::size_t close = first_line.find("*/", open + 2);
  if (open != 0 || close == std::string::npos) {
    throw std::runtime_error("no expectation in: " + first_line);
  }
  std::istringstream words(first_line.substr(2, close - 2));
  auto fail = [&first_line]() { return std::runtime_error("bad expectation: " + first_line); };
  Expectation expectation;
  std::string word;
  words >> word;
  if (word == "expect-text:") {
    words >> std::quoted(expectation.text);
  } else if (word == "expect:") {
    words >> word;
    expectation.complete = word == "complete";
    if (!expectation.complete) expectation.message = std::stoi(word);
  } else {
    throw fail();
  }
  if (!(words >> word) || word != "at" || !(words >> expectation.line)) throw fail();
  bool explicit_status = false;
  while (words >> word) {
    if (word == "after") {
      std::string end, of, file;
      words >> end >> of >> file;
      if (end != "end" || of != "of" || file != "file") throw fail();
      expectation.after_end_of_file = true;
    } else if (word == "exit" && words >> expectation.status) {
      explicit_status = true;
    } else {
      throw fail();
    }
  }
  if (!explicit_status) expectation.status = default_status(expectation.message);
  return expectation;
}

std::string expected_ending(const Expectation& expectation) {
  std::string ending = "\r" + std::to_string(expectation.line);
  if (expectation.complete || expectation.after_end_of_file) ending += "   End of File\n";
  if (expectation.complete) return ending;
  if (expectation.message == 0) {
    if (!is_known_message(expectation.text)) throw std::runtime_error("unknown message text");
    return ending + "\n" + expectation.text + "\n";
  }
  const MessageText* message = find_user_message(expectation.message);
  if (message == nullptr) throw std::runtime_error("unknown message in expectation");
  return ending + "\n" + message->text + "\n";
}

// The numbers between the "Processing" line and the ending: "\r1\r2..."
// with nothing but digits between the carriage returns, each number a line
// number above the one before and below `last_line`, the one the ending shows.
::testing::AssertionResult progress_rises(const std::string& progress, int last_line) {
  long last = 0;
  std::size_t at = 0;
  while (at < progress.size()) {
    std::size_t end = progress.find('\r', at + 1);
    if (end == std::string::npos) end = progress.size();
    const std::string digits = progress.substr(at + 1, end - at - 1);
    const bool plain_number = progress[at] == '\r' && !digits.empty() && digits.size() < 10 &&
                              digits[0] != '0' &&
                              digits.find_first_not_of("0123456789") == std::string::npos;
    if (!plain_number) return ::testing::AssertionFailure() << "stray output: " << progress;
    const long number = std::stol(digits);
    if (number <= last || number >= last_line) {
      return ::testing::AssertionFailure() << "not rising to " << last_line << ": " << progress;
    }
    last = number;
    at = end;
  }
  return ::testing::AssertionSuccess();
}

TEST(ProgressRises, AcceptsOnlyRisingLineNumbers) {
  struct Case {
    const char* progress;
    int last_line;
    bool accepted;
  } cases[] = {
      {"", 1, true},
      {"\r1\r2\r4", 6, true},
      {"\r1\r2\nInvalid expression 3", 6, false},
      {"\r1   End of File\n\r2", 6, false},
      {"\r1\r01", 6, false},
      {"\r2\r2", 6, false},
      {"\r1\r6", 6, false},
      {"\r1\r", 6, false},
      {"x\r1", 6, false},
      {"\r-1", 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.progress)));
    EXPECT_EQ(static_cast<bool>(progress_rises(c.progress, c.last_line)), c.accepted);
  }
}

std::vector<std::string> case_files() {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(TALPO_SOURCE_DIR "/tests/e2e/cases")) {
    if (entry.is_regular_file() && entry.path().extension() == ".rexx") {
      files.push_back(entry.path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ExpectFile : public ::testing::TestWithParam<std::string> {};

TEST_P(ExpectFile, GivesItsStatedResult) {
  std::ifstream file(GetParam(), std::ios::binary);
  std::string first_line;
  std::getline(file, first_line);
  Expectation expectation = parse_expectation(first_line);

  ProcessResult result = run_talpo({GetParam(), "-a-"});
  const std::string head = std::string(kBannerText) + "Processing Source line:\n";
  const std::string ending = expected_ending(expectation);
  ASSERT_GE(result.out.size(), head.size() + ending.size()) << result.out;
  EXPECT_EQ(result.out.substr(0, head.size()), head);
  EXPECT_EQ(result.out.substr(result.out.size() - ending.size()), ending) << result.out;
  std::string progress =
      result.out.substr(head.size(), result.out.size() - head.size() - ending.size());
  EXPECT_TRUE(progress_rises(progress, expectation.line));
  EXPECT_EQ(result.status, expectation.status);
  EXPECT_EQ(result.err, "");
}

std::string case_name(const ::testing::TestParamInfo<std::string>& info) {
  fs::path path = fs::relative(info.param, TALPO_SOURCE_DIR "/tests/e2e/cases");
  std::string name = path.replace_extension().string();
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpectFile, ::testing::ValuesIn(case_files()), case_name);

}  // namespace
}  // namespace talpo::testing
