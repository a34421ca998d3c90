// The scan machine: runs the scan program over the scan stack and delivers
// one syntactic token per request onto the syntax stack.
#pragma once

#include <cstdint>

#include "core/scan_state.h"

namespace talpo {

struct ScanRun;

constexpr int16_t kAssignmentTestRow = 5;  // where a mode-2 request starts
constexpr int16_t kLastEntryRow = 4;       // mode-1 requests start at row Gsynk, up to this
constexpr int16_t kTooDeepRow = 3;         // the first row that reports a stack left too deep

// Where a mode-1 request starts: rows 0 to 2 take the look-ahead left by the
// previous request; a deeper stack is reported by rows 3 and 4, also when it
// is deeper still.
constexpr int16_t first_scan_row(int16_t gsynk) {
  return gsynk <= kLastEntryRow ? gsynk : kTooDeepRow;
}

// Where a token request starts: mode 1 by the scan stack's depth, mode 2
// (the assignment test) at its own row.
constexpr int16_t request_start_row(int16_t mode, int16_t gsynk) {
  return mode == 2 ? kAssignmentTestRow : first_scan_row(gsynk);
}

// Mode 0 opens the source, 1 delivers the next token, 2 is the assignment
// test after DO; 0 to go on, 1 to stop.
[[nodiscard]] int16_t scan_token(ScanRun& run, int16_t mode);

// One request over `program` from `start_row`: the progress display, then
// the rows until one ends the request.  scan_token runs the scan program
// through it; tests run small programs of their own.
// `index` (from index_rows, or nullptr) lets it pass over rows that cannot match.
[[nodiscard]] int16_t run_scan_request(ScanRun& run, const ProductionRow* program,
                                       int16_t row_count, int16_t start_row,
                                       const RowIndexLine* index = nullptr);

}  // namespace talpo
