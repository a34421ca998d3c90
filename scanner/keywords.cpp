// Keyword and sub-keyword recognition.
#include "scanner/keywords.h"

#include <cstring>

#include "engine/run.h"

namespace talpo {

const KeywordRow toknam[toknam_count] = {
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

// Copies at most 250 characters, folding only the letters of one case.
void fold_copy(char (&work_text)[kTextSize], const char* text, char from_first, char to_first) {
  int i = 0;
  for (; i < kMaxTextLength && text[i] != '\0'; ++i) {
    char c = text[i];
    work_text[i] = (c >= from_first && c <= from_first + 25)
                       ? static_cast<char>(c - from_first + to_first)
                       : c;
  }
  work_text[i] = '\0';
}

struct SubkeywordWord {
  const char* word;
  TokenCode code;
};

constexpr SubkeywordWord kLoopWords[] = {
    {"TO", SK_TO}, {"FOR", SK_FOR}, {"BY", SK_BY}, {"WHILE", SK_WHILE}, {"UNTIL", SK_UNTIL}};
constexpr SubkeywordWord kConditionWords[] = {{"THEN", SK_THEN}};
constexpr SubkeywordWord kParseValueWords[] = {{"WITH", SK_WITH}};

template <std::size_t N>
TokenCode find_word(const SubkeywordWord (&words)[N], const char* folded, TokenCode code) {
  for (const SubkeywordWord& word : words) {
    if (std::strcmp(folded, word.word) == 0) return word.code;
  }
  return code;
}

}  // namespace

TokenCode lookup_keyword(const char* text, char (&work_text)[kTextSize]) {
  fold_copy(work_text, text, 'A', 'a');
  for (const KeywordRow& row : toknam) {
    // The first letter settles most comparisons without a call.
    if (row.name[0] == work_text[0] && std::strcmp(work_text, row.name) == 0) return row.code;
  }
  return TK_SYMBOL;
}

bool is_keyword(Run& run, const char* text) {
  return lookup_keyword(text, run.scan.work_text) != TK_SYMBOL;
}

TokenCode convert_subkeyword(Run& run, TokenCode code, const char* text) {
  const ActionState& actions = run.actions;
  if (actions.expression_stack_top < 0) return code;
  char(&folded)[kTextSize] = run.scan.work_text;
  switch (actions.expression_stack[actions.expression_stack_top]) {
    case EXPR_LOOP:
      fold_copy(folded, text, 'a', 'A');
      return find_word(kLoopWords, folded, code);
    case EXPR_CONDITION:
      fold_copy(folded, text, 'a', 'A');
      return find_word(kConditionWords, folded, code);
    case EXPR_PARSE_VALUE:
      fold_copy(folded, text, 'a', 'A');
      return find_word(kParseValueWords, folded, code);
    case EXPR_PLAIN:
    default:
      return code;
  }
}

}  // namespace talpo
