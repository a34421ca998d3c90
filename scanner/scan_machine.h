// The scan machine: runs the scan program over the scan stack and delivers
// one syntactic token per request onto the syntax stack.
#pragma once

#include <cstdint>

#include "dialects/dialect.h"
#include "core/production.h"
#include "grammar/scan_program.h"

namespace talpo {

struct Run;
class Console;

constexpr int16_t scan_stack_limit = 10;           // a pull that reaches this top index overflows
constexpr int16_t scan_subroutine_limit = 5;       // no call at this top index
constexpr int16_t scan_trace_rows = kMaxScanRows;  // rows the row-hit counter counts

// Where the machine gets its lexemes: the lexeme scanner unless a test puts
// a scripted source here.  The callee pushes one lexeme onto the scan stack.
struct LexemeSource {
  void* context = nullptr;
  int16_t (*get_lexeme)(void* context, Run& run, int16_t mode) = nullptr;  // nullptr: get_lexeme
};

// The scan stack: one slot more than the limit, for the overflowing push.
using ScanStack = EntryStack<scan_stack_limit + 1>;

struct ScanMachine {
  ScanStack scan_stack;            // its top index is Gsynk; room for the overflowing push
  EntryQueue wildcard_queue;       // entries matched by TK_ANY
  EntryQueue symbol_queue;         // entries matched by TK_SYMBOL
  RowStack<6> subroutine_stack;    // rows that called the continuation subroutine
  int16_t scan_row = 0;            // current row of the request
  int16_t scan_running = 0;        // cleared when the request ends
  int16_t scan_error = 0;          // an error action has been reported
  int16_t progress_pending = 0;    // show line_number at the next request
  int64_t line_number = 0;         // source line shown as progress; 2^31 lines fit
  char work_text[kTextSize] = {};  // folded copy for the keyword tests
  LexemeSource lexeme_source;      // tests only; empty in a real run
  // Developer aids, counted and printed in debug builds only; present in
  // every build so that the run's layout does not depend on NDEBUG.
  uint32_t row_hits[scan_trace_rows] = {};  // matched rows, for judging test coverage
  Console* trace = nullptr;                 // when set, every matched row is printed here

  int16_t& Gsynk() { return scan_stack.top; }
};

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
[[nodiscard]] int16_t scan_token(Run& run, int16_t mode);

// One request over `program` from `start_row`: the progress display, then
// the rows until one ends the request.  scan_token runs the scan program
// through it; tests run small programs of their own.
// `index` (from index_rows, or nullptr) lets it pass over rows that cannot match.
[[nodiscard]] int16_t run_scan_request(Run& run, const ProductionRow* program, int16_t row_count,
                                       int16_t start_row, const RowIndexLine* index = nullptr);

}  // namespace talpo
