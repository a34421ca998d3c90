// The statement program: the production rows of the REXX grammar.
#pragma once

#include "core/production.h"

namespace talpo {

constexpr int statement_program_row_count = 512;
extern const ProductionRow* const statement_program;
// The first row worth examining, by row and top code (see index_rows).
extern const RowIndexLine* const statement_program_index;

// Every statement row is decided by its pattern (for index_rows).
constexpr bool never_tried_regardless(int16_t) {
  return false;
}

}  // namespace talpo
