// The statement program's pointers, row index and compile-time checks; the rows
// are in grammar/statement_program_rows.h, where other programs derive from them.
#include "grammar/statement_program_rows.h"

namespace talpo {

const ProductionRow* const statement_program = statement_program_rows;

constexpr RowIndex<statement_program_row_count> statement_program_index_table =
    index_rows(statement_program_rows, never_tried_regardless);
const RowIndexLine* const statement_program_index = statement_program_index_table.first_candidate;

static_assert(program_targets_valid(statement_program_rows),
              "statement program jumps outside itself");

static_assert(counts_in_range(statement_program_rows),
              "statement program row with a count out of range");

}  // namespace talpo
