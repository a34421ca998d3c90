// The action routines 2003 to 2042 and the state they keep.
#pragma once

#include <cstdint>

#include "core/action_codes.h"
#include "core/action_state.h"
#include "scanner/scan_run.h"

namespace talpo {

// The routines, by code; out of line but for 2031 and 2014 below.
void recode_keyword(ScanRun& run);                        // 2003
void complete_program(ScanRun& run);                      // 2004
void recode_top(ScanRun& run, int16_t action);            // 2005 and the word lists
void begin_call_arguments(ActionState& actions);          // 2008
void count_argument(ScanRun& run);                        // 2009
void push_context(ScanRun& run, ExpressionContext kind);  // 2013, 2018, 2028
void store_control_variable(ScanRun& run);                // 2015
void check_end_name(ScanRun& run);                        // 2016
void report_open_block(ScanRun& run);                     // 2017
void check_loop_name(ScanRun& run);                       // 2023
void enter_function_call(ScanRun& run);                   // 2035
void leave_function_call(ActionState& actions);           // 2036

// The messages of 2031 and 2014 (307, 308), and of a code without a
// routine (4001); each ends the run.
void report_expression_stack_full(ScanRun& run);
void report_no_open_expression(ScanRun& run);
void report_unknown_action(ScanRun& run, int16_t code);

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
// clang-format off
inline void run_action(ScanRun& run, int16_t code) {
  switch (code) {
    case AR_START_EXPRESSION: start_expression(run); return;
    case AR_END_EXPRESSION: end_expression(run); return;
    case AR_KEYWORD: recode_keyword(run); return;
    case AR_PROGRAM_COMPLETE: complete_program(run); return;
    case AR_TRACE_WORDS: case AR_ADDRESS_WORDS: case AR_CALL_WORDS:
    case AR_CALL_CONDITION_WORDS: case AR_NAME_WORDS: case AR_DO_WORDS:
    case AR_THEN_WORDS: case AR_ELSE_WORDS: case AR_SELECT_WORDS:
    case AR_BRANCH_WORDS: case AR_NUMERIC_WORDS: case AR_FORM_WORDS:
    case AR_PARSE_WORDS: case AR_SIGNAL_WORDS: case AR_SIGNAL_CONDITION_WORDS:
    case AR_PROCEDURE_WORDS: case AR_WHEN_BRANCH_WORDS: case AR_OTHERWISE_BRANCH_WORDS:
    case AR_WITH_WORDS: case AR_LOOP_START_WORDS: case AR_CONNECTION_WORDS:
      recode_top(run, code); return;
    case AR_CALL_ARGUMENTS: begin_call_arguments(run.actions); return;
    case AR_COUNT_ARGUMENT: count_argument(run); return;
    case AR_LOOP_CONTEXT: push_context(run, EXPR_LOOP); return;
    case AR_STORE_CONTROL_VARIABLE: store_control_variable(run); return;
    case AR_CHECK_END_NAME: check_end_name(run); return;
    case AR_OPEN_BLOCK_AT_END: report_open_block(run); return;
    case AR_CONDITION_CONTEXT: push_context(run, EXPR_CONDITION); return;
    case AR_CHECK_LOOP_NAME: check_loop_name(run); return;
    case AR_PARSE_VALUE_CONTEXT: push_context(run, EXPR_PARSE_VALUE); return;
    case AR_ENTER_FUNCTION: enter_function_call(run); return;
    case AR_LEAVE_FUNCTION: leave_function_call(run.actions); return;
    default: report_unknown_action(run, code); return;
  }
}
// clang-format on

}  // namespace talpo
