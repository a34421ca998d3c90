// The statement machine's state: the syntax stack, onto which the scan
// layer delivers tokens and on which the action routines and the statement
// program work, and the program's rows and queues.
#pragma once

#include <cstdint>

#include "core/production.h"
#include "core/token_codes.h"
#include "core/token_place.h"

namespace talpo {

constexpr int16_t syntax_stack_limit = 50;      // no token request at this top index
constexpr int16_t subroutine_stack_limit = 99;  // no call at this top index

// The syntax stack: entry 0 holds TK_BOTTOM, one slot more than the limit.
using SyntaxStack = EntryStack<syntax_stack_limit + 1>;

struct StatementMachine {
  SyntaxStack syntax_stack;        // entry 0 holds TK_BOTTOM for the whole run
  RowStack<100> subroutine_stack;  // rows that called a subroutine
  EntryQueue wildcard_queue;       // entries matched by TK_ANY
  EntryQueue symbol_queue;         // entries matched by TK_SYMBOL
  int16_t current_row = 0;
  int16_t running = 1;             // cleared when the run ends normally
  int16_t clause_start = 0;        // TRUE when the requested token begins a clause
  TokenPlace clause_place;         // of the latest token that began a clause
  TokenCode clause_word = TK_ANY;  // that token's code, or the instruction keyword it was read as
};

}  // namespace talpo
