// The scan machine's fast engine.  The rows are those of the reference
// loop, in the same order with the same rules; the loop keeps the current
// row in a local and does not dispatch rows without an action.
#include "scanner/fast_scan_machine.h"

#include "engine/action_codes.h"
#include "engine/fast_tables.h"
#include "engine/production.h"
#include "engine/row_failures.h"
#include "engine/run.h"
#include "messages/message_catalogue.h"
#include "scanner/scan_machine.h"

namespace talpo {

namespace {

// A predicate row is decided by its predicate alone.
constexpr bool is_predicate(int16_t action) {
  return action == SA_IF_KEYWORD_BELOW_TOP || action == SA_IF_CLAUSE_START ||
         action == SA_IF_KEYWORD_AT_BOTTOM;
}

// The first row worth trying from `r` with `top_code` on top, as
// first_candidate gives it, with one unsigned test for the code's range.
int16_t candidate(const RowIndexLine* index, int16_t r, TokenCode top_code, bool& top_checked) {
  const unsigned code = static_cast<unsigned>(top_code - kFirstTokenCode);
  top_checked = code < static_cast<unsigned>(kTokenCodeCount);
  return top_checked ? index[r][code] : r;
}

// match_row, settled at once for a one-code pattern the index vouched for.
bool matches(const Pattern& pattern, const StackRef& stack, bool top_checked) {
  if (top_checked && pattern.count == 1) return true;
  return match_row(pattern, stack, top_checked);
}

}  // namespace

int16_t run_fast_scan_request(Run& run, int16_t start_row) {
  ScanMachine& scan = run.scan;
  if (scan.progress_pending) {
    scan.progress_pending = 0;
    show_scan_progress(run);
  }
  const FastTables tables = fast_tables(run);
  const int16_t row_count = tables.scan_row_count;
  ScanStack& scan_stack = scan.scan_stack;
  const StackRef stack = StackRef::of(scan_stack);
  scan.subroutine_stack.top = -1;
  scan.scan_running = 1;
  int16_t r = start_row;
  for (;;) {
    // Unsigned: a negative row is out of range too (a malformed program).
    if (static_cast<unsigned>(r) >= static_cast<unsigned>(row_count)) break;
    bool top_checked = false;
    const int top = scan_stack.top;
    if (top >= 0) r = candidate(tables.scan_index, r, scan_stack.codes[top], top_checked);
    if (r >= row_count) break;
    const ProductionRow& row = tables.scan_program[r];
    const int16_t action = row.action;
    const bool holds = is_predicate(action) ? scan_predicate_holds(run, action)
                                            : matches(row.pattern, stack, top_checked);
    if (!holds) {
      ++r;
      continue;
    }
    scan.scan_row = r;
#ifndef NDEBUG
    note_scan_row(run, r, action);
#endif
    if (action >= ACTION_FIRST_MESSAGE) {
      report_message(run, action);
      sound_error_tone(run);
      scan.scan_error = 1;
      scan.scan_running = 0;
      return 1;
    }
    if (row.replacement.count >= 0 &&
        !replacement_done(run, replace_in_place(row, stack, scan.wildcard_queue, scan.symbol_queue),
                          r)) {
      return 1;
    }
    if (action != 0) {
      if (!run_scan_action(run, action)) return 1;
      if (!scan.scan_running) return scan.scan_error;
    }
    if (!next_row_chosen(
            run, choose_next_row(row.next, r, scan.subroutine_stack, scan_subroutine_limit))) {
      return 1;
    }
  }
  scan.scan_row = r;
  return 1;
}

}  // namespace talpo
