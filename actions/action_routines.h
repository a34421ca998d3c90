// The action routines 2003 to 2040 and the state they keep.
#pragma once

#include <cstdint>

#include "core/action_codes.h"
#include "core/action_state.h"
#include "scanner/scan_run.h"

namespace talpo {

// Every routine but the two below, out of line.
void run_other_action(ScanRun& run, int16_t code);

// The messages of the two routines below (307, 308), which end the run.
void report_expression_stack_full(ScanRun& run);
void report_no_open_expression(ScanRun& run);

// 2031: every expression holds one context while it is read.  The limit
// is tested first, even when a context is pending.
inline void start_expression(ScanRun& run) {
  ActionState& actions = run.actions;
  if (actions.expression_stack_top >= expression_stack_size - 1) {
    report_expression_stack_full(run);
    return;
  }
  if (actions.context_pending) {
    actions.context_pending = 0;
    return;
  }
  actions.expression_stack[++actions.expression_stack_top] = EXPR_PLAIN;
}

// 2014: the expression's own context, or the one pushed for it, is closed.
inline void end_expression(ScanRun& run) {
  ActionState& actions = run.actions;
  if (actions.expression_stack_top < 0) {
    report_no_open_expression(run);
    return;
  }
  --actions.expression_stack_top;
}

// Runs routine `code` on the syntax stack.  A routine that ends the run
// clears `running`; a code without a routine is reported as 4001.  Inline,
// so that a compiled row, whose code is a constant, calls its routine
// straight away.
inline void run_action(ScanRun& run, int16_t code) {
  switch (code) {
    case AR_START_EXPRESSION:
      start_expression(run);
      return;
    case AR_END_EXPRESSION:
      end_expression(run);
      return;
    default:
      run_other_action(run, code);
      return;
  }
}

}  // namespace talpo
