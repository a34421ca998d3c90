// Runs every REXX file under tests/e2e/modern and its folders through the
// library with the modern dialect (constructs/ holds programs of one
// construct each, compared with Regina).  Each file states its expected
// result on its first line, in a block comment or a line comment:
//   /* expect: complete */      the check completes
//   /* expect: 3010 at 3 */     message 3010, placed on line 3
//   -- expect: complete         (a program that needs no comment first)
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

struct Expectation {
  bool complete = false;
  int message = 0;
  int64_t line = 0;
};

Expectation parse_expectation(const std::string& first_line) {
  const std::size_t start = first_line.find("expect:");
  if (start == std::string::npos) throw std::runtime_error("no expectation in: " + first_line);
  std::istringstream words(first_line.substr(start + 7));
  Expectation expectation;
  std::string word;
  words >> word;
  if (word == "complete") {
    expectation.complete = true;
    return expectation;
  }
  expectation.message = std::stoi(word);
  if (!(words >> word) || word != "at" || !(words >> expectation.line)) {
    throw std::runtime_error("bad expectation: " + first_line);
  }
  return expectation;
}

const fs::path kModernFolder = TALPO_SOURCE_DIR "/tests/e2e/modern";

std::vector<fs::path> modern_files() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(kModernFolder)) {
    if (entry.path().extension() == ".rexx") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

class ModernFile : public ::testing::TestWithParam<fs::path> {};

TEST_P(ModernFile, MeetsItsExpectation) {
  std::ifstream file(GetParam(), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string program = bytes.str();
  const Expectation expected = parse_expectation(program.substr(0, program.find('\n')));
  Checker checker;
  const CheckResult result =
      checker.check_memory(GetParam().filename().string(), program, {.dialect = Dialect::modern});
  if (expected.complete) {
    EXPECT_EQ(result.outcome, Outcome::complete)
        << result.message_number << " " << result.message << " at line " << result.position.line;
    return;
  }
  EXPECT_EQ(result.message_number, expected.message) << result.message;
  EXPECT_EQ(result.position.line, expected.line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ModernFile, ::testing::ValuesIn(modern_files()),
    [](const ::testing::TestParamInfo<fs::path>& info) {
      // constructs/do_form_01.rexx runs as constructs_do_form_01
      std::string name =
          info.param.lexically_relative(kModernFolder).replace_extension().generic_string();
      std::replace(name.begin(), name.end(), '/', '_');
      return name;
    });

// The constructs modern accepts stay errors in classic, which is the default.
TEST(ModernFile, ClassicStillRejectsTheModernForms) {
  constexpr const char* kModernOnly[] = {
      "say 1\n",                        // no comment first
      "/* */\n#a = 1\n",                // "#" in a name
      "/* */\nsay 1 -- # a comment\n",  // a line comment
      "/* */\nx = 1.2.3\n",             // a constant symbol
      "/* */\nx =\n",                   // nothing after "="
      "/* */\ncheck('a')\n",            // a clause that begins with a call
      "/* */\ncall check('a')\n",       // CALL name(arguments)
      "/* */\nselect\nwhen 1 then nop\notherwise nop; nop\nend\n",  // OTHERWISE and a list
      "/* */\nsay (1)(2)\n",                                        // abuttal with "("
      "/* */\npush\n",                                              // PUSH alone
      "/* */\nselect;\nwhen 1 then nop\nend\n",                     // SELECT; and a line end
      "/* */\nsay 1 => 2\n",                                        // a comparison spelt "=>"
      "/* */\nsignal 1\n1: nop\n",                                  // a number as a label
      "/* */\n'lab': nop\n",                                        // a string as a label
      "/* */\nparse arg(a) b\n",                                    // a source and "("
      "/* */\naddress 1 'x'\n",                                     // a number as environment
      "/* */\ntrace 'o' x\n",                                       // TRACE and an expression
  };
  Checker checker;
  for (const char* program : kModernOnly) {
    SCOPED_TRACE(program);
    EXPECT_NE(checker.check_memory("t", program, {.dialect = Dialect::classic}).outcome,
              Outcome::complete);
    EXPECT_EQ(checker.check_memory("t", program, {.dialect = Dialect::modern}).outcome,
              Outcome::complete);
  }
}

// And the errors modern adds are no errors in classic: "x == 1" is a
// command there, and UPPER a command name.
TEST(ModernFile, ClassicAcceptsWhatOnlyModernRejects) {
  constexpr const char* kModernErrors[] = {
      "/* */\nx = 1\nx == 1\n",           // a name and "==" at a clause start
      "/* */\nupper\n",                   // UPPER without names
      "/* */\naddress env cmd with z\n",  // WITH and no option
  };
  Checker checker;
  for (const char* program : kModernErrors) {
    SCOPED_TRACE(program);
    EXPECT_EQ(checker.check_memory("t", program, {.dialect = Dialect::classic}).outcome,
              Outcome::complete);
    EXPECT_NE(checker.check_memory("t", program, {.dialect = Dialect::modern}).outcome,
              Outcome::complete);
  }
}

}  // namespace
}  // namespace talpo
