// The keyword table, the keyword test and the sub-keyword conversion.
#include "scanner/keywords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "check/run.h"

namespace talpo {
namespace {

struct Harness {
  BufferConsole console;
  RecordingSpeaker speaker;
  Run run{console, speaker};

  void open_contexts(std::initializer_list<ExpressionContext> contexts) {
    int16_t top = -1;
    for (ExpressionContext context : contexts) run.actions.expression_stack[++top] = context;
    run.actions.expression_stack_top = top;
  }
};

TEST(Keywords, TableHoldsTheInstructionKeywordsInOrder) {
  const struct {
    TokenCode code;
    const char* name;
  } expected[] = {
      {KW_ADDRESS, "address"},
      {KW_ARG, "arg"},
      {KW_CALL, "call"},
      {KW_DO, "do"},
      {KW_DROP, "drop"},
      {KW_ELSE, "else"},
      {KW_END, "end"},
      {KW_EXIT, "exit"},
      {KW_IF, "if"},
      {KW_INTERPRET, "interpret"},
      {KW_ITERATE, "iterate"},
      {KW_LEAVE, "leave"},
      {KW_NOP, "nop"},
      {KW_NUMERIC, "numeric"},
      {KW_OPTIONS, "options"},
      {KW_PARSE, "parse"},
      {KW_PROCEDURE, "procedure"},
      {KW_PULL, "pull"},
      {KW_PUSH, "push"},
      {KW_QUEUE, "queue"},
      {KW_RETURN, "return"},
      {KW_SAY, "say"},
      {KW_SELECT, "select"},
      {KW_SIGNAL, "signal"},
      {KW_TRACE, "trace"},
  };
  static_assert(std::size(expected) == toknam_count);
  for (int i = 0; i < toknam_count; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(toknam[i].code, expected[i].code);
    EXPECT_STREQ(toknam[i].name, expected[i].name);
    // The name field is NUL-padded to its end.
    for (std::size_t at = std::strlen(toknam[i].name); at < sizeof toknam[i].name; ++at) {
      EXPECT_EQ(toknam[i].name[at], '\0');
    }
  }
}

TEST(Keywords, LookupFoldsOnlyCapitalsAndComparesWholeTexts) {
  const struct {
    const char* text;
    TokenCode code;
  } cases[] = {
      {"say", KW_SAY},
      {"SAY", KW_SAY},
      {"sAy", KW_SAY},
      {"Interpret", KW_INTERPRET},
      {"PROCEDURE", KW_PROCEDURE},
      {"trace", KW_TRACE},
      {"address", KW_ADDRESS},
      {"else", KW_ELSE},
      {"say.", TK_SYMBOL},        // a period makes another symbol
      {"says", TK_SYMBOL},        // a keyword at the front is not enough
      {"sa", TK_SYMBOL},          // nor a keyword's beginning
      {"interprets", TK_SYMBOL},  // longer than any name
      {"do1", TK_SYMBOL},
      {"\tsay", TK_SYMBOL},  // a tab is no letter (the scanner takes it as a blank)
      {"s\xC1y", TK_SYMBOL},
      {"", TK_SYMBOL},
      {"then", TK_SYMBOL},  // sub-keywords are not instruction keywords
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char work[kTextSize];
    EXPECT_EQ(lookup_keyword(c.text, work), c.code);
    Harness h;
    EXPECT_EQ(is_keyword(h.run, c.text), c.code != TK_SYMBOL);
  }
}

TEST(Keywords, FoldingChangesNothingButTheLettersAToZ) {
  const struct {
    const char* text;
    const char* folded;
  } cases[] = {
      {"ABCXYZ", "abcxyz"},         {"@[`{", "@[`{"},  // the neighbours of both alphabets
      {"A.B!C?D_E9", "a.b!c?d_e9"}, {"\xC4\xD6x", "\xC4\xD6x"}, {"abc", "abc"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    char work[kTextSize];
    (void)lookup_keyword(c.text, work);
    EXPECT_STREQ(work, c.folded);
  }
}

TEST(Keywords, TextOfFullLengthIsFoldedWhole) {
  std::string text(kMaxTextLength, 'Q');
  char work[kTextSize];
  std::memset(work, 'x', sizeof work);
  EXPECT_EQ(lookup_keyword(text.c_str(), work), TK_SYMBOL);
  EXPECT_EQ(std::string(work), std::string(kMaxTextLength, 'q'));
}

// kNone: no expression open.
constexpr int kNone = -1;

TEST(Keywords, SubkeywordsDependOnTheInnermostContext) {
  const struct {
    int context;
    const char* text;
    TokenCode expected;
  } cases[] = {
      {EXPR_LOOP, "TO", SK_TO},
      {EXPR_LOOP, "to", SK_TO},
      {EXPR_LOOP, "For", SK_FOR},
      {EXPR_LOOP, "by", SK_BY},
      {EXPR_LOOP, "wHile", SK_WHILE},
      {EXPR_LOOP, "until", SK_UNTIL},
      {EXPR_LOOP, "then", TK_SYMBOL},
      {EXPR_LOOP, "with", TK_SYMBOL},
      {EXPR_LOOP, "tox", TK_SYMBOL},
      {EXPR_LOOP, "t", TK_SYMBOL},
      {EXPR_LOOP, "to.", TK_SYMBOL},
      {EXPR_CONDITION, "then", SK_THEN},
      {EXPR_CONDITION, "Then", SK_THEN},
      {EXPR_CONDITION, "to", TK_SYMBOL},
      {EXPR_CONDITION, "thenx", TK_SYMBOL},
      {EXPR_PARSE_VALUE, "WITH", SK_WITH},
      {EXPR_PARSE_VALUE, "then", TK_SYMBOL},
      {EXPR_PLAIN, "then", TK_SYMBOL},
      {EXPR_PLAIN, "to", TK_SYMBOL},
      {EXPR_PLAIN, "with", TK_SYMBOL},
      {kNone, "then", TK_SYMBOL},
      {kNone, "to", TK_SYMBOL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " in context " + std::to_string(c.context));
    Harness h;
    if (c.context != kNone) h.open_contexts({static_cast<ExpressionContext>(c.context)});
    EXPECT_EQ(convert_subkeyword(h.run, TK_SYMBOL, c.text), c.expected);
  }
}

TEST(Keywords, OnlyTheTopContextCounts) {
  Harness h;
  h.open_contexts({EXPR_CONDITION, EXPR_PLAIN});
  EXPECT_EQ(convert_subkeyword(h.run, TK_SYMBOL, "then"), TK_SYMBOL);
  h.open_contexts({EXPR_PLAIN, EXPR_CONDITION});
  EXPECT_EQ(convert_subkeyword(h.run, TK_SYMBOL, "then"), SK_THEN);
  h.open_contexts({EXPR_CONDITION, EXPR_LOOP});
  EXPECT_EQ(convert_subkeyword(h.run, TK_SYMBOL, "then"), TK_SYMBOL);
  EXPECT_EQ(convert_subkeyword(h.run, TK_SYMBOL, "until"), SK_UNTIL);
}

TEST(Keywords, AWordThatEndsNothingKeepsItsCode) {
  Harness h;
  h.open_contexts({EXPR_LOOP});
  EXPECT_EQ(convert_subkeyword(h.run, TK_STRING, "x"), TK_STRING);
}

}  // namespace
}  // namespace talpo
