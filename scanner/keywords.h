// The instruction keywords (`toknam`), the keyword test, and the
// sub-keyword conversion by the innermost expression's context.
#pragma once

#include <talpo/words.h>

#include <array>
#include <cstdint>

#include "core/action_state.h"
#include "core/text_folding.h"
#include "core/token_codes.h"

namespace talpo {

struct ScanRun;

struct KeywordRow {
  TokenCode code;
  char name[10];  // lower case, NUL-padded
};

// The rows of scanner/clause_words.def that are instruction keywords.
constexpr int toknam_count = 25;
extern const std::array<KeywordRow, toknam_count> toknam;

// The KW_ code of `text` when it spells an instruction keyword (only the
// letters A-Z and a-z fold, exact whole-text comparison), else TK_SYMBOL.
TokenCode lookup_keyword(const char* text);

// The code of `text` when it begins or divides a clause as an instruction
// keyword (KW_) or a branch's word (SK_THEN, SK_WHEN, SK_OTHERWISE), else
// TK_SYMBOL.
TokenCode clause_word_code(const char* text);

// The same for a text's key: one slot of a perfect hash compared.
TokenCode keyword_code(const FoldedKey& key);

// The keyword test of the scan layer.
bool is_keyword(ScanRun& run, const char* text);

// The sub-keyword code of `text` under the innermost open expression, or
// `code` unchanged.
TokenCode convert_subkeyword(ScanRun& run, TokenCode code, const char* text);

// False when convert_subkeyword can only leave the code as it is: no
// expression is open, or the innermost is a plain one, as most are.
inline bool may_have_subkeywords(const ActionState& actions) {
  return actions.expression_stack_top >= 0 &&
         actions.expression_stack[actions.expression_stack_top] != EXPR_PLAIN;
}

}  // namespace talpo
