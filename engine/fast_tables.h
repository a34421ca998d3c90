// Where the fast engine finds the programs it runs and their row indexes:
// in one place, so that a run which reads other tables is redirected here.
#pragma once

#include <cstdint>

#include "engine/production.h"
#include "engine/run.h"
#include "grammar/scan_program.h"
#include "grammar/statement_program.h"

namespace talpo {

struct FastTables {
  const ProductionRow* statement_program;
  int16_t statement_row_count;
  const RowIndexLine* statement_index;
  const ProductionRow* scan_program;
  int16_t scan_row_count;
  const RowIndexLine* scan_index;
};

inline FastTables fast_tables(const Run&) {
  return {
      statement_program, static_cast<int16_t>(statement_program_row_count), statement_program_index,
      scan_program,      static_cast<int16_t>(scan_program_row_count),      scan_program_index};
}

}  // namespace talpo
