// Examples that cannot rot: the wrong form of every explanation's example
// gives exactly that message at the stated place, and the corrected form
// checks clean.  The examples run through the real talpo binary, which shows
// the message text and the line; `check_program` is the one place that knows
// how a check is run, so that a check through the library API (which also
// gives the number and the column) replaces it alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "messages/explanations.h"
#include "support/test_support.h"

namespace talpo::testing {
namespace {

namespace fs = std::filesystem;

// What one check showed.
struct Observed {
  bool complete = false;
  int number = -1;      // the message number; -1 when the check does not tell
  std::string message;  // the first message, without the line ends around it
  int line = 0;
  int column = 0;  // 0 when the check does not tell
};

// The part of talpo's output after the banner, read as a finding: progress
// numbers "\r1\r2...", "   End of File" when the end was reached, then the
// messages.  A message shown before any progress (3002) stands at line 1.
Observed read_output(const std::string& out) {
  Observed observed;
  std::size_t at = out.find("Processing Source line:\n");
  if (at == std::string::npos) {
    at = std::string(kBannerText).size();
    observed.line = 1;
  } else {
    at += std::string("Processing Source line:\n").size();
    while (at < out.size() && out[at] == '\r') {
      std::size_t end = at + 1;
      while (end < out.size() && std::isdigit(static_cast<unsigned char>(out[end]))) ++end;
      observed.line = std::stoi(out.substr(at + 1, end - at - 1));
      at = end;
    }
  }
  const std::string end_of_file = "   End of File\n";
  const bool at_end = out.compare(at, end_of_file.size(), end_of_file) == 0;
  if (at_end) at += end_of_file.size();
  std::string rest = out.substr(std::min(at, out.size()));
  observed.complete = at_end && rest.empty();
  while (!rest.empty() && rest.front() == '\n') rest.erase(0, 1);
  // A second message (502 after 503 or 504) follows after an empty line.
  observed.message = rest.substr(0, rest.find("\n\n"));
  while (!observed.message.empty() && observed.message.back() == '\n') observed.message.pop_back();
  return observed;
}

Observed check_program(const std::string& source) {
  const std::string path = write_temp_file("example.rexx", source);
  const ProcessResult result = run_talpo({path, "-a-"});
  EXPECT_EQ(result.err, "");
  return read_output(result.out);
}

// Does `text` match the message `pattern`, whose %d, %X, %c and %s stand
// for a value of one or more characters on one line?
bool matches(std::string_view pattern, std::string_view text) {
  if (pattern.empty()) return text.empty();
  if (pattern.size() >= 2 && pattern[0] == '%' &&
      std::string_view("dXcs").find(pattern[1]) != std::string_view::npos) {
    for (std::size_t n = 1; n <= text.size() && text[n - 1] != '\n'; ++n) {
      if (matches(pattern.substr(2), text.substr(n))) return true;
    }
    return false;
  }
  return !text.empty() && pattern[0] == text[0] && matches(pattern.substr(1), text.substr(1));
}

// The texts the message may show.  Message 3016 gains its own text in a
// change of its own; until then the binary shows the CALL OFF text.
std::vector<std::string> accepted_texts(const Explanation& explanation) {
  std::vector<std::string> texts{explanation.text};
  if (!explanation.internal && explanation.number == 3016) {
    texts.push_back("Invalid keyword after CALL OFF\nERROR, FAILURE, HALT, NOTREADY expected");
  }
  return texts;
}

std::string case_name(const ::testing::TestParamInfo<const Explanation*>& info) {
  return message_code(info.param->number) + (info.param->internal ? "_internal" : "");
}

std::vector<const Explanation*> with_examples(bool command_line) {
  std::vector<const Explanation*> found;
  for (const Explanation& explanation : explanations()) {
    if (explanation.wrong != nullptr && explanation.command_line == command_line) {
      found.push_back(&explanation);
    }
  }
  return found;
}

class ProgramExample : public ::testing::TestWithParam<const Explanation*> {};

TEST_P(ProgramExample, WrongGivesTheMessageThereAndRightIsClean) {
  const Explanation& explanation = *GetParam();
  const Observed wrong = check_program(explanation.wrong);
  EXPECT_FALSE(wrong.complete);
  const std::vector<std::string> texts = accepted_texts(explanation);
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                          [&](const std::string& text) { return matches(text, wrong.message); }))
      << "shown: " << wrong.message;
  if (wrong.number != -1) {
    EXPECT_EQ(wrong.number, explanation.number);
  }
  EXPECT_EQ(wrong.line, explanation.line);
  if (wrong.column != 0) {
    EXPECT_EQ(wrong.column, explanation.column);
  }

  const Observed right = check_program(explanation.right);
  EXPECT_TRUE(right.complete) << "shown: " << right.message;
}

INSTANTIATE_TEST_SUITE_P(Explanations, ProgramExample, ::testing::ValuesIn(with_examples(false)),
                         case_name);

// The words of a "talpo ..." example; file names are placed in `folder`,
// where prog.rexx is a clean program.
std::vector<std::string> arguments_of(const std::string& command, const std::string& folder) {
  std::istringstream words(command);
  std::string word;
  words >> word;
  EXPECT_EQ(word, "talpo");
  std::vector<std::string> arguments;
  while (words >> word) arguments.push_back(word.ends_with(".rexx") ? folder + "/" + word : word);
  return arguments;
}

bool shows(const std::string& out, const std::string& pattern) {
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (matches(pattern, line)) return true;
  }
  return false;
}

class CommandExample : public ::testing::TestWithParam<const Explanation*> {};

TEST_P(CommandExample, WrongShowsTheMessageAndRightChecks) {
  const Explanation& explanation = *GetParam();
  const std::string clean = write_temp_file("prog.rexx", "/* clean */\nsay 'hello'\n");
  const std::string folder = fs::path(clean).parent_path().string();

  const ProcessResult wrong = run_talpo(arguments_of(explanation.wrong, folder));
  EXPECT_TRUE(shows(wrong.out, explanation.text)) << wrong.out;

  const ProcessResult right = run_talpo(arguments_of(explanation.right, folder));
  EXPECT_FALSE(shows(right.out, explanation.text)) << right.out;
  EXPECT_TRUE(read_output(right.out).complete) << right.out;
  EXPECT_EQ(right.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Explanations, CommandExample, ::testing::ValuesIn(with_examples(true)),
                         case_name);

// Every message the broken programs in examples/ show is explained.
TEST(ExplanationExamples, BrokenExampleProgramsAreExplained) {
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(TALPO_SOURCE_DIR "/examples")) {
    if (!entry.path().filename().string().starts_with("bad_")) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const ProcessResult result = run_talpo({entry.path().string(), "-a-"});
    const Observed observed = read_output(result.out);
    ASSERT_FALSE(observed.complete);
    const auto all = explanations();
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [&](const Explanation& explanation) {
                              return matches(explanation.text, observed.message);
                            }))
        << "shown: " << observed.message;
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace talpo::testing
