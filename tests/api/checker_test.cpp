// The library API: the finding of a check (outcome, message, place, found
// text, opening block), files against memory, reuse and threads.
#include <gtest/gtest.h>
#include <talpo/check.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/console.h"
#include "platform/speaker.h"
#include "support/test_support.h"

namespace talpo {
namespace {

// The cases below are classic programs; the library's default is modern.
constexpr CheckOptions kClassic{.dialect = Dialect::classic};

// One row of the table: a program and the whole finding it must give. Positions are line, column
// and end column, with the end just past the last character: the second "by" of the repeated-BY
// row fills columns 26 and 27, written {2, 26, 28}. A null message or found text marks the row
// whose texts expect_case builds itself. An opening left out is still compared, as a default
// SourcePosition.
struct Case {
  const char* name;
  std::string source;
  Outcome outcome;
  int number;
  const char* message;
  SourcePosition position;
  const char* found;
  SourcePosition opening = {};
};

// One case per kind of place, and the message shapes: placeholders,
// two-line messages, the unnumbered report.
const std::vector<Case>& cases() {
  // clang-format off
  static const std::vector<Case> table = {
      // name                                source                                    outcome                  number  message                                            position       found  opening
      {"complete",                           "/* */\nsay 1\n",                         Outcome::complete,       0,    "",                                                  {},            ""},
      {"statement program at a token",       "/* */\ndo i = 1 to 5 by 1 for 3 by 2\n", Outcome::syntax_error,   3022, "Invalid DO syntax",                                 {2, 26, 28},   "by"},
      {"statement program at a line end",    "/* */\nsay (a\n",                        Outcome::syntax_error,   3010, "Unmatched \"(\" in expression",                     {2, 7, 8},     ""},
      {"a clause taken off whole",           "/* */\r\n  end\r\n",                     Outcome::syntax_error,   3023, "Unexpected or unmatched END",                       {2, 3, 6},     ""},
      {"two-line message",                   "/* */\ncall off foo\n",                  Outcome::syntax_error,   3015, "Invalid keyword after CALL OFF; ERROR, FAILURE, HALT, NOTREADY expected", {2, 10, 13}, "foo"},
      {"action routine at the END name",     "/* */\ndo i = 1\nend j\n",              Outcome::syntax_error,   305,  "DO control variable name doesn't match END name",   {3, 5, 6},     "j"},
      {"action routine at the loop name",    "/* */\nleave x\n",                       Outcome::syntax_error,   306,  "ITERATE/LEAVE name doesn't match DO name",          {2, 7, 8},     "x"},
      {"end of file, DO open",               "/* */\ndo i = 1\n  say i\n",             Outcome::syntax_error,   303,  "Incomplete DO",                                     {3, 8, 8},     "",    {2, 1, 3}},
      {"end of file without a line end",     "/* */\ndo\n say 1",                      Outcome::syntax_error,   303,  "Incomplete DO",                                     {3, 7, 7},     "",    {2, 1, 3}},
      {"end of file, DO inside IF",          "/* */\nif a then do\n say 1\n",          Outcome::syntax_error,   303,  "Incomplete DO",                                     {3, 7, 7},     "",    {2, 11, 13}},
      {"end of file, SELECT open",           "/* */\nselect\n  when a then nop\n",     Outcome::syntax_error,   3027, "Incomplete SELECT",                                 {3, 18, 18},   "",    {2, 1, 7}},
      {"end of file, IF open",               "/* */\nif a = 1 then\n",                 Outcome::syntax_error,   3110, "Invalid expression 10",                             {2, 14, 14},   "",    {2, 1, 3}},
      {"invalid character",                  "/* */\nsay\t1 # 2\n",                    Outcome::lexical_error,  701,  "Invalid character {'23'x}",                         {2, 7, 8},     "#"},
      {"invalid first character",            "/* */\n@\n",                             Outcome::lexical_error,  701,  "Invalid character {'40'x}",                         {2, 1, 2},     "@"},
      {"open literal",                       "/* */\nsay 'abc\n",                      Outcome::lexical_error,  702,  "Unmatched '",                                       {2, 5, 9},     "'"},
      {"bad number",                         "/* */\nsay 1.2.3\n",                     Outcome::lexical_error,  503,  "Too many decimal points in number",                 {2, 5, 9},     "1.2."},
      {"open comment",                       "/* */\nsay a /* open\n\n",               Outcome::lexical_error,  501,  "Unmatched /*",                                      {2, 7, 9},     "/*"},
      {"name too long",                      "/* */\nsay " + std::string(251, 'a') + "\n", Outcome::lexical_error, kUnnumberedMessage, nullptr,                    {2, 5, 255},   nullptr},
      {"not a REXX program",                 "say 1\n",                                Outcome::not_rexx,       3002, "First line must begin with /*",                     {1, 1, 2},     "s"},
      {"empty program",                      "",                                       Outcome::not_rexx,       3002, "First line must begin with /*",                     {1, 1, 1},     ""},
      {"internal limit",                     "/* */\nsay ((((((((((x))))))))))\n",     Outcome::internal_limit, 6,    "TALPO error: PL subroutine stack overflow",         {2, 15, 16},   "x"},
  };
  // clang-format on
  return table;
}

// Compares line and columns only, because the tables that use it hold no byte offsets. Tests that
// need the offsets as well go through expect_same_offsets.
void expect_position(const SourcePosition& got, const SourcePosition& want) {
  EXPECT_EQ(got.line, want.line);
  EXPECT_EQ(got.column, want.column);
  EXPECT_EQ(got.end_column, want.end_column);
}

void expect_case(const CheckResult& got, const Case& want) {
  // The invalid character and the open literal are the checker's own
  // reports; every other number is a message's.
  const bool internal = want.number == 701 || want.number == 702;
  // The rule code pairs the number with its catalogue, so a right number from the wrong catalogue
  // fails here even though the message_number check below would pass.
  EXPECT_EQ(got.rule, (RuleCode{want.number, internal ? Catalogue::internal : Catalogue::message}));
  EXPECT_EQ(got.outcome, want.outcome);
  EXPECT_EQ(got.message_number, want.number);
  if (want.message != nullptr) {
    EXPECT_STREQ(got.catalogue_text, want.message);
  } else {
    // The program's name has 251 letters, but the message and the found text keep the first 250.
    // The table's position agrees: it runs from column 5 to 255, which is 250 characters.
    const std::string name(250, 'a');
    EXPECT_EQ(got.catalogue_text, "REXX error: name length greater than 250 chars; " + name);
    EXPECT_EQ(got.found, name);
  }
  expect_position(got.position, want.position);
  if (want.found != nullptr) {
    EXPECT_STREQ(got.found, want.found);
  }
  expect_position(got.opening, want.opening);
}

// Kept apart from expect_position so that only comparisons of two real results look at offsets. A
// table row that gives just line and columns has none to compare with.
void expect_same_offsets(const SourcePosition& got, const SourcePosition& want) {
  EXPECT_EQ(got.offset, want.offset);
  EXPECT_EQ(got.end_offset, want.end_offset);
}

// Holds two results against each other instead of against a table, for checks of the same bytes by
// another route, another checker or another thread. Texts are compared by content, since equal
// results need not share storage.
void expect_same(const CheckResult& a, const CheckResult& b) {
  EXPECT_EQ(a.outcome, b.outcome);
  EXPECT_EQ(a.message_number, b.message_number);
  EXPECT_STREQ(a.message, b.message);
  expect_position(a.position, b.position);
  expect_same_offsets(a.position, b.position);
  EXPECT_STREQ(a.found, b.found);
  expect_position(a.opening, b.opening);
  expect_same_offsets(a.opening, b.opening);
  EXPECT_STREQ(a.opening_note, b.opening_note);
}

// One checker for the whole table: every check after the first reuses it,
// after errors of every kind.
TEST(Checker, GivesEachFindingWithItsPlace) {
  Checker checker;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    expect_case(checker.check_memory(c.name, c.source, kClassic), c);
  }
}

TEST(Checker, FileAndMemoryGiveTheSameResult) {
  Checker checker;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = testing::write_temp_file("case.rexx", c.source);
    // C++ does not fix which of these two arguments is evaluated first, and both use the same
    // checker. The comparison must therefore hold whichever check runs before the other.
    expect_same(checker.check_file(path.c_str(), kClassic),
                checker.check_memory(c.name, c.source, kClassic));
  }
}

// The byte offsets name the same place as the line and column, in the
// bytes as they are: carriage returns, which the checker does not count,
// are counted, and a token is never shown past the line end it stops at.
TEST(Checker, OffsetsLocateEachPlaceInTheBytes) {
  struct OffsetCase {
    const char* name;
    std::string source;
    // Offsets count from 0 and the end is exclusive. In the CRLF row the first line takes 7 bytes
    // and "by" stands at column 26, so it starts at 7 + 25 = 32 and ends at 34. With a plain line
    // feed the first line takes 6 bytes and the same token is at 31.
    int64_t offset, end_offset;  // of the position
    // The value -1 stands for no place, so rows that leave these out also require that no opening
    // block is reported. A row that names a dialect has to spell them out, because the
    // initializers go by position.
    int64_t opening_offset = -1, opening_end = -1;
    Dialect dialect = Dialect::classic;
  };
  // clang-format off
  const OffsetCase cases[] = {
      {"a token",                          "/* */\ndo i = 1 to 5 by 1 for 3 by 2\n",     31, 33},
      {"a token after CRLF line ends",     "/* */\r\ndo i = 1 to 5 by 1 for 3 by 2\r\n", 32, 34},
      {"a token after a lone CR",          "/* */\rsay 1 # 2\r",                       12, 13},
      {"a token after two-byte characters", "/* é */\nsay 'é\n",                       13, 16},
      {"a line end before CRs, IF open",  "/* x */\rif a\rsay 1\r",                   18, 18, 8, 10},
      {"the end of the data at a Ctrl-Z",  "/* */\nsay (\x1a)\n",                      11, 11},
      {"a block left open",                "/* */\r\ndo\r\n  say 1\r\n",               18, 18, 7, 9},
      {"no place",                         "/* */\nsay 1\n",                            -1, -1},
      // A dialect whose lines end at a carriage return as well.
      {"a line end at a lone CR",          "x = 1\ry = (\rz = 2\r",                    11, 11, -1, -1, Dialect::modern},
      {"a line end at CRLF",               "x = 1\r\ny = (\r\n",                       12, 12, -1, -1, Dialect::modern},
      {"a token after lone CRs",           "x = 1\r\rsay 1 [ 2\r",                      13, 14, -1, -1, Dialect::modern},
      // There a Ctrl-Z ends the data only as the last byte.
      {"a Ctrl-Z in a comment",            "/* \x1a */\nx = 1\ny = (\n",               19, 19, -1, -1, Dialect::modern},
      {"a Ctrl-Z as the last byte",        "x = 1\ny = (\x1a",                          11, 11, -1, -1, Dialect::modern},
  };
  // clang-format on
  Checker checker;
  for (const OffsetCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the dialect is given, as the first member of the options. The rest keep their defaults,
    // under which the offsets are filled in, as the expectations below require.
    const CheckResult result = checker.check_memory(c.name, c.source, {c.dialect});
    EXPECT_EQ(result.position.offset, c.offset);
    EXPECT_EQ(result.position.end_offset, c.end_offset);
    EXPECT_EQ(result.opening.offset, c.opening_offset);
    EXPECT_EQ(result.opening.end_offset, c.opening_end);
    const std::string path = testing::write_temp_file("offsets.rexx", c.source);
    // The result from memory, just checked against the row, serves as the expected value for the
    // file, so both routes must agree on texts and columns as well as on offsets.
    expect_same(checker.check_file(path.c_str(), {c.dialect}), result);
    // Without offsets the file is streamed: the same places, no offsets.
    for (const bool all_findings : {false, true}) {
      const CheckResult streamed = checker.check_file(
          path.c_str(),
          {.dialect = c.dialect, .all_findings = all_findings, .byte_offsets = false});
      EXPECT_EQ(streamed.position.line, result.position.line);
      EXPECT_EQ(streamed.position.column, result.position.column);
      EXPECT_EQ(streamed.opening.line, result.opening.line);
      // Both offsets must be -1 even where the check from memory found them. The row with a block
      // left open has offsets 18 and 7 there, and here keeps only its lines and columns.
      EXPECT_EQ(streamed.position.offset, -1);
      EXPECT_EQ(streamed.opening.offset, -1);
    }
  }
}

// The note at a block left open at the end: where the indentation shows
// that an END lined up with that block but closed an indented one inside
// it, the inner one is named and placed; else the block itself.  The same
// with every finding wanted, in both dialects.
TEST(Checker, NamesTheBlockTheIndentationShowsLeftOpen) {
  struct NoteCase {
    const char* name;
    std::string source;
    SourcePosition opening;
    const char* note;
  };
  constexpr const char* kBegins = "the block left open begins here";
  // clang-format off
  const NoteCase cases[] = {
      {"the inner DO lacks its END",
       "/* */\nx = 1\ny = 2\n  do i = 1 to 3\n    say i\n    if i = 2\n      then do\n"
       "        say 'two'\n        say 'more'\n\n  end\nsay 'done'\n",
       {7, 12, 14}, "the DO on line 7 is probably the one left open: its body is indented, "
                    "and the END on line 11 lines up with line 4"},
      {"all flush left",
       "/* */\ndo i = 1 to 3\nsay i\nif i = 2\nthen do\nsay 'two'\nend\nsay 'done'\n",
       {2, 1, 3}, kBegins},
      {"the END lines up with no block",
       "/* */\ndo\n    do\n      say 1\n  end\n",
       {2, 1, 3}, kBegins},
      {"the inner body is not indented",
       "/* */\ndo\n  if a then do\n  say 1\nend\n",
       {2, 1, 3}, kBegins},
      {"no END at all",
       "/* */\ndo i = 1 to 2\n  say i\n",
       {2, 1, 3}, kBegins},
      {"the innermost of three lacks its END",
       "/* */\ndo\n  do\n    do\n      say 1\n  end\nend\nsay 2\n",
       {4, 5, 7}, "the DO on line 4 is probably the one left open: its body is indented, "
                  "and the END on line 6 lines up with line 3"},
      {"the first of two inner DOs lacks its END",
       "/* */\ndo\n  do\n    say 1\n  do\n    say 2\n  end\nend\n",
       {3, 3, 5}, "the DO on line 3 is probably the one left open: its body is indented, "
                  "and the END on line 8 lines up with line 2"},
      {"a SELECT lacks its END",
       "/* */\ndo i = 1 to 2\n  select\n    when i = 1 then say 1\n    otherwise say 2\nend\n",
       {3, 3, 9}, "the SELECT on line 3 is probably the one left open: its body is indented, "
                  "and the END on line 6 lines up with line 2"},
      {"the last END without a line end",
       "/* */\ndo\n  if a then do\n    say 1\nend",
       {3, 13, 15}, "the DO on line 3 is probably the one left open: its body is indented, "
                    "and the END on line 5 lines up with line 2"},
      {"an IF open inside the block",
       "/* */\ndo\n  if a then do\n    say 1\nend\nif b then\n",
       {6, 1, 3}, kBegins},
      {"a block closed as indented",
       "/* */\ndo\n  do\n    say 1\n  end\n",
       {2, 1, 3}, kBegins},
  };
  // clang-format on
  Checker checker;
  // Each source opens with a comment on its first line. The classic dialect demands one, and
  // without it would stop there with message 3002 and never reach the blocks.
  for (const Dialect dialect : {Dialect::classic, Dialect::modern}) {
    for (const bool all_findings : {false, true}) {
      for (const NoteCase& c : cases) {
        // The same row runs four times, so the trace adds the options to its name. Otherwise a
        // failure would not tell which combination broke.
        SCOPED_TRACE(std::string(c.name) + (all_findings ? ", every finding" : "") +
                     (dialect == Dialect::modern ? ", modern" : ""));
        const CheckResult result = checker.check_memory(
            c.name, c.source, {.dialect = dialect, .all_findings = all_findings});
        expect_position(result.opening, c.opening);
        EXPECT_STREQ(result.opening_note, c.note);
      }
    }
  }
}

// Failed clauses before the END are rolled back without unsettling the
// watch: a DO whose header failed is read on as a DO, and the note still
// names the block the indentation shows left open.
TEST(Checker, NamesTheBlockLeftOpenAfterFailedClauses) {
  struct NoteCase {
    const char* name;
    std::string source;
    int findings;
    SourcePosition opening;
    const char* note;
  };
  // clang-format off
  const NoteCase cases[] = {
      {"an error before the blocks",
       "/* */\nx = (\ndo i = 1 to 3\n  if i = 2 then do\n    say 'two'\n\nend\n",
       2, {4, 17, 19}, "the DO on line 4 is probably the one left open: its body is indented, "
                       "and the END on line 7 lines up with line 3"},
      {"the outer DO's header failed",
       "/* */\ndo i = 1 to\n  do j = 1\n    say j\n  say i\nend\n",
       2, {3, 3, 5}, "the DO on line 3 is probably the one left open: its body is indented, "
                     "and the END on line 6 lines up with line 2"},
      {"a failed clause right before the END",
       "/* */\ndo\n  do\n    say 1\n    say (\nend\n",
       2, {3, 3, 5}, "the DO on line 3 is probably the one left open: its body is indented, "
                     "and the END on line 6 lines up with line 2"},
      {"a failed clause where a SELECT wants a keyword, right before the END",
       "/* */\ndo\n  select\n    when a then nop\n    x = 1\nend\n",
       2, {3, 3, 9}, "the SELECT on line 3 is probably the one left open: its body is indented, "
                     "and the END on line 6 lines up with line 2"},
      {"a failed first clause of a SELECT",
       "/* */\ndo\n  select\n    x = 1\n    when a then nop\nend\n",
       2, {3, 3, 9}, "the SELECT on line 3 is probably the one left open: its body is indented, "
                     "and the END on line 6 lines up with line 2"},
      {"a failed END",
       "/* */\ndo\n  do\n    say 1\n  end +\n",
       2, {2, 1, 3}, "the block left open begins here"},
  };
  // clang-format on
  Checker checker;
  for (const NoteCase& c : cases) {
    SCOPED_TRACE(c.name);
    (void)checker.check_memory(c.name, c.source, {.all_findings = true});
    // A span owns nothing: it only views the checker's list of findings. It is read here before
    // the next row runs another check on the same checker.
    const std::span<const CheckResult> findings = checker.findings();
    // This has to be an ASSERT: front() and back() below are undefined on an empty span, and a
    // failed EXPECT would go on to call them.
    ASSERT_EQ(findings.size(), static_cast<std::size_t>(c.findings));
    expect_position(findings.back().opening, c.opening);
    EXPECT_STREQ(findings.back().opening_note, c.note);
    // The first finding is the failed clause, which has no opening block to explain, so its note
    // must be an empty string. Only the last finding carries one.
    EXPECT_EQ(findings.front().opening_note[0], '\0');
  }
}

// A reused checker gives what a fresh one gives, whatever came before.
TEST(Checker, ReuseMatchesAFreshChecker) {
  Checker reused;
  // Each row is run before each row, itself included, so 21 rows make 441 ordered pairs. State
  // left behind by any one kind of ending would show as a difference in the check that follows it.
  // A row added to the table lengthens this test by the square.
  for (const Case& before : cases()) {
    for (const Case& c : cases()) {
      SCOPED_TRACE(std::string(before.name) + " then " + c.name);
      (void)reused.check_memory(before.name, before.source, kClassic);
      // Built anew for each pair, so that the expected side has no earlier check behind it. Moved
      // out of the loop, it would be a second reused checker and could share the very fault the
      // test looks for.
      Checker fresh;
      expect_same(reused.check_memory(c.name, c.source, kClassic),
                  fresh.check_memory(c.name, c.source, kClassic));
    }
  }
}

TEST(Checker, ThreadsCheckSideBySide) {
  // The expected results, made on one thread before the others start. They are kept while the same
  // checker goes on to further rows, so the test relies on a CheckResult staying valid after later
  // checks.
  std::vector<CheckResult> alone;
  Checker checker;
  for (const Case& c : cases()) alone.push_back(checker.check_memory(c.name, c.source, kClassic));

  constexpr int kThreads = 4;
  constexpr int kRounds = 20;
  // Sized before any thread starts and not resized afterwards. Each thread appends only to its own
  // inner vector, which is why no lock is needed.
  std::vector<std::vector<CheckResult>> results(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop changes t while the threads run. By
    // reference, two threads could end up writing to the same vector.
    threads.emplace_back([&results, t] {
      // Each thread has its own Checker. The test shows that separate checkers do not disturb each
      // other, and says nothing about sharing one between threads.
      Checker own;
      for (int round = 0; round < kRounds; ++round) {
        for (const Case& c : cases())
          results[t].push_back(own.check_memory(c.name, c.source, kClassic));
      }
    });
  }
  // All threads are joined before any result is read, so the comparisons below run on the main
  // thread alone, with nothing still being written.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(results[t].size(), alone.size() * kRounds);
    // Every round appends the rows in table order, so the remainder gives the row back: with 21
    // rows, result 21 is row 0 of the second round. The size check above makes sure no round is
    // short.
    for (std::size_t i = 0; i < results[t].size(); ++i) {
      SCOPED_TRACE(cases()[i % alone.size()].name);
      expect_same(results[t][i], alone[i % alone.size()]);
    }
  }
}

TEST(Checker, UnreadablePathsAreNamed) {
  Checker checker;
  const std::string folder = testing::make_temp_dir();
  // Two ways to be unreadable: a file that does not exist, and a folder that does exist but is not
  // a file. Both must give the same outcome and message, each with its own path in the text.
  for (const std::string& path : {folder + "/missing.rexx", folder}) {
    SCOPED_TRACE(path);
    const CheckResult result = checker.check_file(path.c_str(), kClassic);
    EXPECT_EQ(result.outcome, Outcome::unreadable);
    EXPECT_EQ(result.message_number, 704);
    EXPECT_EQ(result.catalogue_text, "TALPO error: Unable to open " + path);
    EXPECT_EQ(result.position.line, 0);
  }
  // And the checker goes on with the next file.
  expect_case(checker.check_memory("next", cases()[1].source, kClassic), cases()[1]);
}

// Places stay right across the reader's blocks: lines of statements, a
// comment that spans blocks, carriage returns that are not counted.
TEST(Checker, PlacesHoldAcrossBlocks) {
  std::string source = "/* */\n";
  for (int line = 0; line < 20000; ++line) source += "say 1 + 2\r\n";  // lines 2 to 20001
  source += "/*" + std::string(70000, 'x') + "\n*/ say (a\n";          // lines 20002 and 20003
  Checker checker;
  const std::string path = testing::write_temp_file("long.rexx", source);
  // Both checks have finished before the loop body first runs, because the list is built whole.
  // The first result is thus read after the checker has been used again.
  for (const CheckResult& result : {checker.check_memory("long", source, kClassic),
                                    checker.check_file(path.c_str(), kClassic)}) {
    EXPECT_EQ(result.message_number, 3010);
    expect_position(result.position, {20003, 10, 11});
  }
}

// The library checks the REXX of current interpreters unless told otherwise.
TEST(Checker, ChecksModernByDefault) {
  Checker checker;
  // The program differs from classic REXX on both lines: no opening comment, and an "@" inside a
  // name. The classic check stops at the first of these, hence 3002 and not the report of an
  // invalid character.
  const std::string program = "say 'no first-line comment'\nname@host = 1\n";
  EXPECT_EQ(checker.check_memory("modern", program).outcome, Outcome::complete);
  EXPECT_EQ(checker.check_memory("classic", program, kClassic).message_number, 3002);
}

// A line longer than 2^31 bytes (a sparse file: a comment of NULs) still
// gives positive columns, as 64-bit numbers.
TEST(Checker, ColumnsPastTwoGigabytesStayPositive) {
  const std::string path = testing::write_temp_file("wide.rexx", "/* ");
  const int64_t comment_end = (int64_t{1} << 31) + 3;
  // Growing the file fills it with zero bytes, so the comment opened above runs on to byte 2^31 +
  // 3 without that much text being built in memory. That is already past 2147483647, the largest
  // 32-bit signed value.
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(comment_end));
  std::ofstream(path, std::ios::binary | std::ios::app) << " */ say (";
  Checker checker;
  const CheckResult result = checker.check_file(path.c_str());
  EXPECT_EQ(result.message_number, 4102);
  EXPECT_EQ(result.position.line, 1);
  // The error lies after the comment, so its column must be greater than the comment's length. A
  // column cut to 32 bits would come out negative and fail here.
  EXPECT_GT(result.position.column, comment_end);
  std::filesystem::remove(path);
}

// A front-end that hands in its console and speaker sees what the classic
// command shows after its banner, check after check.
TEST(Checker, PrintsThroughTheConsoleHandedIn) {
  BufferConsole console;
  RecordingSpeaker speaker;
  // The console and the speaker are declared before the checker and so are destroyed after it.
  // They must also remain reachable here, since the test reads what the checker wrote into them.
  Checker checker(console, speaker);
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    // This is the test support's own CheckResult, not the library's: it carries the printed output
    // and the tones of a classic run, which serve as the expected values.
    const testing::CheckResult classic = testing::check_source(c.source);
    // Both recorders are emptied for each row, so that the comparison covers the output of this
    // one check and not what earlier rows left.
    console.text.clear();
    speaker.log.clear();
    const std::string path = testing::write_temp_file("case.rexx", c.source);
    expect_case(checker.check_file(path.c_str(), kClassic), c);
    // The checker does not print the banner, while the classic output starts with it, so it is put
    // in front before the two are compared.
    EXPECT_EQ(testing::kBannerText + console.text, classic.out);
    EXPECT_EQ(speaker.log, classic.tones);
  }
}

// The bytes are taken as they are: no end at a NUL, no reading past them.
TEST(Checker, MemoryIsReadToItsLengthOnly) {
  Checker checker;
  const std::string source = "/* */\nsay 1\nsay (a\n";
  // The first 12 bytes are two lines of 6, ending after "say 1". The bytes behind the view go on
  // with "say (a", which would be an error, so a complete outcome shows that the check stopped at
  // the given length.
  const CheckResult cut = checker.check_memory("cut", std::string_view(source).substr(0, 12));
  EXPECT_EQ(cut.outcome, Outcome::complete);
  const std::string with_nul = std::string("/* */\nsay 1\n", 12) + '\0' + "\n";
  const CheckResult nul = checker.check_memory("nul", with_nul, kClassic);
  EXPECT_EQ(nul.outcome, Outcome::lexical_error);
  EXPECT_EQ(nul.message_number, 701);
  expect_position(nul.position, {3, 1, 2});
}

// The one list of findings: errors and warnings in file order, by line and
// column, from a file and from memory, with and without recovery.
TEST(Checker, ListsErrorsAndWarningsInFileOrder) {
  const std::string source = "/* */\nleave\nx = (\nexit\nsay 1; say left('a')\ny = (\n";
  // The leading :: is needed: inside this namespace plain "testing" means the project's own
  // talpo::testing, not GoogleTest's.
  const std::string path = ::testing::TempDir() + "listed_findings.rexx";
  std::ofstream(path, std::ios::binary) << source;
  struct Way {
    const char* name;
    bool all_findings;
    const char* expected;
  };
  const Way ways[] = {
      {"every finding", true,
       "TALPOW002@2:1 TALPO4102@3:6 TALPOW004@5:1 TALPOW006@5:12 TALPO4102@6:6 "},
      {"the first error", false, "TALPOW002@2:1 TALPO4102@3:6 "},
  };
  Checker checker;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const CheckOptions options{.warnings = true, .all_findings = way.all_findings};
    for (const bool from_file : {false, true}) {
      if (from_file) {
        (void)checker.check_file(path.c_str(), options);
      } else {
        (void)checker.check_memory("m", source, options);
      }
      std::string shown;
      // The list is flattened into one string of rule@line:column entries, so a single comparison
      // covers content, order and count. Each entry ends with a space, and so do the expected
      // strings.
      for (const ListedFinding& finding : checker.errors_and_warnings()) {
        // The warning pointer must be set exactly when the severity is warning, so that a caller
        // may use either to tell the two kinds apart.
        EXPECT_EQ(finding.severity() == Severity::warning, finding.warning != nullptr);
        shown += rule_code_text(finding.rule()) + "@" + std::to_string(finding.position().line) +
                 ":" + std::to_string(finding.position().column) + " ";
      }
      EXPECT_EQ(shown, way.expected);
      // The merged list must hold as many entries as the two separate lists together, so that no
      // finding is dropped or listed twice in the merge.
      EXPECT_EQ(checker.errors_and_warnings().size(),
                checker.findings().size() + checker.warnings().size());
    }
  }
  (void)checker.check_memory("clean", "/* */\nsay 1\n", {.warnings = true});
  // The same checker listed findings just before, so an empty list also shows that a new check
  // replaces the old entries and does not add to them.
  EXPECT_TRUE(checker.errors_and_warnings().empty());
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace talpo
