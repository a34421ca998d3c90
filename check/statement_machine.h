// The statement machine: runs the statement program over the syntax stack,
// asking the scan layer for one token at a time.
#pragma once

#include <cstdint>

#include "core/action_codes.h"
#include "core/production.h"

namespace talpo {

struct Run;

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
  int16_t running = 1;       // cleared when the run ends normally
  int16_t clause_start = 0;  // TRUE when the requested token begins a clause
  TokenPlace clause_place;   // of the latest token that began a clause
};

// The operations the machine calls: the scan layer and the action routines.
// Tests put fakes here.
struct MachineHooks {
  void* context = nullptr;
  int16_t (*scan_token)(void* context, Run& run, int16_t mode) = nullptr;
  void (*run_action)(void* context, Run& run, int16_t code) = nullptr;
};

// The real scan layer and action routines.
MachineHooks real_machine_hooks();

// Texts of 250 blanks, TK_BOTTOM alone on the stack, row 0, running.
void prepare_statement_machine(Run& run);

// Row 0, running, no subroutine called, nothing queued; the syntax stack
// as it is.
void restart_statement_machine(StatementMachine& machine);

// Runs `program` (of `row_count` rows) from the prepared state; 0 when the
// run ended because `running` was cleared, 1 when a check stopped it.
// `index` (from index_rows, or nullptr) lets it pass over rows that cannot
// match.
[[nodiscard]] int run_statement_machine(Run& run, const ProductionRow* program, int row_count,
                                        const MachineHooks& hooks,
                                        const RowIndexLine* index = nullptr);

// The statement program with the real hooks.
[[nodiscard]] int run_statement_machine(Run& run);

}  // namespace talpo
