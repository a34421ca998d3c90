// Compiles the production programs into C++: one function per machine and
// dialect, each row a block that tests its pattern with the codes written
// out, applies its replacement and action, and jumps straight to the next
// row.  The rules are those of the reference loops, row for row; only the
// search for a matching row is done by the compiler's code instead of by
// walking the table.  Run by the build; the output is never edited.
//
// Usage: compile_programs DIRECTORY (writes FUNCTION.cpp there for each function)
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/action_codes.h"
#include "dialects/modern_programs.h"
#include "grammar/scan_program.h"
#include "grammar/scan_program_rows.h"
#include "grammar/statement_program.h"
#include "grammar/statement_program_rows.h"

namespace talpo {
namespace {

enum class Machine { scan, statement };

struct ProgramSource {
  Machine machine;
  const char* function;  // the emitted function's name
  const char* rows;      // how the emitted code names the rows
  const char* scan;      // a statement program's token requests go to this function
  std::span<const ProductionRow> table;
  const RowIndexLine* index;
};

constexpr auto kClassicScanIndex = index_rows(scan_program_rows, decided_by_predicate);
constexpr auto kClassicStatementIndex = index_rows(statement_program_rows, never_tried_regardless);
constexpr auto kModernScanIndex = index_rows(modern::kScan.rows, decided_by_predicate);
constexpr auto kModernStatementIndex = index_rows(modern::kStatement.rows, never_tried_regardless);

// A row worth jumping over by the top code: from here, some code's first
// candidate lies this many rows further on.  Below it, failing rows one by
// one costs less than the switch.
constexpr int kWorthwhileSkip = 4;

// A return with at most this many possible targets tests them one by one.
constexpr std::size_t kFewReturnTargets = 2;

std::string code_name(int code) {
  const char* name = token_name(code);
  if (name != nullptr) return name;
  return "static_cast<TokenCode>(" + std::to_string(code) + ")";
}

// The codes of a pattern or replacement as the tables write them.
std::string codes_gloss(int count, const TokenCode* codes) {
  if (count < 0) return "(kept)";
  if (count == 0) return "(empty)";
  std::ostringstream gloss;
  for (int i = 0; i < count; ++i) {
    if (i > 0) gloss << ' ';
    const char* name = token_name(codes[i]);
    if (name != nullptr) {
      gloss << name;
    } else {
      gloss << codes[i];
    }
  }
  return gloss.str();
}

std::string action_gloss(Machine machine, int16_t action) {
  if (action == 0) return "no action";
  if (action >= ACTION_FIRST_MESSAGE) return "message " + std::to_string(action);
  const char* name = machine == Machine::scan ? scan_action_name(action) : action_name(action);
  return name != nullptr ? name : "action " + std::to_string(action);
}

std::string next_gloss(int16_t next) {
  if (next == kNextFall) return "next row";
  if (next == kNextReturn) return "return";
  if (next < 0) return "call " + std::to_string(-next);
  return "go to " + std::to_string(next);
}

// The row as its table reads: pattern, replacement, action, next.  Every
// block of the generated code opens with it, so that a reader can find the
// row the block came from.
std::string row_gloss(Machine machine, int r, const ProductionRow& row) {
  std::ostringstream gloss;
  gloss << "row " << r << ": " << codes_gloss(row.pattern.count, row.pattern.codes) << " => "
        << codes_gloss(row.replacement.count, row.replacement.codes) << "; "
        << action_gloss(machine, row.action) << "; " << next_gloss(row.next);
  return gloss.str();
}

// A case of a switch on the code as an int: numbers without a name too.
std::string case_value(int code) {
  const char* name = token_name(code);
  return name != nullptr ? name : std::to_string(code);
}

std::string row_label(int r) {
  return "row_" + std::to_string(r);
}
std::string body_label(int r) {
  return "body_" + std::to_string(r);
}

// The pattern test, from the top entry down, with wildcards left out.
std::string match_condition(const Pattern& pattern) {
  std::string test = "top >= " + std::to_string(pattern.count - 1);
  for (int i = pattern.count - 1; i >= 0; --i) {
    if (pattern.codes[i] == TK_ANY) continue;
    const int depth = pattern.count - 1 - i;
    test += " && c[top";
    if (depth > 0) test += " - " + std::to_string(depth);
    test += "] == " + code_name(pattern.codes[i]);
  }
  return test;
}

// What a replacement after an action routine takes from the queues, as
// save_matched fills them (the three entries of each kind nearest the top,
// top first) and replace_matched empties them (deepest first).  Not known
// when a code would find its queue empty: replace_matched reports that.
struct QueueTakes {
  bool known = false;
  int8_t depth[3] = {-1, -1, -1};  // per code: the pushed entry's depth below the top, or -1
  const char* queue[3] = {};       // per code: the queue it comes from
  int8_t slot[3] = {};             // per code: its place in the queue
};

QueueTakes queue_takes(const ProductionRow& row) {
  int8_t any[3];
  int8_t symbol[3];
  int any_count = 0;
  int symbol_count = 0;
  for (int i = row.pattern.count - 1; i >= 0; --i) {
    const auto depth = static_cast<int8_t>(row.pattern.count - 1 - i);
    if (row.pattern.codes[i] == TK_ANY && any_count < 3) any[any_count++] = depth;
    if (row.pattern.codes[i] == TK_SYMBOL && symbol_count < 3) symbol[symbol_count++] = depth;
  }
  QueueTakes takes;
  int any_top = any_count - 1;
  int symbol_top = symbol_count - 1;
  for (int i = 0; i < row.replacement.count; ++i) {
    const TokenCode code = row.replacement.codes[i];
    if (code == TK_ANY || code == TK_DISCARD) {
      if (any_top < 0) return {};
      const int slot = any_top--;
      if (code == TK_DISCARD) continue;
      takes.depth[i] = any[slot];
      takes.queue[i] = "wildcard_queue";
      takes.slot[i] = static_cast<int8_t>(slot);
    } else if (code == TK_SYMBOL) {
      if (symbol_top < 0) return {};
      const int slot = symbol_top--;
      takes.depth[i] = symbol[slot];
      takes.queue[i] = "symbol_queue";
      takes.slot[i] = static_cast<int8_t>(slot);
    }
  }
  takes.known = true;
  return takes;
}

bool is_request(int16_t action) {
  return action == ACTION_REQUEST || action == ACTION_REQUEST_CLAUSE_START ||
         action == ACTION_ASSIGNMENT_TEST;
}

class Compiler {
 public:
  Compiler(const ProgramSource& source, std::ostream& out) : source_(source), out_(out) {}

  void compile() {
    const auto rows = std::string(source_.rows);
    out_ << "static_assert(program_fingerprint(" << rows << ", " << row_count()
         << ") == " << program_fingerprint(source_.table.data(), source_.table.size())
         << "ull,\n              \"the rows have changed since this file was written\");\n\n";
    find_targets();
    find_return_targets();
    if (source_.machine == Machine::scan) {
      open_scan_function();
    } else {
      open_statement_function();
    }
    emit_dispatch();
    const int count = row_count();
    for (int r = 0; r < count; ++r) emit_row(r);
    out_ << "  " << row_label(count) << ":\n";
    out_ << "    return 1;\n}\n\n";
  }

 private:
  int row_count() const { return static_cast<int>(source_.table.size()); }
  const ProductionRow& row(int r) const { return source_.table[static_cast<std::size_t>(r)]; }

  // The first row from `r` that can match with `code` on top (the row index).
  int skip_target(int r, int code) const { return source_.index[r][code]; }
  bool has_switch(int r) const {
    for (int code = 0; code < kTokenCodeCount; ++code) {
      if (skip_target(r, code) - r >= kWorthwhileSkip) return true;
    }
    return false;
  }

  // The labels some jump uses; -Wunused-label forbids the others.
  void find_targets() {
    const int count = row_count();
    for (int r = 0; r < count; ++r) {
      if (!has_switch(r)) continue;
      for (int code = 0; code < kTokenCodeCount; ++code) {
        const int target = skip_target(r, code);
        if (target != r && target < count) bodies_used_.insert(target);
      }
    }
  }

  // A row that matches any non-empty stack.
  static bool always_matches(const ProductionRow& current) {
    return current.pattern.count == 1 && current.pattern.codes[0] == TK_ANY &&
           !decided_by_predicate(current.action);
  }

  // Where each return row may go back to: after the calls of the
  // subroutines that can reach it.  A row is reached from a subroutine's
  // entry by failing (the next row, unless it matches any stack), by its
  // next field, and after a call by
  // the row after the call; a return ends the walk.  Only a guide: the
  // emitted code tests the row it pops and dispatches on any other.
  void find_return_targets() {
    const int count = row_count();
    std::map<int, std::set<int>> callers;  // entry row -> rows that call it
    for (int r = 0; r < count; ++r) {
      if (row(r).next <= -3) callers[-row(r).next].insert(r);
    }
    for (const auto& [entry, calls] : callers) {
      std::set<int> seen;
      std::vector<int> todo{entry};
      while (!todo.empty()) {
        const int r = todo.back();
        todo.pop_back();
        if (r < 0 || r >= count || !seen.insert(r).second) continue;
        const ProductionRow& current = row(r);
        if (!always_matches(current)) todo.push_back(r + 1);
        if (current.action >= ACTION_FIRST_MESSAGE) continue;
        if (current.next == kNextReturn) {
          for (int call : calls) return_targets_[r].insert(call + 1);
        } else if (current.next == kNextFall) {
          todo.push_back(r + 1);
        } else if (current.next >= 0) {
          todo.push_back(current.next);
        } else {
          todo.push_back(r + 1);
        }
      }
    }
  }

  void open_scan_function() {
    out_ << "int16_t " << source_.function << "(ScanRun& run, int16_t r) {\n"
         << "  ScanMachine& scan = run.scan;\n"
         << "  ScanStack& s = scan.scan_stack;\n"
         << "  TokenCode* const c = s.codes;\n"
         << "  [[maybe_unused]] const StackRef stack = StackRef::of(s);\n"
         << "  auto& calls = scan.subroutine_stack;\n";
  }

  void open_statement_function() {
    out_ << "int " << source_.function << "(Run& run) {\n"
         << "  StatementMachine& machine = run.statement;\n"
         << "  SyntaxStack& s = machine.syntax_stack;\n"
         << "  TokenCode* const c = s.codes;\n"
         << "  [[maybe_unused]] const StackRef stack = StackRef::of(s);\n"
         << "  auto& calls = machine.subroutine_stack;\n"
         << "  if (!machine.running) return 0;\n"
         << "  int16_t r = machine.current_row;\n";
  }

  // Entered at the start and after a return, where the row is known only
  // at run time; a row outside the program stops the machine.
  void emit_dispatch() {
    out_ << "dispatch:\n  switch (r) {\n";
    for (int r = 0; r < row_count(); ++r) {
      out_ << "    case " << r << ": goto " << row_label(r) << ";\n";
    }
    out_ << "    case " << row_count() << ": goto " << row_label(row_count()) << ";\n";
    out_ << "    default:\n";
    out_ << "      return 1;\n  }\n";
  }

  void emit_skip_switch(int r) {
    // The syntax stack keeps its bottom entry; the scan stack may be empty.
    if (source_.machine == Machine::scan) {
      out_ << "    if (s.top >= 0) {\n";
    } else {
      out_ << "    {\n";
    }
    out_ << "      switch (static_cast<int>(c[s.top])) {\n";
    for (int code = 0; code < kTokenCodeCount; ++code) {
      const int target = skip_target(r, code);
      if (target == r) continue;
      out_ << "        case " << case_value(kFirstTokenCode + code) << ": goto "
           << (target < row_count() ? body_label(target) : row_label(target)) << ";\n";
    }
    out_ << "        default: break;\n      }\n    }\n";
  }

  void emit_row(int r) {
    const ProductionRow& current = row(r);
    out_ << "  // " << row_gloss(source_.machine, r, current) << "\n";
    out_ << "  " << row_label(r) << ":\n";
    if (has_switch(r)) emit_skip_switch(r);
    if (bodies_used_.count(r) != 0) out_ << "  " << body_label(r) << ":\n";
    out_ << "  {\n";
    if (source_.machine == Machine::scan) {
      emit_scan_row(r, current);
    } else {
      emit_statement_row(r, current);
    }
    out_ << "  }\n";
  }

  void emit_match(int r, const Pattern& pattern) {
    out_ << "    const int top = s.top;\n"
         << "    if (!(" << match_condition(pattern) << ")) goto " << row_label(r + 1) << ";\n";
  }

  std::string row_ref(int r) const {
    return std::string(source_.rows) + "[" + std::to_string(r) + "]";
  }

  void emit_scan_row(int r, const ProductionRow& current) {
    const int16_t action = current.action;
    if (decided_by_predicate(action)) {
      out_ << "    if (!scan_predicate_holds(run, " << action << ")) goto " << row_label(r + 1)
           << ";\n";
    } else {
      emit_match(r, current.pattern);
    }
    out_ << "    scan_row_matched(run, " << r << ", " << action << ");\n";
    if (action >= ACTION_FIRST_MESSAGE) {
      out_ << "    return stop_scan_with_message(run, " << action << ");\n";
      return;
    }
    if (current.replacement.count >= 0) emit_replacement_in_place(r, current, "scan");
    if (!emit_scan_action(action)) return;
    emit_next(r, current.next, "scan_subroutine_limit");
  }

  // False when the action ends the request, so that no next row follows.
  bool emit_scan_action(int16_t action) {
    switch (action) {
      case 0:
      case SA_IF_KEYWORD_BELOW_TOP:
      case SA_IF_CLAUSE_START:
      case SA_IF_KEYWORD_AT_BOTTOM:
      case SA_IF_CONSTANT_AT_BOTTOM:
      case SA_IF_EQUAL_COMPARISON_ON_TOP:
        return true;
      case SA_PULL:
        out_ << "    if (!scan_pull(run)) return 1;\n";
        return true;
      case SA_DELIVER:
        out_ << "    scan.scan_running = 0;\n"
             << "    if (!scan_deliver(run)) return 1;\n"
             << "    return scan.scan_error;\n";
        return false;
      case SA_NO_DELIVERY:
        out_ << "    scan.scan_running = 0;\n    return scan.scan_error;\n";
        return false;
      default:
        out_ << "    if (!run_scan_action(run, " << action << ")) return 1;\n"
             << "    if (!scan.scan_running) return scan.scan_error;\n";
        return true;
    }
  }

  void emit_statement_row(int r, const ProductionRow& current) {
    const int16_t action = current.action;
    emit_match(r, current.pattern);
    const bool runs_routine = action != 0 && action < ACTION_FIRST_MESSAGE && !is_request(action);
    const bool needs_queues = runs_routine && current.plan.takes_entries;
    const QueueTakes takes = needs_queues ? queue_takes(current) : QueueTakes{};
    if (needs_queues && !takes.known) {
      out_ << "    save_matched(" << row_ref(r)
           << ".pattern, stack, machine.wildcard_queue, machine.symbol_queue);\n";
    } else if (needs_queues) {
      emit_saves(current, takes);
    }
    if (action >= ACTION_FIRST_MESSAGE) {
      out_ << "    stop_statements_with_message(run, " << action << ");\n    return 0;\n";
      return;
    }
    if (runs_routine) {
      out_ << "    run_action(run, " << action << ");\n"
           << "    if (!machine.running) return 0;\n";
    }
    if (current.replacement.count >= 0) {
      if (needs_queues && takes.known) {
        emit_replacement_from_queues(r, current, takes);
      } else if (needs_queues) {
        out_ << "    if (!replacement_done(run, replace_matched(" << row_ref(r)
             << ", stack, machine.wildcard_queue, machine.symbol_queue), " << r << ")) return 1;\n";
      } else {
        emit_replacement_in_place(r, current, "machine");
      }
    }
    if (is_request(action)) {
      if (action != ACTION_ASSIGNMENT_TEST) {
        out_ << "    machine.clause_start = " << (action == ACTION_REQUEST_CLAUSE_START ? 1 : 0)
             << ";\n";
      }
      out_ << "    if (!token_requested<" << source_.scan << ">(run, "
           << (action == ACTION_ASSIGNMENT_TEST ? 2 : 1) << ", " << r << ")) return 1;\n";
    }
    emit_next(r, current.next, "subroutine_stack_limit");
  }

  // The entries save_matched would keep that the replacement pushes back,
  // before the routine runs: it may rewrite the matched entries.
  void emit_saves(const ProductionRow& current, const QueueTakes& takes) {
    for (int i = 0; i < current.replacement.count; ++i) {
      if (takes.depth[i] < 0) continue;
      out_ << "    save_entry_at(machine." << takes.queue[i] << ".entries[" << int{takes.slot[i]}
           << "], s, s.top - " << int{takes.depth[i]} << ");\n";
    }
  }

  // replace_matched with the queue entries it takes worked out here.
  void emit_replacement_from_queues(int r, const ProductionRow& current, const QueueTakes& takes) {
    const ReplacementPlan& plan = current.plan;
    const int count = current.pattern.count;
    out_ << "    {\n";
    if (plan.pushes > count) {
      out_ << "      if (s.top + " << plan.pushes - count << " >= s.capacity) return no_room(run, "
           << r << ");\n";
    }
    bool new_entries = false;
    for (int i = 0; i < current.replacement.count; ++i) {
      new_entries = new_entries || plan.source[i] == ReplacementPlan::kNewEntry;
    }
    if (new_entries) {
      out_ << "      const NewEntryPlaces places = NewEntryPlaces::of(stack, " << count << ");\n";
    }
    out_ << "      s.top = static_cast<int16_t>(s.top - " << count << ");\n";
    for (int i = 0; i < current.replacement.count; ++i) {
      if (takes.depth[i] >= 0) {
        out_ << "      push_saved(s, machine." << takes.queue[i] << ".entries["
             << int{takes.slot[i]} << "]);\n";
      } else if (plan.source[i] == ReplacementPlan::kNewEntry) {
        out_ << "      push_new_entry(stack, " << code_name(current.replacement.codes[i])
             << ", places.at(" << i << "));\n";
      }
    }
    out_ << "    }\n";
  }

  // replace_in_place with the row's plan worked out here: each pushed entry
  // is written straight into its slot, in the same order, and the stack's
  // room is tested only when the row pushes more entries than it matched.
  void emit_replacement_in_place(int r, const ProductionRow& current, const char* machine) {
    const ReplacementPlan& plan = current.plan;
    if (!plan.direct) {
      out_ << "    if (!replacement_done(run, replace_in_place(" << row_ref(r) << ", stack, "
           << machine << ".wildcard_queue, " << machine << ".symbol_queue), " << r
           << ")) return 1;\n";
      return;
    }
    const int count = current.pattern.count;
    out_ << "    {\n      const int base = s.top - " << count - 1 << ";\n";
    if (plan.pushes > count) {
      out_ << "      if (s.top + " << plan.pushes - count << " >= s.capacity) return no_room(run, "
           << r << ");\n";
    }
    if (plan.later_new_entries) out_ << "      const TokenPlace later = s.places[s.top];\n";
    int pushed = 0;
    for (int i = 0; i < current.replacement.count; ++i) {
      const int8_t source = plan.source[i];
      if (source == ReplacementPlan::kDropped) continue;
      if (source == ReplacementPlan::kNewEntry) {
        out_ << "      set_new_entry(s, base + " << pushed << ", "
             << code_name(current.replacement.codes[i]) << ", "
             << (i == 0 ? "s.places[base]" : "later") << ");\n";
      } else if (source != pushed) {
        out_ << "      move_entry(s, base + " << static_cast<int>(source) << ", base + " << pushed
             << ");\n";
      }
      ++pushed;
    }
    out_ << "      s.top = static_cast<int16_t>(base + " << pushed - 1 << ");\n    }\n";
  }

  void emit_next(int r, int16_t next, const char* call_limit) {
    if (next == kNextFall) {
      out_ << "    goto " << row_label(r + 1) << ";\n";
    } else if (next == kNextReturn) {
      out_ << "    if (calls.top < 0) return returned_with_no_caller(run);\n"
           << "    r = static_cast<int16_t>(calls.rows[calls.top--] + 1);\n";
      // A few likely targets are cheaper to test than the dispatch switch.
      const auto targets = return_targets_.find(r);
      if (targets != return_targets_.end() && targets->second.size() <= kFewReturnTargets) {
        for (int target : targets->second) {
          out_ << "    if (r == " << target << ") goto " << row_label(target) << ";\n";
        }
      }
      out_ << "    goto dispatch;\n";
    } else if (next >= 0) {
      out_ << "    goto " << row_label(next) << ";\n";
    } else {
      out_ << "    if (calls.top >= " << call_limit << ") return called_too_deep(run);\n"
           << "    calls.rows[++calls.top] = " << r << ";\n"
           << "    goto " << row_label(-next) << ";\n";
    }
  }

  const ProgramSource& source_;
  std::ostream& out_;
  std::set<int> bodies_used_;
  std::map<int, std::set<int>> return_targets_;  // return row -> rows it may go back to
};

constexpr const char* kPrologue =
    "// Generated by check/generate/compile_programs.cpp; do not edit.  Each\n"
    "// block below opens with the row it was compiled from (row number,\n"
    "// pattern => replacement, action, next); the fingerprint ties the file to\n"
    "// those rows.\n"
    "#include \"dialects/modern_programs.h\"\n"
    "#include \"check/compiled_programs.h\"\n"
    "#include \"check/compiled_steps.h\"\n"
    "#include \"grammar/scan_program_rows.h\"\n"
    "#include \"grammar/statement_program_rows.h\"\n\n"
    "namespace talpo {\n\n";

}  // namespace
}  // namespace talpo

int main(int argc, char** argv) {
  using namespace talpo;
  if (argc != 2) {
    std::fprintf(stderr, "usage: compile_programs DIRECTORY\n");
    return 2;
  }
  const ProgramSource sources[] = {
      {Machine::scan, "compiled_classic_scan_request", "scan_program_rows", "", scan_program_rows,
       kClassicScanIndex.first_candidate},
      {Machine::statement, "compiled_classic_statement_machine", "statement_program_rows",
       "compiled_classic_scan_request", statement_program_rows,
       kClassicStatementIndex.first_candidate},
      {Machine::scan, "compiled_modern_scan_request", "modern::kScan.rows", "", modern::kScan.rows,
       kModernScanIndex.first_candidate},
      {Machine::statement, "compiled_modern_statement_machine", "modern::kStatement.rows",
       "compiled_modern_scan_request", modern::kStatement.rows,
       kModernStatementIndex.first_candidate},
  };
  // A file for each function, so that a parallel build compiles them side by side.
  for (const ProgramSource& source : sources) {
    std::ostringstream code;
    code << "// " << source.function << ": the rows of " << source.rows << ".\n" << kPrologue;
    Compiler(source, code).compile();
    code << "}  // namespace talpo\n";
    const std::string path = std::string(argv[1]) + "/" + source.function + ".cpp";
    std::ofstream out(path, std::ios::binary);
    out << code.str();
    out.close();
    if (!out) {
      std::fprintf(stderr, "compile_programs: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
