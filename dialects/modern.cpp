// The modern dialect: the REXX that current interpreters accept.  Its
// programs are the classic ones, copied at compile time, plus the rows
// below; each added or changed row names the construct it serves.  Added
// rows come after the last classic row, so that classic row numbers keep
// their meaning here.
#include "dialects/dialect.h"
#include "grammar/scan_program_rows.h"
#include "grammar/statement_program_rows.h"

namespace talpo {

namespace {

// Characters: "@", "#" and "$" are valid and stand wherever letters may.
constexpr CharacterSet with_name_characters(CharacterSet set) {
  for (int ch : {'@', '#', '$'}) set.has[ch] = true;
  return set;
}

template <int N>
struct Program {
  ProductionRow rows[N];
};

template <int Base, int N>
constexpr Program<N> copy_of(const ProductionRow (&base)[Base]) {
  Program<N> program{};
  for (int r = 0; r < Base; ++r) program.rows[r] = base[r];
  return program;
}

// The scan program.
constexpr int kModernScanRows = scan_program_row_count + 0;

constexpr Program<kModernScanRows> modern_scan_program() {
  Program<kModernScanRows> p = copy_of<scan_program_row_count, kModernScanRows>(scan_program_rows);
  return p;
}

// The statement program.
constexpr int kModernStatementRows = statement_program_row_count + 0;

constexpr Program<kModernStatementRows> modern_statement_program() {
  Program<kModernStatementRows> p =
      copy_of<statement_program_row_count, kModernStatementRows>(statement_program_rows);
  return p;
}

constexpr Program<kModernScanRows> kScan = modern_scan_program();
constexpr Program<kModernStatementRows> kStatement = modern_statement_program();
constexpr RowIndex<kModernScanRows> kScanIndex = index_rows(kScan.rows, decided_by_predicate);
constexpr RowIndex<kModernStatementRows> kStatementIndex =
    index_rows(kStatement.rows, never_tried_regardless);

static_assert(kModernScanRows <= kMaxScanRows, "the row-hit counter is too short");
static_assert(program_targets_valid(kScan.rows), "modern scan program jumps outside itself");
static_assert(counts_in_range(kScan.rows), "modern scan program row with a count out of range");
static_assert(predicate_rows_keep_the_stack(kScan.rows),
              "modern scan program predicate row with a replacement");
static_assert(program_targets_valid(kStatement.rows),
              "modern statement program jumps outside itself");
static_assert(counts_in_range(kStatement.rows),
              "modern statement program row with a count out of range");

}  // namespace

constinit const DialectTables modern_dialect = {
    .name = "modern",
    .valid = with_name_characters(classic_valid_characters()),
    .symbol_continues = with_name_characters(classic_symbol_characters()),
    .first_line_comment = false,  // a program need not begin with a comment
    .line_comments = true,        // "--" to the line end
    .constant_symbols = true,     // 1.2.3, 0..65, ..
    .cut_long_texts = true,       // no 250-character limit on literals and names
    .argument_comma_limit =
        30000,  // no limit that a real program reaches; the count stays in range
    .scan_program = kScan.rows,
    .scan_row_count = kModernScanRows,
    .scan_index = kScanIndex.first_candidate,
    .statement_program = kStatement.rows,
    .statement_row_count = kModernStatementRows,
    .statement_index = kStatementIndex.first_candidate,
};

}  // namespace talpo
