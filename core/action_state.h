// The action routines' state: the open expressions, whose kind the scan
// layer reads to tell sub-keywords from names, and the argument counts.
#pragma once

#include <cstdint>

#include "core/production.h"

namespace talpo {

// The kind of an open expression; decides which words end it.
enum ExpressionContext : int16_t {
  EXPR_PLAIN = 0,
  EXPR_LOOP = 1,
  EXPR_CONDITION = 2,
  EXPR_PARSE_VALUE = 3,
};

constexpr int16_t expression_stack_size = 20;  // open expressions at once
constexpr int16_t call_depth_limit = 29;       // nested function calls at once

struct ActionState {
  ExpressionContext expression_stack[expression_stack_size] = {};
  int16_t expression_stack_top = -1;
  int16_t context_pending = 0;  // a context was pushed for the next expression
  int16_t call_depth = 0;       // 0 for a CALL's own arguments, 1 to 29 in functions
  int16_t argument_counts[call_depth_limit + 1] = {};  // commas counted at each depth
};

}  // namespace talpo
