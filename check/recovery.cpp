// Going on after an error: findings handed on, the failed clause skipped,
// the syntax stack rolled back to the clause's start and the statement
// machine run on.
#include "check/recovery.h"

#include "check/compiled_statement_machine.h"
#include "check/run.h"
#include "core/finding.h"
#include "lexer/source_reader.h"
#include "scanner/scan_machine.h"

namespace talpo {

namespace {

// How a stop is gone past.
enum class StopKind : uint8_t {
  final,    // a limit, an open comment, an unreadable source, the end: the check ends
  lexical,  // a character or lexeme the lexer refused: the rest of its line goes
  syntax,   // a token the grammar refused: the rest of its clause goes
};

// Lexer and reader reports that leave the source readable further on: an
// invalid character, a literal open at the line end, a malformed number or
// hexadecimal or binary literal, a literal or a name too long.
bool lexical_number(const Finding& finding) {
  if (finding.internal) return finding.number == 701 || finding.number == 702;
  return finding.number == 0 || (finding.number >= 502 && finding.number <= 506);
}

// Messages of the checker's own limits and of a source that is no program.
bool final_message(int number) {
  return number < 300 || (number >= 307 && number <= 309) || number == 3002 || number >= 9000;
}

StopKind kind_of_stop(const Run& run) {
  const Finding& finding = run.finding;
  if (!finding.reported) return StopKind::final;  // a malformed program row
  if (lexical_number(finding)) return StopKind::lexical;
  if (finding.internal || final_message(finding.number) || run.scan.scan_error != 0) {
    return StopKind::final;
  }
  const SyntaxStack& stack = run.statement.syntax_stack;
  if (stack.top < 0 || stack.codes[stack.top] == TK_EOF) return StopKind::final;
  return StopKind::syntax;
}

// The reader's characters up to the line end, which stays to be read as
// one: a literal cannot go on past it.
void skip_to_line_end(SourceReader& reader) {
  for (;;) {
    shift_lookahead(reader);
    const int16_t ch = reader.lookahead[0];
    if (ch == '\n' || ch == kEndOfFile) return;
    reader.lookahead_pos = 1;
  }
}

// After a lexical error: the rest of the line is dropped and the scan
// machine starts again as at the start of the source, with a line end
// looked ahead, so that the failed clause ends there.
void drop_rest_of_line(Run& run) {
  skip_to_line_end(run.reader);
  ScanMachine& scan = run.scan;
  ScanStack& stack = scan.scan_stack;
  stack.top = 0;
  stack.codes[0] = TK_EOL;
  copy_text(stack.texts[0], " ");
  stack.places[0] = {run.reader.line, column_at(run.reader, 0), column_at(run.reader, 0)};
  scan.wildcard_queue.top = -1;
  scan.symbol_queue.top = -1;
  scan.subroutine_stack.top = -1;
  scan.scan_running = 0;
  scan.scan_error = 0;
  run.lexer.lexeme_code = TK_EOL;
}

enum class Skip : uint8_t { clause_ended, source_ended, stopped };

// Reads and drops tokens up to the clause's end (a line end or ";"),
// unless the latest token delivered was that end; a lexical error on the
// way ends the clause at its line end.  The tokens go onto the syntax
// stack one at a time and come off at once.
Skip skip_rest_of_clause(Run& run) {
  if (run.recovery.after_clause_end) return Skip::clause_ended;
  SyntaxStack& stack = run.statement.syntax_stack;
  // Room for the token asked for; the entries go at the roll-back anyway.
  if (stack.top >= syntax_stack_limit) stack.top = syntax_stack_limit - 1;
  for (;;) {
    run.statement.clause_start = 0;
    if (scan_token(run, 1) != 0) {
      if (kind_of_stop(run) != StopKind::lexical) return Skip::stopped;
      drop_rest_of_line(run);
      return Skip::clause_ended;
    }
    const TokenCode code = stack.codes[stack.top--];
    if (code == TK_EOL) return Skip::clause_ended;
    if (code == TK_EOF) return Skip::source_ended;
  }
}

// The syntax and subroutine stacks as the snapshot keeps them; the
// routines' expression state as at any clause's start.
void roll_back(Run& run) {
  const ClauseSnapshot& snapshot = run.recovery.snapshot;
  StatementMachine& machine = run.statement;
  SyntaxStack& stack = machine.syntax_stack;
  for (int entry = 0; entry < snapshot.depth; ++entry) {
    stack.codes[entry] = snapshot.codes[entry];
    stack.places[entry] = snapshot.places[entry];
    if (snapshot.codes[entry] == NT_DO) {
      copy_text(stack.texts[entry], snapshot.do_texts[entry]);
    } else {
      copy_text(stack.texts[entry], " ");
    }
  }
  stack.top = static_cast<int16_t>(snapshot.depth - 1);
  machine.subroutine_stack = snapshot.subroutines;
  machine.wildcard_queue.top = -1;
  machine.symbol_queue.top = -1;
  ActionState& actions = run.actions;
  actions.expression_stack_top = -1;
  actions.context_pending = 0;
  actions.call_depth = 0;
  run.finding = Finding{};
}

// Where an instruction was asked for, the failed clause is read as "NOP":
// a failed THEN, ELSE or OTHERWISE branch still fills its branch, so that
// the next clause is not taken for it.  The NOP goes on the syntax stack
// as the token asked for, and the clause's line end is put back as the
// scan machine's look-ahead, so that the NOP's own request gets it.
bool substitute_nop(Run& run) {
  ScanStack& scan = run.scan.scan_stack;
  const TokenCode end = scan.codes[0];
  if (scan.top != 0 || (end != TK_EOL && end != TK_SEMICOLON)) return false;
  const TokenPlace line_end = scan.places[0];
  scan.codes[1] = end;
  copy_text(scan.texts[1], " ");
  scan.places[1] = scan.places[0];
  scan.codes[0] = TK_BLANK;  // stands for the token before; any but a line end
  scan.top = 1;
  SyntaxStack& stack = run.statement.syntax_stack;
  ++stack.top;
  stack.codes[stack.top] = TK_SYMBOL;
  copy_text(stack.texts[stack.top], "NOP");
  stack.places[stack.top] = line_end;
  run.recovery.filler_clause = true;
  return true;
}

// The next clause's first token, asked for as the snapshot's row asked,
// and the row after that request.  False when the request stopped.
bool resume_at_snapshot(Run& run) {
  roll_back(run);
  run.recovery.filler_clause = false;
  StatementMachine& machine = run.statement;
  const int16_t row = run.recovery.snapshot.row;
  machine.clause_start = 1;
  if (!run.recovery.snapshot.instruction || !substitute_nop(run)) {
    if (scan_token(run, 1) != 0) return false;
  }
  run.recovery.after_clause_end = machine.syntax_stack.codes[machine.syntax_stack.top] == TK_EOL;
  take_clause_snapshot(run, row);
  const DialectTables& dialect = *run.dialect;
  machine.current_row = row;
  if (choose_next_row(dialect.statement_program[row].next, machine.current_row,
                      machine.subroutine_stack, subroutine_stack_limit) != NextResult::ok) {
    return false;
  }
  machine.running = 1;
  return true;
}

int run_machine(Run& run) {
  return run.engine == Engine::compiled ? run_compiled_statement_machine(run)
                                        : run_statement_machine(run);
}

bool more_findings_wanted(const Recovery& recovery) {
  return recovery.max_findings == 0 || recovery.findings < recovery.max_findings;
}

// Messages of block structure: an END, ELSE, THEN, WHEN or OTHERWISE with
// no construct to belong to.  After a clause has failed they most often
// belong to a DO, IF or SELECT that the failed clause would have opened:
// the clause is dropped without a finding, as read clean.
constexpr int kStructureMessages[] = {3023, 3030, 3032};

bool dropped_after_recovery(const Run& run) {
  if (!run.recovery.recovered || run.finding.internal) return false;
  for (const int number : kStructureMessages) {
    if (run.finding.number == number) return true;
  }
  return false;
}

// Hands the finding on unless it follows a recovery with no clause read
// clean since: such findings are most often the earlier error's echo.
// A lexical error is no echo: it is taken all the same.  False when the
// clause is dropped as read clean.
bool take_finding(Run& run, int status, StopKind kind) {
  Recovery& recovery = run.recovery;
  if (dropped_after_recovery(run)) return false;
  if (recovery.suppressing && kind != StopKind::lexical) return true;
  ++recovery.findings;
  if (recovery.sink.take != nullptr) recovery.sink.take(recovery.sink.context, run, status);
  return true;
}

// A stop at the same place as the one before makes no headway.
bool same_place(const TokenPlace& a, const TokenPlace& b) {
  return a.line == b.line && a.column == b.column && a.end_column == b.end_column;
}

TokenPlace place_of_stop(const Run& run) {
  const SyntaxStack& stack = run.statement.syntax_stack;
  if (run.finding.placed) return run.finding.place;
  return stack.top >= 0 ? stack.places[stack.top] : TokenPlace{};
}

}  // namespace

void reset_recovery(Recovery& recovery) {
  recovery.after_clause_end = true;
  recovery.suppressing = false;
  recovery.filler_clause = false;
  recovery.recovered = false;
  recovery.findings = 0;
  recovery.last_stop = {};
  recovery.snapshot.row = -1;
  recovery.snapshot.depth = 0;
}

void take_clause_snapshot(Run& run, int16_t row) {
  ClauseSnapshot& snapshot = run.recovery.snapshot;
  const StatementMachine& machine = run.statement;
  const SyntaxStack& stack = machine.syntax_stack;
  const int16_t depth = stack.top;  // the entries below the token just delivered
  snapshot.row = row;
  snapshot.depth = depth;
  snapshot.instruction = machine.clause_start != 0;
  for (int entry = 0; entry < depth; ++entry) {
    snapshot.codes[entry] = stack.codes[entry];
    snapshot.places[entry] = stack.places[entry];
    if (stack.codes[entry] == NT_DO) copy_text(snapshot.do_texts[entry], stack.texts[entry]);
  }
  const RowStack<100>& calls = machine.subroutine_stack;
  snapshot.subroutines.top = calls.top;
  for (int entry = 0; entry <= calls.top; ++entry) snapshot.subroutines.rows[entry] = calls.rows[entry];
}

int recover_to_end(Run& run, int status) {
  Recovery& recovery = run.recovery;
  for (;;) {
    if (!run.finding.reported) return status;  // the end, or a malformed program row
    const StopKind kind = kind_of_stop(run);
    const bool failed = take_finding(run, status, kind);
    if (kind == StopKind::final || !more_findings_wanted(recovery)) return status;
    if (recovery.snapshot.row < 0) return status;  // no clause has begun
    const TokenPlace stop = place_of_stop(run);
    if (recovery.recovered && same_place(stop, recovery.last_stop)) return status;
    recovery.last_stop = stop;
    recovery.recovered = true;
    recovery.suppressing = failed;
    if (kind == StopKind::lexical) {
      drop_rest_of_line(run);
    } else if (skip_rest_of_clause(run) == Skip::stopped) {
      continue;  // a limit met on the way: reported as such, and the end
    }
    // A request that stops at the next clause's first token is a stop of
    // that clause.
    status = resume_at_snapshot(run) ? run_machine(run) : 1;
  }
}

}  // namespace talpo
