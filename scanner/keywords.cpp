// Keyword and sub-keyword recognition.
#include "scanner/keywords.h"

#include <cstring>

#include "engine/run.h"
#include "engine/text_folding.h"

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

}  // namespace

TokenCode lookup_keyword(const char* text, char (&work_text)[kTextSize]) {
  fold_copy(work_text, text, LetterCase::lower);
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
