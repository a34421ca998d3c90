// The statement machine's fast engine.  A step runs from a row to the next
// matched row with an action; the rows in between only match, replace and
// move on, so their effect depends on the key alone and is replayed from
// the cache.  The row with the action then runs as in the reference loop.
#include "engine/fast_statement_machine.h"

#include "actions/action_routines.h"
#include "engine/fast_tables.h"
#include "engine/row_failures.h"
#include "engine/run.h"
#include "messages/message_catalogue.h"
#include "scanner/scan_machine.h"

namespace talpo {

namespace {

using Recorder = StepRecorder<51, 100>;

bool is_request(int16_t action) {
  return action == ACTION_REQUEST || action == ACTION_REQUEST_CLAUSE_START ||
         action == ACTION_ASSIGNMENT_TEST;
}

// Where a step ends: before the action of `row`, or at `row` where the
// next step begins; kStopped when the walk stopped the run.
struct StepEnd {
  int16_t row;
  bool at_action;
};
constexpr int16_t kStopped = -1;

// The reference loop up to the next matched row with an action, noting what
// it reads and leaves.  A request row's replacement belongs to the step: no
// routine runs between its match and its replacement.  The step ends early
// before a row the recorder could not note; such a row, met first, is
// walked alone and not noted.
StepEnd walk_step(Run& run, const FastTables& tables, Recorder& recorder) {
  StatementMachine& machine = run.statement;
  EntryStack<51>& syntax_stack = machine.syntax_stack;
  RowStack<100>& subroutines = machine.subroutine_stack;
  const StackRef stack = StackRef::of(syntax_stack);
  recorder.start(syntax_stack.top, subroutines.top);
  bool first = true;
  for (;; first = false) {
    int16_t& r = machine.current_row;
    if (r < 0 || r >= tables.statement_row_count) return {kStopped, false};
    if (!recorder.known(syntax_stack.top)) return {r, false};
    bool top_checked;
    r = first_candidate(tables.statement_index, r, syntax_stack.codes[syntax_stack.top],
                        top_checked);
    if (r >= tables.statement_row_count) return {kStopped, false};
    const ProductionRow& row = tables.statement_program[r];
    if (!recorder.can_try(row.pattern, syntax_stack.top)) return {r, false};
    if (!match_row(row.pattern, stack, top_checked)) {
      r = static_cast<int16_t>(r + 1);
      continue;
    }
    if (row.action != 0 && !is_request(row.action)) return {r, true};
    if (!recorder.can_take(row, syntax_stack.top, subroutines.top, row.action == 0)) {
      if (!first) return {r, false};
      recorder.usable = false;
    }
    if (row.replacement.count >= 0) {
      recorder.replaced(row, syntax_stack.top);
      const ReplaceResult replaced =
          replace_in_place(row, stack, machine.wildcard_queue, machine.symbol_queue);
      if (!replacement_done(run, replaced, r)) return {kStopped, false};
    }
    if (row.action != 0) return {r, true};
    if (row.next == kNextReturn) recorder.returned(subroutines.top);
    const int16_t from = r;
    if (!next_row_chosen(run, choose_next_row(row.next, r, subroutines, subroutine_stack_limit))) {
      return {kStopped, false};
    }
    if (row.next < kNextReturn) recorder.called(from, subroutines.top);
    if (!recorder.usable) return {r, false};
  }
}

// The step from the current row: replayed when the cache knows it and the
// stacks have room, otherwise walked and remembered.
StepEnd take_step(Run& run, const FastTables& tables) {
  StatementMachine& machine = run.statement;
  StatementStepCache& cache = run.fast.statement_steps;
  const StepKey key =
      make_step_key(machine.current_row, machine.syntax_stack, machine.subroutine_stack);
  if (const StepEffect* effect = cache.find(key)) {
    if (replay_step(*effect, machine.syntax_stack, machine.subroutine_stack,
                    subroutine_stack_limit)) {
      machine.current_row = effect->end_row;
      return {effect->end_row, effect->at_action != 0};
    }
  }
  Recorder recorder;
  const StepEnd end = walk_step(run, tables, recorder);
  StepEffect effect;
  if (end.row != kStopped && recorder.finish(end.row, end.at_action, machine.syntax_stack.top,
                                             machine.subroutine_stack.top, effect)) {
    cache.store(key, effect);
  }
  return end;
}

// The rest of the row that ended a step, as the reference loop runs it.
// Returns 0 to go on, 1 to stop with 1, 2 when the run has ended.
int finish_row(Run& run, const FastTables& tables, int16_t r) {
  StatementMachine& machine = run.statement;
  const ProductionRow& row = tables.statement_program[r];
  const StackRef stack = StackRef::of(machine.syntax_stack);
  if (is_request(row.action)) {
    if (row.action != ACTION_ASSIGNMENT_TEST) {
      machine.clause_start = row.action == ACTION_REQUEST_CLAUSE_START;
    }
    if (machine.syntax_stack.top >= syntax_stack_limit) {
      report_message(run, 4);
      return 1;
    }
    if (scan_token(run, row.action == ACTION_ASSIGNMENT_TEST ? 2 : 1) != 0) return 1;
  } else {
    const bool runs_routine = row.action < ACTION_FIRST_MESSAGE;
    const bool needs_queues = runs_routine && row.plan.takes_entries;
    if (needs_queues)
      save_matched(row.pattern, stack, machine.wildcard_queue, machine.symbol_queue);
    if (runs_routine) {
      run_action(run, row.action);
    } else {
      report_message(run, row.action);
      machine.running = 0;
      sound_error_tone(run);
    }
    if (!machine.running) return 2;
    if (row.replacement.count >= 0) {
      const ReplaceResult replaced =
          needs_queues ? replace_matched(row, stack, machine.wildcard_queue, machine.symbol_queue)
                       : replace_in_place(row, stack, machine.wildcard_queue, machine.symbol_queue);
      if (!replacement_done(run, replaced, r)) return 1;
    }
  }
  if (!next_row_chosen(run, choose_next_row(row.next, machine.current_row, machine.subroutine_stack,
                                            subroutine_stack_limit))) {
    return 1;
  }
  return 0;
}

}  // namespace

int run_fast_statement_machine(Run& run) {
  StatementMachine& machine = run.statement;
  const FastTables tables = fast_tables(run);
  // The steps are those of one program: another program starts afresh.
  FastEngine& fast = run.fast;
  if (fast.steps_program != tables.statement_program) {
    fast.statement_steps = StatementStepCache{};
    fast.steps_program = tables.statement_program;
  }
  while (machine.running) {
    const StepEnd end = take_step(run, tables);
    if (end.row == kStopped) return 1;
    if (!end.at_action) continue;
    const int finished = finish_row(run, tables, end.row);
    if (finished == 1) return 1;
    if (finished == 2) break;
  }
  return 0;
}

}  // namespace talpo
