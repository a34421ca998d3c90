// The two scan actions every token passes through, inline: the reference
// loop and the compiled scan programs both call them.
#pragma once

#include <cstdint>

#include "core/production.h"
#include "lexer/lexeme_scanner.h"
#include "messages/message_catalogue.h"
#include "platform/console.h"
#include "scanner/compiled_scan_machine.h"
#include "scanner/scan_run.h"

namespace talpo {

// The start of every request: the number of a line that a delivered line
// end left to show, an empty subroutine stack, the request running.
inline void begin_scan_request(ScanRun& run) {
  ScanMachine& scan = run.scan;
  if (scan.progress_pending) {
    scan.progress_pending = 0;
    show_scan_progress(run);
  }
  scan.subroutine_stack.top = -1;
  scan.scan_running = 1;
}

inline int16_t fetch_scan_lexeme(ScanRun& run, int16_t mode) {
  const LexemeSource& source = run.scan.lexeme_source;
  if (source.get_lexeme != nullptr) return source.get_lexeme(source.context, run, mode);
  return mode == 1 ? pull_lexeme(run) : get_lexeme(run, mode);
}

// The lexeme scanner pushes without looking at the capacity, so the test
// follows the push; the storage has one slot more than the limit for it.
inline bool scan_pull(ScanRun& run) {
  if (fetch_scan_lexeme(run, 1) != 0) return false;
  if (run.scan.Gsynk() >= scan_stack_limit) {
    report_message(run, 4);
    return false;
  }
  return true;
}

inline bool scan_deliver(ScanRun& run) {
  ScanMachine& scan = run.scan;
  SyntaxStack& syntax = run.statement.syntax_stack;
  // The statement machine makes room before every request; a full stack
  // here means a caller broke that promise, and nothing may be written.
  if (syntax.top >= syntax.capacity - 1) {
    report_message(run, 4);
    return false;
  }
  const TokenCode code = scan.scan_stack.codes[0];
  const int16_t top = ++syntax.top;
  syntax.texts[top] = scan.scan_stack.texts[0];
  syntax.places[top] = scan.scan_stack.places[0];
  if (run.statement.clause_start) run.statement.clause_place = syntax.places[top];
  syntax.codes[top] = code == TK_SEMICOLON ? TK_EOL : code;
  if (run.early.enabled && code != TK_BLANK &&
      !noted_inline(run.early, code, run.statement.clause_start != 0))
    note_delivered(run, code);
  if (code == TK_EOL) {
    // Shown by the next request, so that an error reported on this line end
    // still finds the number of the line that ended on the screen.
    ++scan.line_number;
    scan.progress_pending = 1;
  } else if (code == TK_EOF) {
    print_text(run.console, "   End of File\n");
  }
  return true;
}

}  // namespace talpo
