// The command line through the real binary: options, file names, texts and
// exit statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/test_support.h"

namespace talpo::testing {
namespace {

// A std::string, so that + can join it to literals in the expectations.
const std::string kBanner = kBannerText;
const std::string kUsage =
    "Syntax: TALPO [options] REXXfile [options]\n"
    "Example: talpo myprog.cmd -a-\n"
    "\n"
    "Options summary:  A slash (/) or minus (-) begins an option.\n"
    "No suffix turns on the option; a - suffix turns off the option.\n"
    "-a = audible alarm on completion (default is on)\n"
    "-? = show what TALPO does and end; no program is checked\n"
    "\n";
const std::string kMessage1 = "\nThe name of the REXX program is a required parameter\n";
const std::string kValidProgram = "/* ok */\nsay 'hi'\n";
// The program has two lines, yet 3 is shown: the end of the file is met one number after the last
// line. Each number follows a carriage return, so on a terminal it overwrites the one before.
const std::string kComplete = "Processing Source line:\n\r1\r2\r3   End of File\n";

// Takes the text from the program itself, so comparing against it shows that runs agree, not that
// the wording is right; NoticeShowsHowToRunAndEveryOption looks at the wording.
std::string notice() {
  ProcessResult result = run_talpo({"-?"});
  return result.out;
}

// The usage appears when there are no arguments at all. With options but no file name, the short
// message kMessage1 takes its place.
TEST(CommandLine, NoArgumentShowsBannerAndUsage) {
  ProcessResult result = run_talpo({});
  EXPECT_EQ(result.out, kBanner + kUsage);
  EXPECT_EQ(result.status, 1);
}

TEST(CommandLine, NoticeEndsAtOnceWithoutBanner) {
  std::string text = notice();
  // An empty notice would let the comparisons below pass without showing anything.
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.find(kBanner), std::string::npos);
  // A valid program, so if it were checked after all, its progress lines would show up in the
  // output.
  std::string file = write_temp_file("p.rexx", kValidProgram);
  struct Case {
    std::vector<std::string> arguments;
    // Arguments are handled from left to right: -x is reported before -? ends the run, while -y
    // after it is not.
    std::string before;  // what earlier arguments printed
  } cases[] = {
      {{"-?"}, ""},       {{"/?"}, ""},  {{file, "-?"}, ""},
      {{"-?", file}, ""}, {{"-?x"}, ""}, {{"-x", "-?", "-y"}, "\nUnknown option ignored: -x\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    ProcessResult result = run_talpo(c.arguments);
    EXPECT_EQ(result.out, c.before + text);
    EXPECT_EQ(result.status, 0);
  }
}

// The notice alone tells a new user how to run the checker.
TEST(CommandLine, NoticeShowsHowToRunAndEveryOption) {
  const std::string text = notice();
  for (const char* line :
       {"\nUsage:   talpo [options] REXXfile [options]\n", "\nExample: talpo myprog.cmd -a-\n",
        "\n  -a-  no tones", "\n  -a   tones on (the default)\n", "\n  -?   show this notice",
        "\nExit status 0", "\nExit status 1"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
}

// "-?-" is the switched-off form, so it shows no notice and the run goes on to miss its file name.
// Unknown options are reported ahead of the banner, and a lone "/" or "-" counts as one.
TEST(CommandLine, OptionsWithoutFileName) {
  struct Case {
    std::vector<std::string> arguments;
    std::string before_banner;
  } cases[] = {
      {{"-?-"}, ""},
      {{"-A-"}, ""},
      {{"-a"}, ""},
      {{"/a-"}, ""},
      {{"-x"}, "\nUnknown option ignored: -x\n"},
      {{"/"}, "\nUnknown option ignored: /\n"},
      {{"--"}, "\nUnknown option ignored: --\n"},
      {{"-"}, "\nUnknown option ignored: -\n"},
      {{"-b-", "/zz"}, "\nUnknown option ignored: -b-\n\nUnknown option ignored: /zz\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments[0]);
    ProcessResult result = run_talpo(c.arguments);
    EXPECT_EQ(result.out, c.before_banner + kBanner + kMessage1);
    EXPECT_EQ(result.status, 1);
  }
}

TEST(CommandLine, AlarmOptionsDecideTheTones) {
  struct Case {
    std::vector<std::string> options;
    // Empty means silence. "-a-x" is off but "-ax" is on, so what follows the letter decides only
    // if it starts with a minus. In "-a-" then "-a" the alarm stays off: a later -a does not bring
    // it back.
    std::vector<std::string> tones;
  } cases[] = {
      {{"-a"}, {"on 200", "wait 300", "off"}},
      {{"-a-"}, {}},
      {{"-A-"}, {}},
      {{"-a-x"}, {}},
      {{"-a-", "-a"}, {}},
      {{"-ax"}, {"on 200", "wait 300", "off"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options[0]);
    // Runs inside the test process, where the tones come back as a list beside the output. The
    // missing file name is the error that sounds them.
    CheckResult result = run_in_process(c.options);
    EXPECT_EQ(result.out, kBanner + kMessage1);
    EXPECT_EQ(result.tones, c.tones);
    EXPECT_EQ(result.status, 1);
  }
}

TEST(CommandLine, UnknownOptionBeforeTheBannerThenTheFileIsRead) {
  std::string file = write_temp_file("prog.cmd", kValidProgram);
  // The name stands between two options, so arguments on both sides of it have to be read.
  ProcessResult result = run_talpo({"-x", file, "-a-"});
  EXPECT_EQ(result.out, "\nUnknown option ignored: -x\n" + kBanner + kComplete);
  EXPECT_EQ(result.status, 0);
}

TEST(CommandLine, TheLastFileNameIsUsed) {
  std::string dir = make_temp_dir();
  // Both names are missing files. An attempt on a.cmd would add its own error, so the single
  // message for b.cmd shows that the earlier name was dropped.
  ProcessResult result = run_talpo({dir + "/a.cmd", dir + "/b.cmd", "-a-"});
  EXPECT_EQ(result.out, kBanner + "\nTALPO error: Unable to open " + dir + "/b.cmd\n");
  EXPECT_EQ(result.status, 1);
}

TEST(CommandLine, AbsolutePathsAreFileNamesNotOptions) {
  std::string file = write_temp_file("abs.rexx", kValidProgram);
  // The test depends on this: a slash also begins options such as "/a-", and a relative path would
  // not put the two in conflict.
  ASSERT_EQ(file[0], '/');
  ProcessResult result = run_talpo({file, "-a-"});
  EXPECT_EQ(result.out, kBanner + kComplete);
  EXPECT_EQ(result.status, 0);
}

TEST(CommandLine, FileNameIsUsedExactlyAsGiven) {
  // The spaces are part of a single argument, and the error must repeat it whole, neither split
  // nor given another extension.
  ProcessResult result = run_talpo({"no such file.rexx", "-a-"});
  EXPECT_EQ(result.out, kBanner + "\nTALPO error: Unable to open no such file.rexx\n");
  EXPECT_EQ(result.status, 1);
}

TEST(CommandLine, SyntaxErrorFoundByTheStatementProgramExitsZero) {
  std::string file = write_temp_file("bad.rexx", "/* bad */\nnop x\n");
  ProcessResult result = run_talpo({file, "-a-"});
  // The progress stops at 2, the line of the faulty clause, and no end-of-file text follows.
  EXPECT_EQ(result.out,
            kBanner + "Processing Source line:\n\r1\r2\nInvalid data on end of clause\n");
  // The check itself ran, so the status is 0 even though the program has an error; a file that
  // can't be opened gives 1.
  EXPECT_EQ(result.status, 0);
}

}  // namespace
}  // namespace talpo::testing
