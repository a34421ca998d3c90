// The scan machine's request loop: match or predicate, carry, error action,
// replacement, scan action, next row; and the progress display.
#include "scanner/scan_machine.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "core/action_codes.h"
#include "core/row_failures.h"
#include "core/token_codes.h"
#include "grammar/scan_program.h"
#include "lexer/lexeme_scanner.h"
#include "messages/message_catalogue.h"
#include "platform/console.h"
#include "scanner/compiled_scan_machine.h"
#include "scanner/keywords.h"
#include "scanner/scan_actions.h"
#include "scanner/scan_run.h"

namespace talpo {

namespace {

// Any number, converted whole and written at the end of the text.
void convert(ProgressText& shown, int64_t number) {
  char digits[20];  // the most an int64_t takes
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto length = static_cast<int>(end - digits);
  shown.start = static_cast<int16_t>(ProgressText::kSize - 1 - length);
  shown.text[shown.start] = '\r';
  std::copy(digits, digits + length, shown.text + shown.start + 1);
  shown.number = number;
}

// The next number up, counted in place: the last digit, and a carry now
// and then; a number with one digit more is converted.
void count_up(ProgressText& shown) {
  int at = ProgressText::kSize - 1;
  while (at > shown.start && shown.text[at] == '9') --at;
  if (at == shown.start) {
    convert(shown, shown.number + 1);
    return;
  }
  ++shown.text[at];
  for (++at; at < ProgressText::kSize; ++at) shown.text[at] = '0';
  ++shown.number;
}

// "\r" and the line number in one write: this runs for every line.
void show_line(ScanRun& run) {
  if (!run.show_progress) return;
  ProgressText& shown = run.scan.progress_text;
  const int64_t number = run.scan.line_number;
  if (shown.number >= 0 && number == shown.number + 1) {
    count_up(shown);
  } else if (number != shown.number) {
    convert(shown, number);
  }
  run.console.write(shown.text + shown.start,
                    static_cast<std::size_t>(ProgressText::kSize - shown.start));
}

bool replace(ScanRun& run, const ProductionRow& row, int16_t r, const StackRef& stack) {
  ScanMachine& scan = run.scan;
  // Nothing touches the matched entries between the match and here, so the
  // replacement takes them straight from their slots.
  return replacement_done(run, replace_in_place(row, stack, scan.wildcard_queue, scan.symbol_queue),
                          r);
}

#ifndef NDEBUG
void note_row(ScanRun& run, int16_t r, int16_t action) {
  ScanMachine& scan = run.scan;
  if (r < scan_trace_rows) ++scan.row_hits[r];
  if (scan.trace == nullptr) return;
  const int16_t top = scan.scan_stack.top;
  const char* name = top >= 0 ? token_name(scan.scan_stack.codes[top]) : nullptr;
  print_formatted(*scan.trace, "scan row %d", FormatArg{r});
  print_formatted(*scan.trace, " action %d", FormatArg{action});
  print_formatted(*scan.trace, " Gsynk %d", FormatArg{top});
  print_formatted(*scan.trace, " top %s\n", FormatArg{0, name ? name : "-"});
}
#endif

int16_t open_scan(ScanRun& run) {
  ScanMachine& scan = run.scan;
  scan.scan_stack.codes[0] = TK_EOL;
  scan.scan_stack.texts[0] = kBlankText;
  scan.Gsynk() = 0;
  scan.subroutine_stack.top = -1;
  scan.scan_row = 0;
  scan.scan_error = 0;
  scan.progress_pending = 0;
  scan.line_number = 1;
  if (fetch_scan_lexeme(run, 0) != 0) return 1;
  print_text(run.console, "Processing Source line:\n");
  scan.progress_pending = 1;
  return 0;
}

}  // namespace

int16_t run_scan_request(ScanRun& run, const ProductionRow* program, int16_t row_count,
                         int16_t start_row, const RowIndexLine* index) {
  ScanMachine& scan = run.scan;
  begin_scan_request(run);
  const StackRef stack = StackRef::of(scan.scan_stack);
  scan.scan_row = start_row;
  while (scan.scan_running) {
    if (scan.scan_row < 0 || scan.scan_row >= row_count) return 1;  // malformed program
    bool top_checked = false;
    if (scan.scan_stack.top >= 0) {
      scan.scan_row = first_candidate(index, scan.scan_row,
                                      scan.scan_stack.codes[scan.scan_stack.top], top_checked);
    }
    const int16_t r = scan.scan_row;
    if (r >= row_count) return 1;
    const ProductionRow& row = program[r];

    if (!scan_row_holds(run, row.action, match_row(row.pattern, stack, top_checked))) {
      scan.scan_row = static_cast<int16_t>(r + 1);
      continue;
    }
#ifndef NDEBUG
    note_row(run, r, row.action);
#endif

    if (row.action >= ACTION_FIRST_MESSAGE) {
      report_message(run, row.action);
      sound_error_tone(run);
      scan.scan_error = 1;
      scan.scan_running = 0;
      return 1;
    }
    // The replacement comes first, so that the action sees the stack as
    // the row leaves it: a pull lands on top of the replacement.
    if (row.replacement.count >= 0 && !replace(run, row, r, stack)) return 1;
    if (!run_scan_action(run, row.action)) return 1;
    if (!scan.scan_running) break;

    if (!next_row_chosen(run, choose_next_row(row.next, scan.scan_row, scan.subroutine_stack,
                                              scan_subroutine_limit))) {
      return 1;
    }
  }
  return scan.scan_error;
}

int16_t scan_token(ScanRun& run, int16_t mode) {
  if (mode == 0) return open_scan(run);
  if (mode != 1 && mode != 2) return 1;
  const int16_t start = request_start_row(mode, run.scan.Gsynk());
  if (run.engine == Engine::compiled) return run_compiled_scan_request(run, start);
  const DialectTables& dialect = *run.dialect;
  return run_scan_request(run, dialect.scan_program, dialect.scan_row_count, start,
                          dialect.scan_index);
}

}  // namespace talpo

// The parts of a request that the compiled engine shares with this loop.
namespace talpo {

void show_scan_progress(ScanRun& run) {
  show_line(run);
}

#ifndef NDEBUG
void note_scan_row(ScanRun& run, int16_t r, int16_t action) {
  note_row(run, r, action);
}
#endif

}  // namespace talpo
