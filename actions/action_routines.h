// The action routines 2003 to 2038 and the state they keep.
#pragma once

#include <cstdint>

#include "engine/production.h"

namespace talpo {

struct Run;

// The kind of an open expression; decides which words end it.
enum ExpressionContext : int16_t {
  EXPR_PLAIN = 0,
  EXPR_LOOP = 1,
  EXPR_CONDITION = 2,
  EXPR_PARSE_VALUE = 3,
};

struct ActionState {
  char work_text[kTextSize] = {};      // folded copy of the top entry's text
  ExpressionContext expression_stack[20] = {};
  int16_t expression_stack_top = -1;
  int16_t context_pending = 0;         // a context was pushed for the next expression
  int16_t call_depth = 0;
  int16_t argument_counts[30] = {};
};

void run_action(Run& run, int16_t code);

}  // namespace talpo
