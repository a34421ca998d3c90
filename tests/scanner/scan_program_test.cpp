// The scan program's table: the invariants the row rules rely on, and rows
// of every section checked by hand.
#include "grammar/scan_program.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/token_codes.h"

namespace talpo {
namespace {

// Tests the scan program as data, without running it. Most tests walk the whole table and check
// one property per row: counts, padding, token codes, queue use, jump targets or actions. The last
// compares chosen rows field by field with hand-written copies. The bounds on the counts matter to
// the other tests too, because those use the counts as limits when they index the code arrays.
// Expectations are non-fatal and carry a row label, so one run reports every bad row it meets.
int count_code(const TokenCode* codes, int count, TokenCode code) {
  int found = 0;
  for (int i = 0; i < count; ++i) found += codes[i] == code;
  return found;
}

// Used with SCOPED_TRACE, since a failure inside a loop would otherwise give the source line but
// not the row.
std::string row_label(int r) {
  return "row " + std::to_string(r);
}

TEST(ScanProgram, CountsAreInRange) {
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    const ProductionRow& row = scan_program[r];
    EXPECT_GE(row.pattern.count, 1);
    EXPECT_LE(row.pattern.count, 5);
    // A count of -1 leaves the stack as it is, while 0 is a real replacement that puts nothing in
    // place of the matched entries, as in row 9, which drops a comment.
    EXPECT_GE(row.replacement.count, -1);
    EXPECT_LE(row.replacement.count, 3);
  }
}

TEST(ScanProgram, UnusedSlotsHoldZero) {
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    const ProductionRow& row = scan_program[r];
    // A pattern of two codes, for example, must hold zero in slots 2, 3 and 4.
    for (int i = row.pattern.count; i < 5; ++i)
      EXPECT_EQ(row.pattern.codes[i], 0) << "pattern " << i;
    // Both -1 and 0 mean that no slot is used. Without the clamp, a count of -1 would start the
    // loop at index -1, before the array.
    const int used = row.replacement.count > 0 ? row.replacement.count : 0;
    for (int i = used; i < 3; ++i) EXPECT_EQ(row.replacement.codes[i], 0) << "replacement " << i;
  }
}

TEST(ScanProgram, EveryCodeIsATokenCode) {
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    const ProductionRow& row = scan_program[r];
    for (int i = 0; i < row.pattern.count; ++i) {
      EXPECT_NE(token_name(row.pattern.codes[i]), nullptr) << row.pattern.codes[i];
      // A pattern can only name what stands on a stack.
      EXPECT_NE(row.pattern.codes[i], TK_DISCARD);
    }
    // With a count of -1 or 0 the body never runs, so only rows that put something on the stack
    // are checked. TK_DISCARD is allowed here, unlike in a pattern.
    for (int i = 0; i < row.replacement.count; ++i) {
      EXPECT_NE(token_name(row.replacement.codes[i]), nullptr) << row.replacement.codes[i];
    }
  }
}

// TK_ANY and TK_SYMBOL in a pattern save the entries they match, and the same codes in a
// replacement take them back. A row must not take more than it saved. Literal codes such as
// TK_COMMA need no saved entry and are not counted.
TEST(ScanProgram, QueuesAreNeverOverdrawn) {
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    const ProductionRow& row = scan_program[r];
    const int saved_any = count_code(row.pattern.codes, row.pattern.count, TK_ANY);
    const int saved_symbols = count_code(row.pattern.codes, row.pattern.count, TK_SYMBOL);
    EXPECT_LE(saved_any, 3);
    EXPECT_LE(saved_symbols, 3);
    // Such a row takes nothing back, so only the limits on saving apply to it.
    if (row.replacement.count <= 0) continue;
    // TK_DISCARD uses up a saved TK_ANY entry as well. Row 13 matches two TK_ANY and replaces them
    // with TK_DISCARD and TK_ANY, so it takes two of the two saved.
    const int taken_any = count_code(row.replacement.codes, row.replacement.count, TK_ANY) +
                          count_code(row.replacement.codes, row.replacement.count, TK_DISCARD);
    const int taken_symbols = count_code(row.replacement.codes, row.replacement.count, TK_SYMBOL);
    EXPECT_LE(taken_any, saved_any);
    EXPECT_LE(taken_symbols, saved_symbols);
  }
}

TEST(ScanProgram, TargetsLieInsideTheProgram) {
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    const int16_t next = scan_program[r].next;
    if (next == kNextFall) {
      // Falling off the last row is allowed only where the request ends.
      const int16_t action = scan_program[r].action;
      // A row with one of these actions ends the request, so nothing has to follow it. With any
      // other action, falling through needs a next row in the table.
      if (action != SA_DELIVER && action != SA_NO_DELIVERY && action < 9002) {
        EXPECT_LT(r + 1, scan_program_row_count);
      }
    } else if (next >= 0) {
      EXPECT_LT(next, scan_program_row_count);
    } else if (next <= -3) {
      // Values of -3 and below call a subroutine whose first row is the negated number: -22 calls
      // row 22. Row 3 is therefore the lowest row that can be called.
      EXPECT_LT(-next, scan_program_row_count);
    } else {
      // The only negative value left is the return from a subroutine.
      EXPECT_EQ(next, kNextReturn);
    }
  }
}

// Predicates are picked out by numeric range, from SA_IF_KEYWORD_BELOW_TOP to
// SA_IF_KEYWORD_AT_BOTTOM. A new predicate numbered outside that range would escape the check that
// it keeps the stack.
TEST(ScanProgram, ActionsAreKnownAndPredicatesKeepTheStack) {
  // An action newly used in the table must be added here, or its rows fail. The plain 0 is for
  // rows such as 5 that only match and jump.
  const std::set<int> known{0,
                            SA_DELIVER,
                            SA_PULL,
                            SA_SUBKEYWORD,
                            SA_NEWLINE_PULL,
                            SA_NO_DELIVERY,
                            SA_NEWLINE,
                            SA_IF_KEYWORD_BELOW_TOP,
                            SA_IF_CLAUSE_START,
                            SA_IF_KEYWORD_AT_BOTTOM,
                            9002,
                            9003,
                            9004};
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    const ProductionRow& row = scan_program[r];
    EXPECT_TRUE(known.count(row.action)) << row.action;
    // A predicate may hold where the pattern does not; a replacement there
    // would remove entries that were never matched.
    if (row.action >= SA_IF_KEYWORD_BELOW_TOP && row.action <= SA_IF_KEYWORD_AT_BOTTOM) {
      EXPECT_EQ(row.replacement.count, -1);
    }
    // Error rows stand where any stack must end the request.
    if (row.action >= 9002) {
      // A single TK_ANY matches whatever entry is there, so a row such as 6 or 17 catches what the
      // rows before it let through.
      EXPECT_EQ(row.pattern.count, 1);
      EXPECT_EQ(row.pattern.codes[0], TK_ANY);
    }
  }
}

// The continuation subroutine is the only one, and it never delivers: a
// request can end inside it only by an error.
TEST(ScanProgram, OnlyTheContinuationSubroutineIsCalled) {
  for (int r = 0; r < scan_program_row_count; ++r) {
    SCOPED_TRACE(row_label(r));
    if (scan_program[r].next <= -3) {
      // The row number is written out here and in the loop below. Inserting or removing rows
      // before the subroutine means changing both.
      EXPECT_EQ(scan_program[r].next, -22);
    }
  }
  // These four rows are the body of the subroutine. Rows 22 and 25 leave it with -2.
  for (int r = 22; r <= 25; ++r) {
    SCOPED_TRACE(row_label(r));
    EXPECT_NE(scan_program[r].action, SA_DELIVER);
    EXPECT_NE(scan_program[r].action, SA_NO_DELIVERY);
  }
}

// Rows of each section, written out again from the grammar.
TEST(ScanProgram, SpotChecksOfEachSection) {
  // Pairs a row number with the complete row expected there.
  struct Expected {
    int row;
    ProductionRow value;
  };
  // Each entry gives the pattern, the replacement, the action and the next row. Codes run from the
  // bottom of the stack to the top, so row 30 matches a blank on top of any entry and keeps only
  // the entry below. Slots left out of the braces are initialized to zero.
  const Expected cases[] = {
      // entry rows
      {0, {{1, {TK_ANY}}, {-1, {}}, SA_PULL, 7}},
      {2, {{1, {TK_ANY}}, {-1, {}}, 0, 14}},
      {5, {{2, {TK_SYMBOL, TK_ANY}}, {-1, {}}, 0, 119}},
      {6, {{1, {TK_ANY}}, {-1, {}}, 9003, -1}},
      // dispatch
      {9, {{1, {TK_COMMENT}}, {0, {}}, SA_PULL, 7}},
      {12, {{2, {TK_EOL, TK_EOL}}, {1, {TK_EOL}}, SA_NEWLINE, 0}},
      {13, {{2, {TK_ANY, TK_ANY}}, {2, {TK_DISCARD, TK_ANY}}, SA_DELIVER, -1}},
      // three entries
      {15, {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}}, {-1, {}}, 0, 36}},
      {17, {{1, {TK_ANY}}, {-1, {}}, 9004, -1}},
      // commas and continuation
      {19, {{3, {TK_ANY, TK_COMMA, TK_ANY}}, {-1, {}}, 0, -22}},
      {21, {{3, {TK_ANY, TK_COMMA, TK_ANY}}, {3, {TK_DISCARD, TK_COMMA, TK_ANY}}, SA_DELIVER, -1}},
      {22, {{2, {TK_COMMA, TK_EOL}}, {1, {TK_CONTINUATION}}, SA_NEWLINE, -2}},
      {25, {{2, {TK_COMMA, TK_ANY}}, {-1, {}}, 0, -2}},
      // a symbol at the bottom
      {26, {{1, {TK_SYMBOL}}, {-1, {}}, SA_IF_CLAUSE_START, 38}},
      {30, {{2, {TK_ANY, TK_BLANK}}, {1, {TK_ANY}}, SA_PULL, 30}},
      {34, {{2, {TK_SYMBOL, TK_COMMENT}}, {2, {TK_SYMBOL, TK_COMMENT}}, SA_PULL, 36}},
      {37, {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}}, {2, {TK_SYMBOL, TK_ANY}}, SA_DELIVER, -1}},
      // a symbol at a clause start
      {44, {{1, {TK_ANY}}, {-1, {}}, SA_IF_KEYWORD_BELOW_TOP, 61}},
      {46, {{2, {TK_SYMBOL, TK_COMMA}}, {-1, {}}, SA_PULL, -22}},
      {47, {{2, {TK_SYMBOL, TK_CONTINUATION}}, {1, {TK_SYMBOL}}, SA_PULL, 39}},
      {51, {{3, {TK_SYMBOL, TK_BLANK, TK_COMMA}}, {2, {TK_SYMBOL, TK_COMMA}}, 0, 46}},
      {54, {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}}, {-1, {}}, SA_IF_KEYWORD_AT_BOTTOM, 64}},
      {64, {{3, {TK_SYMBOL, TK_BLANK, TK_ANY}}, {2, {TK_SYMBOL, TK_ANY}}, SA_DELIVER, -1}},
      // a string at the bottom
      {65, {{2, {TK_STRING, TK_LPAREN}}, {1, {TK_FUNCTION}}, SA_DELIVER, -1}},
      {69, {{3, {TK_STRING, TK_COMMENT, TK_STRING}}, {1, {TK_STRING}}, SA_PULL, 65}},
      // a blank after the left context
      {71, {{2, {TK_RPAREN, TK_BLANK}}, {-1, {}}, SA_PULL, 103}},
      {76, {{2, {TK_LPAREN, TK_BLANK}}, {1, {TK_LPAREN}}, SA_PULL, 7}},
      {81,
       {{3, {TK_ANY, TK_BLANK, TK_STRING}},
        {3, {TK_DISCARD, TK_BLANK, TK_STRING}},
        SA_DELIVER,
        -1}},
      {91, {{3, {TK_ANY, TK_BLANK, TK_COMMA}}, {2, {TK_ANY, TK_COMMA}}, SA_PULL, 19}},
      {95, {{3, {TK_INTEGER, TK_BLANK, TK_LPAREN}}, {2, {TK_BLANK, TK_LPAREN}}, SA_DELIVER, -1}},
      {102, {{3, {TK_ANY, TK_BLANK, TK_ANY}}, {3, {TK_DISCARD, TK_BLANK, TK_ANY}}, SA_DELIVER, -1}},
      // a blank after ")"
      {104, {{3, {TK_RPAREN, TK_BLANK, TK_SYMBOL}}, {2, {TK_BLANK, TK_SYMBOL}}, 0, 115}},
      {112, {{1, {TK_COMMA}}, {-1, {}}, SA_PULL, -22}},
      {114,
       {{4, {TK_RPAREN, TK_BLANK, TK_COMMA, TK_ANY}}, {2, {TK_COMMA, TK_ANY}}, SA_DELIVER, -1}},
      {118, {{2, {TK_BLANK, TK_SYMBOL}}, {-1, {}}, SA_DELIVER, -1}},
      // the assignment test
      {121, {{2, {TK_SYMBOL, TK_COMMENT}}, {-1, {}}, SA_PULL, 129}},
      {125, {{3, {TK_SYMBOL, TK_BLANK, TK_COMMA}}, {2, {TK_SYMBOL, TK_COMMA}}, SA_PULL, 133}},
      // Settled here: the comment is dropped so that the symbol below it,
      // delivered already, is not delivered again by the next request.
      {132, {{3, {TK_SYMBOL, TK_COMMENT, TK_ANY}}, {2, {TK_SYMBOL, TK_ANY}}, SA_NO_DELIVERY, -1}},
      {133, {{3, {TK_SYMBOL, TK_COMMA, TK_EOL}}, {1, {TK_SYMBOL}}, SA_NEWLINE_PULL, 119}},
      {136, {{3, {TK_SYMBOL, TK_COMMA, TK_ANY}}, {-1, {}}, SA_NO_DELIVERY, -1}},
  };
  for (const Expected& c : cases) {
    SCOPED_TRACE(row_label(c.row));
    const ProductionRow& row = scan_program[c.row];
    EXPECT_EQ(row.pattern.count, c.value.pattern.count);
    // All five slots are compared, not just those in use, so a stray code in the padding fails
    // here too.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(row.pattern.codes[i], c.value.pattern.codes[i]) << i;
    EXPECT_EQ(row.replacement.count, c.value.replacement.count);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(row.replacement.codes[i], c.value.replacement.codes[i]) << i;
    }
    EXPECT_EQ(row.action, c.value.action);
    EXPECT_EQ(row.next, c.value.next);
  }
}

}  // namespace
}  // namespace talpo
