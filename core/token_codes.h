// Token codes: one number for every lexeme, syntactic token, keyword,
// sub-keyword and nonterminal.  The list itself lives in token_codes.def.
#pragma once

#include <cstdint>

namespace talpo {

// Unscoped so that the production tables read like the grammar they encode.
enum TokenCode : int16_t {
#define TOKEN(name, number) name = number,
#include "core/token_codes.def"
#undef TOKEN
};

static_assert(TK_BOTTOM == 1000 && TK_CONTINUATION == 1114, "token code range");

// The code's name ("TK_SYMBOL"), or nullptr for a number without a code.
const char* token_name(int code);

}  // namespace talpo
