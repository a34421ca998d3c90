// The clause boundary test both machines run after each token request.
#pragma once

#include "check/recovery.h"
#include "check/run.h"

namespace talpo {

// Called by both machines after every token delivered at the request of
// `row`: a token that follows a clause's end, or one asked for as a
// clause's start, begins a clause.  A check that stops at its first error
// pays one test.
inline void note_token_request(Run& run, int16_t row) {
  Recovery& recovery = run.recovery;
  if (!recovery.enabled) return;
  const StatementMachine& machine = run.statement;
  const SyntaxStack& stack = machine.syntax_stack;
  const bool begins_clause = recovery.after_clause_end || machine.clause_start != 0;
  recovery.after_clause_end = stack.codes[stack.top] == TK_EOL;
  if (begins_clause) {
    // The clause before was read to its end: unless it was the NOP put in
    // for a failed one, findings count again.
    if (recovery.filler_clause) {
      end_filler_clause(run);
    } else {
      recovery.suppressing = false;
    }
    take_clause_snapshot(run, row, machine.clause_start != 0);
  }
}

}  // namespace talpo
