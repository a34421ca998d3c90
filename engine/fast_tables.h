// Where the fast engine finds the programs it runs and their row indexes:
// in one place, so that a run which reads other tables is redirected here.
#pragma once

#include <cstdint>

#include "engine/production.h"
#include "engine/run.h"

namespace talpo {

struct FastTables {
  const ProductionRow* statement_program;
  int16_t statement_row_count;
  const RowIndexLine* statement_index;
  const ProductionRow* scan_program;
  int16_t scan_row_count;
  const RowIndexLine* scan_index;
};

inline FastTables fast_tables(const Run& run) {
  const DialectTables& tables = *run.dialect;
  return {tables.statement_program, tables.statement_row_count, tables.statement_index,
          tables.scan_program,      tables.scan_row_count,      tables.scan_index};
}

}  // namespace talpo
