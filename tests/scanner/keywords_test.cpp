// The keyword table, the keyword test and the sub-keyword conversion.
#include "scanner/keywords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <optional>
#include <string>

#include "check/run.h"
#include "dialects/dialect.h"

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
    EXPECT_EQ(lookup_keyword(c.text), c.code);
    Harness h;
    EXPECT_EQ(is_keyword(h.run, c.text), c.code != TK_SYMBOL);
  }
}

// The words that begin or divide a clause, from the one table: what the
// early checks read a clause's first word as, and what the front-ends see.
TEST(Keywords, ClauseWordsComeFromOneTable) {
  const struct {
    const char* text;
    TokenCode code;                // clause_word_code
    std::optional<WordRole> role;  // find_clause_word
    bool instruction_follows = false;
  } cases[] = {
      {"say", KW_SAY, WordRole::instruction},
      {"Else", KW_ELSE, WordRole::instruction, true},
      {"THEN", SK_THEN, WordRole::branch, true},
      {"when", SK_WHEN, WordRole::branch},
      {"otherWise", SK_OTHERWISE, WordRole::branch, true},
      {"to", TK_SYMBOL, WordRole::subkeyword},  // a loop's word: no clause begins with it
      {"expose", TK_SYMBOL, WordRole::subkeyword},
      {"value", TK_SYMBOL, std::nullopt},  // a name as often as a word
      {"thenx", TK_SYMBOL, std::nullopt},
      {"", TK_SYMBOL, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(clause_word_code(c.text), c.code);
    const ClauseWord* word = find_clause_word(c.text);
    ASSERT_EQ(word != nullptr, c.role.has_value());
    if (word == nullptr) continue;
    EXPECT_EQ(word->role, *c.role);
    EXPECT_EQ(word->instruction_follows, c.instruction_follows);
  }
  EXPECT_EQ(find_clause_word(std::string_view("do\0x", 4)), nullptr);
  // Every instruction keyword of the table is one the scanner knows.
  std::size_t instructions = 0;
  for (const ClauseWord& word : clause_words()) {
    if (word.role != WordRole::instruction) continue;
    ++instructions;
    EXPECT_NE(lookup_keyword(std::string(word.word).c_str()), TK_SYMBOL) << word.word;
  }
  EXPECT_EQ(instructions, static_cast<std::size_t>(toknam_count));
}

TEST(Keywords, OnlyTheOtherCaseOfALetterStandsInForIt) {
  // Every byte in place of each letter of every keyword: a fold that also
  // changed a neighbour of the alphabets or a byte above 127 would make a
  // keyword of a symbol that is none.
  for (const KeywordRow& row : toknam) {
    const std::string name = row.name;
    for (std::size_t at = 0; at < name.size(); ++at) {
      for (int byte = 1; byte < 256; ++byte) {
        std::string text = name;
        text[at] = static_cast<char>(byte);
        const bool same_letter = byte == name[at] || byte == name[at] - 'a' + 'A';
        SCOPED_TRACE(text);
        EXPECT_EQ(lookup_keyword(text.c_str()), same_letter ? row.code : TK_SYMBOL);
      }
    }
  }
}

TEST(Keywords, LongTextsAreNoKeywords) {
  const std::string full(kMaxTextLength, 'Q');
  const struct {
    std::string text;
    TokenCode code;
  } cases[] = {
      {full, TK_SYMBOL},
      {"say" + full.substr(3), TK_SYMBOL},  // a keyword, then up to 250 characters
      {"interprete", TK_SYMBOL},            // the longest keyword and one more
      {"interpret", KW_INTERPRET},          // beyond the eighth character
      {"interpre", TK_SYMBOL},              // its first eight alone
      {"PROCEDURE", KW_PROCEDURE},
      {"procedurx", TK_SYMBOL},          // differs in the ninth only
      {"procedurealongnam", TK_SYMBOL},  // 17 characters
      {"procedurealongna", TK_SYMBOL},   // 16
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(lookup_keyword(c.text.c_str()), c.code);
    Harness h;
    EXPECT_EQ(is_keyword(h.run, c.text.c_str()), c.code != TK_SYMBOL);
  }
}

TEST(Keywords, TheDialectsClauseWordsAreKeywordsToo) {
  const struct {
    const DialectTables* dialect;
    const char* text;
    bool keyword;
  } cases[] = {
      {&modern_dialect, "when", true},        {&modern_dialect, "WHEN", true},
      {&modern_dialect, "OtherWise", true},   {&modern_dialect, "otherwis", false},
      {&modern_dialect, "whenx", false},      {&modern_dialect, "then", false},
      {&modern_dialect, "say", true},         {&classic_dialect, "when", false},
      {&classic_dialect, "otherwise", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialect->name) + " " + c.text);
    Harness h;
    h.run.dialect = c.dialect;
    EXPECT_EQ(is_keyword(h.run, c.text), c.keyword);
  }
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
