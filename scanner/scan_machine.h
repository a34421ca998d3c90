// The scan machine: runs the scan program over the scan stack and delivers
// one syntactic token per request onto the syntax stack.
#pragma once

#include <cstdint>

#include "engine/production.h"

namespace talpo {

struct Run;

constexpr int16_t scan_stack_limit = 10;          // a pull that reaches this top index overflows
constexpr int16_t scan_subroutine_limit = 5;      // no call at this top index

struct ScanMachine {
  EntryStack<11> scan_stack;        // its top index is Gsynk; room for the overflowing push
  EntryQueue wildcard_queue;
  EntryQueue symbol_queue;
  RowStack<6> subroutine_stack;
  int16_t scan_row = 0;
  int16_t scan_running = 0;
  int16_t scan_error = 0;           // an error action has been reported
  int16_t progress_pending = 0;     // show line_number at the next request
  int32_t line_number = 0;          // source line shown as progress
  char work_text[kTextSize] = {};   // folded copy for the keyword tests

  int16_t& Gsynk() { return scan_stack.top; }
};

// Mode 0 opens the source, 1 delivers the next token, 2 is the assignment
// test after DO; 0 to go on, 1 to stop.
[[nodiscard]] int16_t scan_token(Run& run, int16_t mode);

}  // namespace talpo
