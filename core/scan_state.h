// The scan machine's state: the scan stack, on which the lexer builds each
// lexeme in place and the scan program works, and the request's rows.
#pragma once

#include <cstdint>

#include "core/production.h"
#include "platform/console.h"

namespace talpo {

struct LexerRun;

// The most rows a dialect's scan program may have: the row-hit counter's
// length.
constexpr int16_t kMaxScanRows = 256;

constexpr int16_t scan_stack_limit = 10;           // a pull that reaches this top index overflows
constexpr int16_t scan_subroutine_limit = 5;       // no call at this top index
constexpr int16_t scan_trace_rows = kMaxScanRows;  // rows the row-hit counter counts

// Where the machine gets its lexemes: the lexeme scanner unless a test puts
// a scripted source here.  The callee pushes one lexeme onto the scan stack.
struct LexemeSource {
  void* context = nullptr;
  int16_t (*get_lexeme)(void* context, LexerRun& run,
                        int16_t mode) = nullptr;  // nullptr: get_lexeme
};

// "\r" and a line number in decimal, as the progress display writes it.
// Lines are shown one after the other as a rule, so the text is counted up
// in place instead of converted again.
struct ProgressText {
  static constexpr int kSize = 24;  // "\r" and the 19 digits of the largest line number
  char text[kSize] = {};
  int16_t start = kSize - 1;  // the "\r"; the digits follow it to the end
  int64_t number = -1;        // the number the text shows; -1: none yet
};

// The scan stack: one slot more than the limit, for the overflowing push.
using ScanStack = EntryStack<scan_stack_limit + 1>;

struct ScanMachine {
  ScanStack scan_stack;          // its top index is Gsynk; room for the overflowing push
  EntryQueue wildcard_queue;     // entries matched by TK_ANY
  EntryQueue symbol_queue;       // entries matched by TK_SYMBOL
  RowStack<6> subroutine_stack;  // rows that called the continuation subroutine
  int16_t scan_row = 0;          // current row of the request
  int16_t scan_running = 0;      // cleared when the request ends
  int16_t scan_error = 0;        // an error action has been reported
  int16_t progress_pending = 0;  // show line_number at the next request
  int64_t line_number = 0;       // source line shown as progress; 2^31 lines fit
  ProgressText progress_text;    // the line number last shown, as written
  LexemeSource lexeme_source;    // tests only; empty in a real run
  // Developer aids, counted and printed in debug builds only; present in
  // every build so that the run's layout does not depend on NDEBUG.
  uint32_t row_hits[scan_trace_rows] = {};  // matched rows, for judging test coverage
  Console* trace = nullptr;                 // when set, every matched row is printed here

  int16_t& Gsynk() { return scan_stack.top; }
};

}  // namespace talpo
