// The statement machine: runs the statement program over the syntax stack,
// asking the scan layer for one token at a time.
#pragma once

#include <cstdint>

#include "core/action_codes.h"
#include "core/production.h"
#include "core/statement_state.h"

namespace talpo {

struct Run;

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
