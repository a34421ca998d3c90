// The scan program's pointers, row index and compile-time checks; the rows
// are in grammar/scan_program_rows.h, where other programs derive from them.
#include "grammar/scan_program_rows.h"

namespace talpo {

const ProductionRow* const scan_program = scan_program_rows;

constexpr RowIndex<scan_program_row_count> scan_program_index_table =
    index_rows(scan_program_rows, decided_by_predicate);
const RowIndexLine* const scan_program_index = scan_program_index_table.first_candidate;

static_assert(program_targets_valid(scan_program_rows), "scan program jumps outside itself");

static_assert(counts_in_range(scan_program_rows), "scan program row with a count out of range");
static_assert(predicate_rows_keep_the_stack(scan_program_rows),
              "scan program predicate row with a replacement");

}  // namespace talpo
