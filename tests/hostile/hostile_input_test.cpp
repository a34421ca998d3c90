// Hostile inputs from end to end: files that are empty, cut short, unreadable,
// huge or deeply nested, and every byte value inside and outside strings and
// comments.  Each case states the whole standard output and the exit status.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace talpo::testing {
namespace {

const std::string kBanner = kBannerText;
const std::string kProcessing = "Processing Source line:\n";
const std::string kEndOfFile = "   End of File\n";
const std::string kFirstLine = "\nFirst line must begin with /*\n";
const std::string kUnmatchedComment = "\nUnmatched /*\n";
const std::string kLiteralTooLong = "\nLiteral greater than 250 characters\n";
const std::string kSynStackFull = "\nTALPO error: PL syn stack overflow(50)\n";
const std::string kSubroutineStackFull = "\nTALPO error: PL subroutine stack overflow\n";
const std::string kThenExpected = "\nTHEN expected\n";

// The progress display from line `first` to line `last`, one "\r%d" each.
std::string lines(int first, int last) {
  std::string shown;
  for (int n = first; n <= last; ++n) shown += "\r" + std::to_string(n);
  return shown;
}

// Everything a run prints after the banner once the source is open.
std::string opened(const std::string& progress_and_message) {
  return kProcessing + progress_and_message;
}

// A check that ran to the end of the file on line `last`, without a message.
std::string complete(int last) {
  return opened(lines(1, last) + kEndOfFile);
}

std::string invalid_character(int ch) {
  char text[40];
  std::snprintf(text, sizeof text, "\nInvalid character {'%X'x}\n", static_cast<unsigned>(ch));
  return text;
}

std::string unmatched_quote(char quote) {
  return std::string("\nUnmatched ") + quote + "\n";
}

std::string unable_to_open(const std::string& path) {
  return "\nTALPO error: Unable to open " + path + "\n";
}

std::string byte(int value) {
  return std::string(1, static_cast<char>(value));
}

std::string repeat(const std::string& piece, int times) {
  std::string text;
  text.reserve(piece.size() * static_cast<std::size_t>(times));
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The real binary, alarm off, on a file holding `source`.
ProcessResult run_on(const std::string& source) {
  return run_talpo({write_temp_file("prog.rexx", source), "-a-"});
}

struct Case {
  std::string what;
  std::string source;
  std::string out;  // standard output after the banner
  int status;
};

void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessResult result = run_on(c.source);
    EXPECT_EQ(result.out, kBanner + c.out);
    EXPECT_EQ(result.status, c.status);
  }
}

// Writes head, `repeats` copies of `piece`, and tail to a fresh file without
// building the whole text in memory; returns its path.
std::string write_large_file(const std::string& head, const std::string& piece, long repeats,
                             const std::string& tail) {
  std::string path = make_temp_dir() + "/large.rexx";
  std::ofstream file(path, std::ios::binary);
  file << head;
  std::string chunk = repeat(piece, 4096);
  long left = repeats;
  for (; left >= 4096; left -= 4096) file << chunk;
  for (; left > 0; --left) file << piece;
  file << tail;
  file.close();
  EXPECT_TRUE(file) << "cannot write " << path;
  return path;
}

// The bytes that may not stand outside strings and comments.  Carriage
// return (13) and Ctrl-Z (26) never reach the check: the text conventions
// remove the one and end the data at the other.
bool rejected_outside(int b) {
  if (b == 13 || b == 26) return false;
  if (b < 9 || (b >= 11 && b <= 31) || b > 126) return true;
  return b == '#' || b == '$' || b == '@' || b == '[' || b == ']' || b == '`' || b == '{' ||
         b == '}';
}

TEST(HostileInput, FilesThatEndBeforeOrInsideTheFirstComment) {
  expect_cases({
      {"empty file", "", kFirstLine, 1},
      {"a slash alone", "/", kFirstLine, 1},
      {"a closer alone", "*/", kFirstLine, 1},
      {"an opener alone", "/*", opened("\r1" + kUnmatchedComment), 1},
      {"an opener and a slash", "/*/", opened("\r1" + kUnmatchedComment), 1},
      {"an opener and a star", "/**", opened("\r1" + kUnmatchedComment), 1},
      {"the shortest program", "/**/", complete(2), 0},
  });
}

// A directory opens on this system but holds no text to read; it is refused
// like a missing file rather than read as an empty one.
TEST(HostileInput, PathsThatAreNoReadableFile) {
  const std::string dir = make_temp_dir();
  const std::string file = write_temp_file("plain.rexx", "/**/\n");
  for (const std::string& path : {dir, dir + "/missing.rexx", file + "/below.rexx"}) {
    SCOPED_TRACE(path);
    ProcessResult result = run_talpo({path, "-a-"});
    EXPECT_EQ(result.out, kBanner + unable_to_open(path));
    EXPECT_EQ(result.status, 1);
  }
}

TEST(HostileInput, FileWithoutReadPermission) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "running as root, which may read any file";
  }
  const std::string path = write_temp_file("locked.rexx", "/**/\nsay 'hi'\n");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  ProcessResult result = run_talpo({path, "-a-"});
  EXPECT_EQ(result.out, kBanner + unable_to_open(path));
  EXPECT_EQ(result.status, 1);
}

TEST(HostileInput, FileNamesWithBlanksAndUtf8Letters) {
  const std::string name =
      "Pr\xC3\xBC"
      "fung mit Leerzeichen \xE2\x80\x93 \xC3\xB1"
      "and\xC3\xBA.rexx";
  const std::string present = write_temp_file(name, "/* \xC3\xA4 */\nsay 'gr\xC3\xBC\xC3\x9F'\n");
  ProcessResult result = run_talpo({present, "-a-"});
  EXPECT_EQ(result.out, kBanner + complete(3));
  EXPECT_EQ(result.status, 0);

  const std::string missing = make_temp_dir() + "/" + name;
  result = run_talpo({missing, "-a-"});
  EXPECT_EQ(result.out, kBanner + unable_to_open(missing));
  EXPECT_EQ(result.status, 1);
}

// A generated file whose first line carries a data blob in its comment,
// with a clause behind it on the same line: one line of 100 MB.
TEST(HostileInput, OneLineOfOneHundredMegabytes) {
  const std::string text = "The quick brown fox jumps over the lazy dog; 0123456789 ~!?.,:;-+ ";
  const long repeats = 100L * 1024 * 1024 / static_cast<long>(text.size());
  struct Large {
    std::string what;
    std::string tail;
    std::string out;
    int status;
  } cases[] = {
      {"closed, a clause behind it", "*/ say 'done'", complete(2), 0},
      {"never closed", "", opened("\r1" + kUnmatchedComment), 1},
  };
  for (const Large& c : cases) {
    SCOPED_TRACE(c.what);
    ProcessResult result = run_talpo({write_large_file("/*", text, repeats, c.tail), "-a-"});
    EXPECT_EQ(result.out, kBanner + c.out);
    EXPECT_EQ(result.status, c.status);
  }
}

TEST(HostileInput, AMillionBlanks) {
  const std::string blanks(1000000, ' ');
  expect_cases({
      {"a line of blanks", "/**/\n" + blanks + "\n", complete(3), 0},
      {"before a clause", "/**/\n" + blanks + "say 'a'\n", complete(3), 0},
      {"between two terms", "/**/\nsay 'a'" + blanks + "'b'\n", complete(3), 0},
      {"after an operator", "/**/\nx = 1 +" + blanks + "2\n", complete(3), 0},
      {"at the end of the file", "/**/\nsay 'a'" + blanks, complete(3), 0},
      {"behind the first comment", "/**/" + blanks, complete(2), 0},
      {"inside a literal", "/**/\nsay '" + blanks + "'\n", opened("\r1\r2" + kLiteralTooLong), 1},
  });
}

TEST(HostileInput, HundredThousandNestedComments) {
  const int depth = 100000;
  const std::string nested = repeat("/*", depth) + repeat("*/", depth);
  const std::string open = repeat("/*", depth) + repeat("*/", depth - 1);
  expect_cases({
      {"as the first line", nested + "\nsay 'ok'\n", complete(3), 0},
      {"after a blank at a line start", "/**/\n " + nested + " say 'ok'\n", complete(3), 0},
      {"between two terms", "/**/\nsay 'a' " + nested + " 'b'\n", complete(3), 0},
      {"first line, one closer short", open + "\nsay 'ok'\n", opened("\r1" + kUnmatchedComment), 1},
      {"after a blank, one closer short", "/**/\n " + open + "\nsay 'ok'\n",
       opened("\r1" + kUnmatchedComment), 1},
      {"between terms, one closer short", "/**/\nsay 'a' " + open + "\n",
       opened("\r1\r2" + kUnmatchedComment), 1},
  });
}

// In process, since every byte is tried in several places; a few of them
// go through the real binary in InvalidBytesThroughTheBinary.
TEST(HostileInput, EveryByteOutsideStringsAndComments) {
  struct Place {
    std::string what;
    std::string before;
    std::string after;
    std::string progress;  // shown before the byte is met
  } places[] = {
      {"behind the first comment", "/**/", "\n", "\r1"},
      {"at a clause start", "/**/\n", "\n", "\r1\r2"},
      {"after a symbol", "/**/\nsay a", "\n", "\r1\r2"},
      {"after a comparison operator", "/**/\nx = a <", " b\n", "\r1\r2"},
      {"in a number", "/**/\nx = 12", "\n", "\r1\r2"},
  };
  for (const Place& place : places) {
    for (int b = 0; b < 256; ++b) {
      SCOPED_TRACE(place.what + ", byte " + std::to_string(b));
      CheckResult result = check_source(place.before + byte(b) + place.after, false);
      if (rejected_outside(b)) {
        EXPECT_EQ(result.out, kBanner + opened(place.progress + invalid_character(b)));
        EXPECT_EQ(result.status, 1);
      } else {
        // What an accepted character means is the grammar's business.
        EXPECT_EQ(result.out.find("Invalid character"), std::string::npos) << result.out;
      }
    }
  }
}

TEST(HostileInput, InvalidBytesThroughTheBinary) {
  std::vector<Case> cases;
  const int bytes[] = {0,   1,   8,   11,  12,  27,  31,  '#', '$',
                       '@', '[', ']', '`', '{', '}', 127, 128, 255};
  for (int b : bytes) {
    cases.push_back({"byte " + std::to_string(b), "/**/\n" + byte(b) + "\n",
                     opened("\r1\r2" + invalid_character(b)), 1});
  }
  expect_cases(cases);
}

// Inside a literal only its own quote and the newline count; a Ctrl-Z
// ends the data with the literal open, which cuts it as a line end would.
TEST(HostileInput, EveryByteInsideAStringLiteral) {
  for (char quote : {'\'', '"'}) {
    for (int b = 0; b < 256; ++b) {
      SCOPED_TRACE(std::string("quote ") + quote + ", byte " + std::to_string(b));
      CheckResult result = check_source("/**/\nsay " + (quote + byte(b)) + quote + "\n", false);
      if (b == quote || b == '\n' || b == 26) {
        EXPECT_EQ(result.out, kBanner + opened("\r1\r2" + unmatched_quote(quote)));
        EXPECT_EQ(result.status, 1);
      } else {
        EXPECT_EQ(result.out, kBanner + complete(3));
        EXPECT_EQ(result.status, 0);
      }
    }
  }
}

// Inside a comment only a newline counts (one more line); a Ctrl-Z ends
// the data with the comment open.
TEST(HostileInput, EveryByteInsideAComment) {
  struct Place {
    std::string what;
    std::string before;
    std::string after;
    std::string shown;       // progress of an accepted comment without a newline
    std::string shown_nl;    // with a newline inside it
    std::string shown_open;  // before the message when the data ends inside it
  } places[] = {
      {"the first line", "/* ", " */\nsay 'ok'\n", "\r1\r2\r3", "\r1\r3\r4", "\r1"},
      {"after a blank at a line start", "/**/\n /* ", " */ say 'ok'\n", "\r1\r2\r3", "\r1\r3\r4",
       "\r1"},
      {"between a term and the line end", "/**/\nsay 'ok' /* ", " */\n", "\r1\r2\r3", "\r1\r2\r4",
       "\r1\r2"},
  };
  for (const Place& place : places) {
    for (int b = 0; b < 256; ++b) {
      SCOPED_TRACE(place.what + ", byte " + std::to_string(b));
      CheckResult result = check_source(place.before + byte(b) + place.after, false);
      if (b == 26) {
        EXPECT_EQ(result.out, kBanner + opened(place.shown_open + kUnmatchedComment));
        EXPECT_EQ(result.status, 1);
      } else if (b == '\n') {
        EXPECT_EQ(result.out, kBanner + opened(place.shown_nl + kEndOfFile));
        EXPECT_EQ(result.status, 0);
      } else {
        EXPECT_EQ(result.out, kBanner + opened(place.shown + kEndOfFile));
        EXPECT_EQ(result.status, 0);
      }
    }
  }
}

TEST(HostileInput, NulBytes) {
  const std::string nul(1, '\0');
  expect_cases({
      {"only NULs", std::string(16, '\0'), kFirstLine, 1},
      {"a NUL between slash and star", "/" + nul + "*/", kFirstLine, 1},
      {"NULs in the first comment", "/*" + nul + nul + "*/\nsay 'a'\n", complete(3), 0},
      {"a NUL in a literal", "/**/\nsay 'a" + nul + "b'\n", complete(3), 0},
      {"a NUL at a clause start", "/**/\n" + nul + "say 'a'\n",
       opened("\r1\r2" + invalid_character(0)), 1},
      {"a NUL after a symbol", "/**/\nsay a" + nul + "b\n", opened("\r1\r2" + invalid_character(0)),
       1},
      {"a megabyte of NULs", "/**/\n" + std::string(1 << 20, '\0'),
       opened("\r1\r2" + invalid_character(0)), 1},
  });
}

// Carriage returns are removed before anything is read, so lines that end
// with a carriage return alone run together into one.
TEST(HostileInput, CarriageReturns) {
  expect_cases({
      {"CR LF line ends", "/* c */\r\nsay 'a'\r\nsay 'b'\r\n", complete(4), 0},
      {"CR line ends join the lines", "/* c */\rsay 'a'\rsay 'b'\r", complete(2), 0},
      {"a and b run together into ab", "/* */\ra\rb\r", complete(2), 0},
      {"THEN on its own line, LF", "/* */\nif a\nthen say 'x'\n", complete(4), 0},
      {"THEN on its own line, CR: 'athen' is no THEN", "/* */\rif a\rthen say 'x'\r",
       opened("\r1\r2" + kEndOfFile + kThenExpected), 0},
      {"a CR between slash and star", "/\r* c */\nsay 'a'\n", complete(3), 0},
      {"a CR in a literal", "/**/\nsay 'a\rb'\n", complete(3), 0},
      {"a line of CRs is empty", "/**/\n\r\r\r\nsay 'a'\n", complete(4), 0},
  });
}

TEST(HostileInput, CtrlZEndsTheData) {
  const std::string ctrl_z(1, '\x1A');
  expect_cases({
      {"first byte of the file", ctrl_z + "/**/\nsay 'a'\n", kFirstLine, 1},
      {"first character after the opener", "/*" + ctrl_z + "*/\nsay 'x'\n",
       opened("\r1" + kUnmatchedComment), 1},
      {"after the last line, garbage behind it", "/**/\nsay 'a'\n" + ctrl_z + "$@# {x}\n",
       complete(3), 0},
      {"after a blank, no newline", "/**/\nsay 'a' " + ctrl_z + "\n", complete(3), 0},
      {"inside a literal", "/**/\nsay 'a" + ctrl_z + "'\n",
       opened("\r1\r2" + unmatched_quote('\'')), 1},
      {"inside a comment at a clause start", "/**/\n/*" + ctrl_z + "*/\n",
       opened("\r1\r2" + kUnmatchedComment), 1},
      {"inside a comment after a blank", "/**/\n /*" + ctrl_z + "*/\n",
       opened("\r1" + kUnmatchedComment), 1},
  });
}

// A THEN branch that is an IF opens the inner IF in place, without a call:
// every level keeps its IF marker on the syntax stack, and the request for
// the word after the condition of the 49th IF finds the stack full.  An
// ELSE IF chain keeps an ELSE marker per level and ends the same way.
TEST(HostileInput, NestedIfs) {
  const std::string say = "say 'x'\n";
  const std::string overflow_on_line_2 = opened("\r1\r2" + kSynStackFull);
  const std::string overflow_on_line_50 = opened(lines(1, 50) + kSynStackFull);
  expect_cases({
      {"48 on one line", "/**/\n" + repeat("if a then ", 48) + say, complete(3), 0},
      {"49 on one line", "/**/\n" + repeat("if a then ", 49) + say, overflow_on_line_2, 1},
      {"1000 on one line", "/**/\n" + repeat("if a then ", 1000) + say, overflow_on_line_2, 1},
      {"48, one a line", "/**/\n" + repeat("if a then\n", 48) + say, complete(51), 0},
      {"1000, one a line", "/**/\n" + repeat("if a then\n", 1000) + say, overflow_on_line_50, 1},
      {"ELSE IF chain of 48", "/**/\nif a then nop\n" + repeat("else if a then nop\n", 47),
       complete(50), 0},
      {"ELSE IF chain of 1000", "/**/\nif a then nop\n" + repeat("else if a then nop\n", 999),
       overflow_on_line_50, 1},
  });
}

// The line end of the 49th DO arrives with the syntax stack top at 50; the
// row that makes it a finished clause has no room and is refused like a
// token request.
TEST(HostileInput, NestedDoBlocks) {
  auto blocks = [](int depth, const std::string& end) {
    return "/**/\n" + repeat("do" + end, depth) + "say 'x'" + end + repeat("end" + end, depth);
  };
  expect_cases({
      {"48, one a line", blocks(48, "\n"), complete(99), 0},
      {"49, one a line", blocks(49, "\n"), opened(lines(1, 50) + kSynStackFull), 1},
      {"50, one a line", blocks(50, "\n"), opened(lines(1, 50) + kSynStackFull), 1},
      {"48 on one line", blocks(48, "; ") + "\n", complete(3), 0},
      {"49 on one line", blocks(49, "; ") + "\n", opened("\r1\r2" + kSynStackFull), 1},
      {"50 on one line", blocks(50, "; ") + "\n", opened("\r1\r2" + kSynStackFull), 1},
  });
}

// Every parenthesis (or function call) costs nine places on the statement
// machine's subroutine stack of 100; the tenth leaves no room for the term.
TEST(HostileInput, DeepParentheses) {
  auto parens = [](int depth) { return repeat("(", depth) + "a" + repeat(")", depth); };
  auto calls = [](int depth) { return repeat("f(", depth) + "a" + repeat(")", depth); };
  const std::string overflow = opened("\r1\r2" + kSubroutineStackFull);
  expect_cases({
      {"9 in SAY", "/**/\nsay " + parens(9) + "\n", complete(3), 0},
      {"10 in SAY", "/**/\nsay " + parens(10) + "\n", overflow, 1},
      {"100000 in SAY", "/**/\nsay " + parens(100000) + "\n", overflow, 1},
      {"9 in an assignment", "/**/\nx = " + parens(9) + "\n", complete(3), 0},
      {"10 in an assignment", "/**/\nx = " + parens(10) + "\n", overflow, 1},
      {"9 in an IF condition", "/**/\nif " + parens(9) + " then nop\n", complete(3), 0},
      {"10 in an IF condition", "/**/\nif " + parens(10) + " then nop\n", overflow, 1},
      {"9 function calls", "/**/\nsay " + calls(9) + "\n", complete(3), 0},
      {"10 function calls", "/**/\nsay " + calls(10) + "\n", overflow, 1},
      {"100000 openers, never closed", "/**/\nsay " + repeat("(", 100000) + "\n", overflow, 1},
  });
}

// Prefix operators wait on the syntax stack until their term arrives, one
// entry each; semicolons are clauses of their own and leave nothing behind.
TEST(HostileInput, LongRunsOfOneToken) {
  const std::string overflow = opened("\r1\r2" + kSynStackFull);
  expect_cases({
      {"48 prefix operators", "/**/\nx = " + std::string(48, '+') + "1\n", complete(3), 0},
      {"48 not operators", "/**/\nx = " + std::string(48, '\\') + "1\n", complete(3), 0},
      {"49 prefix operators", "/**/\nx = " + std::string(49, '+') + "1\n", overflow, 1},
      {"a million minus signs", "/**/\nx = " + std::string(1000000, '-') + "1\n", overflow, 1},
      {"a million semicolons", "/**/\n" + std::string(1000000, ';') + "\n", complete(3), 0},
  });
}

// Texts of 250 characters pass through every place that copies a text: the
// assignment, the DO entry and the END, ITERATE and LEAVE names compared
// with it, CALL, a function head, a label and a literal.
TEST(HostileInput, NamesAndLiteralsAtTheirLimits) {
  std::string name;
  while (name.size() < 250) name += "long_name_";
  name.resize(250);
  const std::string longest = "/**/\n" + name + " = 1\ndo " + name + " = 1 to 2\n  if " + name +
                              " > 1 then leave " + name + "\n  iterate " + name + "\nend " + name +
                              "\ncall " + name + "\nsay " + name + "(1)\nsay '" +
                              std::string(250, 'x') + "'\nexit\n" + name + ": return\n";
  auto name_too_long = [](const std::string& first_250) {
    return opened("\r1\r2\nREXX error: name length greater than 250 chars; " + first_250 + "\n");
  };
  expect_cases({
      {"250 everywhere", longest, complete(12), 0},
      {"a name of 251", "/**/\n" + name + "x = 1\n", name_too_long(name), 1},
      {"a name of a million", "/**/\n" + std::string(1000000, 'n') + "\n",
       name_too_long(std::string(250, 'n')), 1},
      {"a literal of 251", "/**/\nsay '" + std::string(251, 'x') + "'\n",
       opened("\r1\r2" + kLiteralTooLong), 1},
      {"a million doubled quotes", "/**/\nsay '" + repeat("''", 500000) + "'\n",
       opened("\r1\r2" + kLiteralTooLong), 1},
      // A number has no length limit; only its first 250 characters are kept.
      {"a number of a million digits", "/**/\nx = " + std::string(1000000, '7') + "\n", complete(3),
       0},
  });
}

TEST(HostileInput, TenThousandLabels) {
  std::string one_a_line = "/**/\n";
  std::string one_line = "/**/\n";
  std::string no_blanks = "/**/\n";
  for (int n = 1; n <= 10000; ++n) {
    const std::string label = "label" + std::to_string(n) + ":";
    one_a_line += label + "\n";
    one_line += label + " ";
    no_blanks += label;
  }
  expect_cases({
      {"one a line", one_a_line, complete(10002), 0},
      {"all on one line", one_line + "\n", complete(3), 0},
      {"all on one line without blanks", no_blanks + "\n", complete(3), 0},
      {"the same label 10000 times", "/**/\n" + repeat("again:\n", 10000), complete(10002), 0},
  });
}

// A literal cannot span lines, so 10 MB of text in one clause is 50,000
// literals of 200 characters joined by "||", ten a line, the lines joined
// by continuation commas.
TEST(HostileInput, TenMegabytesOfLiteralsAcrossContinuationLines) {
  std::string literal = "'";
  while (literal.size() < 199) literal += "It''s the text of a long message, line by line; ";
  literal.resize(199);
  literal += "'";
  ASSERT_EQ(literal.size(), 200u);
  const std::string line = repeat(literal + "||", 9) + literal;
  const int line_count = 5000;
  std::string source = "/* one clause of ten megabytes */\nbig = ";
  source.reserve(static_cast<std::size_t>(line_count) * (line.size() + 4) + 64);
  for (int n = 1; n < line_count; ++n) source += line + "||,\n      ";
  source += line + "\nsay big\n";
  ASSERT_GE(source.size(), 10u * 1000 * 1000);
  expect_cases({
      {"continued over 5000 lines", source, complete(line_count + 3), 0},
  });
}

TEST(HostileInput, OneLiteralOfTenMegabytes) {
  ProcessResult result =
      run_talpo({write_large_file("/**/\nsay '", "0123456789", 1000 * 1000, "'\n"), "-a-"});
  EXPECT_EQ(result.out, kBanner + opened("\r1\r2" + kLiteralTooLong));
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace talpo::testing
