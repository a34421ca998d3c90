// Keyword and sub-keyword recognition.
#include "scanner/keywords.h"

#include <cstring>

#include "core/text_folding.h"
#include "scanner/scan_run.h"

namespace talpo {

constexpr KeywordRow toknam[toknam_count] = {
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

namespace {

constexpr WordCode kLoopWords[] = {
    {"TO", SK_TO}, {"FOR", SK_FOR}, {"BY", SK_BY}, {"WHILE", SK_WHILE}, {"UNTIL", SK_UNTIL}};
constexpr WordCode kConditionWords[] = {{"THEN", SK_THEN}};
constexpr WordCode kParseValueWords[] = {{"WITH", SK_WITH}};

TokenCode code_of(std::span<const WordCode> words, char (&folded)[kTextSize], const char* text,
                  TokenCode code) {
  fold_copy(folded, text, LetterCase::upper);
  const WordCode* word = find_word(words, folded);
  return word != nullptr ? word->code : code;
}

// The rows that begin with each letter, derived from toknam: its rows are
// in alphabetical order, so those of one letter stand together.
struct KeywordIndex {
  int8_t first[26];  // the first row of the letter
  int8_t end[26];    // one past its last row; equal to `first` when none
};

constexpr KeywordIndex make_keyword_index() {
  KeywordIndex index{};
  for (int row = toknam_count - 1; row >= 0; --row) {
    const int letter = toknam[row].name[0] - 'a';
    if (index.end[letter] == 0) index.end[letter] = static_cast<int8_t>(row + 1);
    index.first[letter] = static_cast<int8_t>(row);
  }
  return index;
}

constexpr bool rows_grouped_by_letter() {
  for (int row = 1; row < toknam_count; ++row) {
    if (toknam[row].name[0] < toknam[row - 1].name[0]) return false;
  }
  return true;
}
static_assert(rows_grouped_by_letter(), "the keyword index needs toknam in alphabetical order");

constexpr KeywordIndex kKeywordIndex = make_keyword_index();
constexpr int kLongestKeyword = sizeof toknam[0].name - 1;

}  // namespace

TokenCode lookup_keyword(const char* text, char (&work_text)[kTextSize]) {
  const int length = fold_copy(work_text, text, LetterCase::lower);
  const int letter = work_text[0] - 'a';
  if (length > kLongestKeyword || letter < 0 || letter >= 26) return TK_SYMBOL;
  // The names are padded with NULs, so the terminator is compared too.
  const auto compared = static_cast<std::size_t>(length) + 1;
  for (int row = kKeywordIndex.first[letter]; row < kKeywordIndex.end[letter]; ++row) {
    if (std::memcmp(work_text, toknam[row].name, compared) == 0) return toknam[row].code;
  }
  return TK_SYMBOL;
}

bool is_keyword(ScanRun& run, const char* text) {
  if (lookup_keyword(text, run.scan.work_text) != TK_SYMBOL) return true;
  // work_text holds the folded text now.
  const DialectTables& dialect = *run.dialect;
  for (int w = 0; w < dialect.clause_word_count; ++w) {
    if (std::strcmp(dialect.clause_words[w], run.scan.work_text) == 0) return true;
  }
  return false;
}

TokenCode convert_subkeyword(ScanRun& run, TokenCode code, const char* text) {
  const ActionState& actions = run.actions;
  if (actions.expression_stack_top < 0) return code;
  char(&folded)[kTextSize] = run.scan.work_text;
  switch (actions.expression_stack[actions.expression_stack_top]) {
    case EXPR_LOOP:
      return code_of(kLoopWords, folded, text, code);
    case EXPR_CONDITION:
      return code_of(kConditionWords, folded, text, code);
    case EXPR_PARSE_VALUE:
      return code_of(kParseValueWords, folded, text, code);
    case EXPR_PLAIN:
    default:
      return code;
  }
}

}  // namespace talpo
