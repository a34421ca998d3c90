// The row indexes skip only rows that cannot match: between a row and the
// candidate the index names, no row's last pattern code could match the top.
#include <gtest/gtest.h>

#include "grammar/scan_program.h"
#include "grammar/statement_program.h"

namespace talpo {
namespace {

bool could_match(const ProductionRow& row, int code, bool predicates_decide) {
  const TokenCode last = row.pattern.codes[row.pattern.count - 1];
  if (predicates_decide && row.action >= SA_IF_KEYWORD_BELOW_TOP &&
      row.action <= SA_IF_KEYWORD_AT_BOTTOM) {
    return true;
  }
  return last == TK_ANY || last == code;
}

void expect_index_exact(const ProductionRow* rows, int count, const RowIndexLine* index,
                        bool predicates_decide) {
  for (int r = 0; r <= count; ++r) {
    for (int code = TK_BOTTOM; code <= TK_CONTINUATION; ++code) {
      int expected = r;
      while (expected < count && !could_match(rows[expected], code, predicates_decide)) {
        ++expected;
      }
      ASSERT_EQ(index[r][code - TK_BOTTOM], expected) << "row " << r << " code " << code;
    }
  }
}

TEST(RowIndex, StatementProgramIndexSkipsOnlyRowsThatCannotMatch) {
  expect_index_exact(statement_program, statement_program_row_count, statement_program_index,
                     false);
}

TEST(RowIndex, ScanProgramIndexKeepsPredicateRows) {
  expect_index_exact(scan_program, scan_program_row_count, scan_program_index, true);
}

}  // namespace
}  // namespace talpo
