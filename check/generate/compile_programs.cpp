// Compiles the production programs into C++: one function per machine and
// dialect, each row a block that tests its pattern with the codes written
// out, applies its replacement and action, and jumps straight to the next
// row.  The rules are those of the reference loops, row for row; only the
// search for a matching row is done by the compiler's code instead of by
// walking the table.  Run by the build; the output is never edited.
//
// Usage: compile_programs DIRECTORY (writes FUNCTION.cpp there for each function)
#include <algorithm>
#include <array>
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
#include "scanner/scan_machine.h"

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
  std::span<const ProductionRow> scan_table;  // a statement program's requests run these rows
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

// A jump tests at most this many rows' open codes itself; past them, the
// row's own code (and its switch) is cheaper.
constexpr int kMostOpenTests = 3;

// A chain of calls that test the depth once is at most this long.
constexpr std::size_t kLongestCallChain = 8;

// A jump whose next rows test this many codes of one entry, one each,
// switches on that entry.
constexpr std::size_t kLongSwitchRun = 3;

// Marks the place of a matched row's label until the labels in use are known.
constexpr const char* kMatchedMark = "@matched ";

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

// What the code at a jump knows of the stack: the least the top index can
// be, and per depth (0 the top entry) the code there, or codes it cannot
// be.  A row that has just matched knows its pattern; its replacement moves
// and rewrites that knowledge as the tables say, and a pull or a delivered
// token pushes one entry nothing is known of.  An action routine may change
// the stack in ways the tables do not say, so it forgets everything.  With
// the facts, a jump passes over the rows that would fail and leaves out the
// tests already known to hold.
constexpr int kFactDepths = 5;  // a pattern's longest

struct StackFacts {
  int min_top = -1;                                 // s.top is at least this
  std::array<int, kFactDepths> code{};              // per depth: the code there, or 0
  std::array<std::set<int>, kFactDepths> not_code;  // per depth: codes it is not

  auto operator<=>(const StackFacts&) const = default;
};

// After a match: the pattern's codes are there.
StackFacts facts_of_pattern(const Pattern& pattern) {
  StackFacts facts;
  facts.min_top = pattern.count - 1;
  for (int depth = 0; depth < pattern.count; ++depth) {
    const TokenCode wanted = pattern.codes[pattern.count - 1 - depth];
    if (wanted != TK_ANY) facts.code[static_cast<std::size_t>(depth)] = wanted;
  }
  return facts;
}

// A pattern matched where `facts` held: both hold.
StackFacts facts_with_pattern(StackFacts facts, const Pattern& pattern) {
  const StackFacts matched = facts_of_pattern(pattern);
  facts.min_top = std::max(facts.min_top, matched.min_top);
  for (std::size_t depth = 0; depth < kFactDepths; ++depth) {
    if (matched.code[depth] != 0) facts.code[depth] = matched.code[depth];
  }
  return facts;
}

// After a replacement that writes each entry straight into its slot (the
// plan is direct): entries below the matched ones keep their codes, a
// kept entry brings its own, a new entry has the replacement's.
StackFacts facts_after_replacement(const ProductionRow& row, const StackFacts& before) {
  if (row.replacement.count < 0) return before;
  if (!row.plan.direct) return {};
  const int count = row.pattern.count;
  const int pushes = row.plan.pushes;
  StackFacts after;
  after.min_top = before.min_top - count + pushes;
  for (int depth = count; depth < kFactDepths; ++depth) {
    const int moved = depth - count + pushes;
    if (moved >= kFactDepths) break;
    after.code[static_cast<std::size_t>(moved)] = before.code[static_cast<std::size_t>(depth)];
    after.not_code[static_cast<std::size_t>(moved)] =
        before.not_code[static_cast<std::size_t>(depth)];
  }
  int pushed = 0;
  for (int i = 0; i < row.replacement.count; ++i) {
    const int8_t source = row.plan.source[i];
    if (source == ReplacementPlan::kDropped) continue;
    const auto depth = static_cast<std::size_t>(pushes - 1 - pushed);
    if (source == ReplacementPlan::kNewEntry) {
      after.code[depth] = row.replacement.codes[i];
    } else {
      const auto from = static_cast<std::size_t>(count - 1 - source);
      after.code[depth] = before.code[from];
      after.not_code[depth] = before.not_code[from];
    }
    ++pushed;
  }
  return after;
}

// After one entry was pushed: everything is one deeper.
StackFacts facts_after_push(const StackFacts& before) {
  StackFacts after;
  // Known no deeper than the facts reach, so that a loop of pushes leaves
  // finitely many different facts.
  after.min_top = std::min(before.min_top + 1, kFactDepths);
  for (std::size_t depth = 1; depth < kFactDepths; ++depth) {
    after.code[depth] = before.code[depth - 1];
    after.not_code[depth] = before.not_code[depth - 1];
  }
  return after;
}

// After a scan row's action: a pull pushes one lexeme (the lexeme source
// promises it), a sub-keyword or function name rewrites the top code, a
// new line or a predicate leaves the stack alone.  Not called for the
// actions that end the request.
StackFacts facts_after_scan_action(int16_t action, StackFacts facts) {
  if (decided_by_predicate(action)) return facts;
  switch (action) {
    case 0:
    case SA_NEWLINE:
      return facts;
    case SA_PULL:
    case SA_NEWLINE_PULL:
      return facts_after_push(facts);
    case SA_SUBKEYWORD:
    case SA_FUNCTION_NAME:
      facts.code[0] = 0;
      facts.not_code[0].clear();
      return facts;
    default:
      return {};
  }
}

// A pattern tried where the facts hold: it fails, it holds, or the code
// must still test `condition`.
struct PatternTest {
  enum Outcome { fails, holds, open } outcome = open;
  std::string condition;  // the tests left, when open
  int single_depth = -1;  // when open on one code test alone: its depth
  int single_code = 0;    // and its code
};

// `top` names the stack's top index as the code reads it.
std::string entry_ref(int depth, const std::string& top) {
  return depth == 0 ? "c[" + top + "]" : "c[" + top + " - " + std::to_string(depth) + "]";
}

PatternTest test_pattern(const Pattern& pattern, const StackFacts& facts,
                         const std::string& top = "s.top") {
  PatternTest test;
  std::vector<std::string> tests;
  const int deepest = pattern.count - 1;
  if (facts.min_top < deepest) tests.push_back(top + " >= " + std::to_string(deepest));
  int code_tests = 0;
  for (int depth = 0; depth <= deepest; ++depth) {
    const TokenCode wanted = pattern.codes[deepest - depth];
    if (wanted == TK_ANY) continue;
    const auto at = static_cast<std::size_t>(depth);
    if (facts.code[at] != 0) {
      if (facts.code[at] != wanted) return {PatternTest::fails, "", -1, 0};
      continue;
    }
    if (facts.not_code[at].count(wanted) != 0) return {PatternTest::fails, "", -1, 0};
    tests.push_back(entry_ref(depth, top) + " == " + code_name(wanted));
    test.single_depth = depth;
    test.single_code = wanted;
    ++code_tests;
  }
  if (tests.empty()) return {PatternTest::holds, "", -1, 0};
  for (const std::string& part : tests) {
    if (!test.condition.empty()) test.condition += " && ";
    test.condition += part;
  }
  if (tests.size() != 1 || code_tests != 1) test.single_depth = -1;
  return test;
}

// Where a jump to row `target` lands when `facts` hold: the first row from
// there whose pattern they do not make fail (a scan row decided by its
// predicate is always tried), and whether they make its pattern hold.
struct Landing {
  int row;
  bool holds;
};

Landing landing(std::span<const ProductionRow> rows, Machine machine, int target,
                const StackFacts& facts) {
  const int count = static_cast<int>(rows.size());
  for (int t = target; t < count; ++t) {
    const ProductionRow& row = rows[static_cast<std::size_t>(t)];
    if (machine == Machine::scan && decided_by_predicate(row.action)) return {t, false};
    const PatternTest test = test_pattern(row.pattern, facts);
    if (test.outcome != PatternTest::fails) return {t, test.outcome == PatternTest::holds};
  }
  return {count, false};
}

// Whether every mode-1 request of a scan program that goes on has delivered
// exactly one token: no row such a request can reach ends it in another
// way.  Walks the rows reachable from the entry rows, each with what is
// known of the stack there and the subroutine stack: by failing, by the
// next field and by returns.
bool requests_deliver_once(std::span<const ProductionRow> rows) {
  const int count = static_cast<int>(rows.size());
  struct State {
    int row;
    StackFacts facts;        // on reaching the row
    std::vector<int> calls;  // the subroutine stack
    auto operator<=>(const State&) const = default;
  };
  std::set<State> seen;
  std::vector<State> todo;
  const auto jump = [&](int target, const StackFacts& facts, const std::vector<int>& calls) {
    todo.push_back({landing(rows, Machine::scan, target, facts).row, facts, calls});
  };
  // A request starts at the row numbered by the scan stack's top index (an
  // empty stack stops it); the last entry row takes every deeper stack.
  for (int16_t top = 0; top <= kLastEntryRow + 1; ++top) {
    StackFacts entry;
    entry.min_top = top;
    jump(first_scan_row(top), entry, {});
  }
  while (!todo.empty()) {
    State state = todo.back();
    todo.pop_back();
    if (state.row >= count || !seen.insert(state).second) continue;
    const int r = state.row;
    const ProductionRow& row = rows[static_cast<std::size_t>(r)];
    const bool predicate = decided_by_predicate(row.action);
    switch (row.action) {
      case 0:
      case SA_PULL:
      case SA_DELIVER:
      case SA_SUBKEYWORD:
      case SA_NEWLINE:
      case SA_NEWLINE_PULL:
      case SA_FUNCTION_NAME:
        break;
      default:
        if (!predicate && row.action < ACTION_FIRST_MESSAGE) return false;
    }
    if (predicate || test_pattern(row.pattern, state.facts).outcome != PatternTest::holds) {
      jump(r + 1, state.facts, state.calls);
    }
    if (row.action >= ACTION_FIRST_MESSAGE || row.action == SA_DELIVER) continue;
    const StackFacts matched =
        predicate ? state.facts : facts_with_pattern(state.facts, row.pattern);
    const StackFacts facts =
        facts_after_scan_action(row.action, facts_after_replacement(row, matched));
    std::vector<int>& calls = state.calls;
    if (row.next == kNextFall) jump(r + 1, facts, calls);
    if (row.next >= 0) jump(row.next, facts, calls);
    if (row.next <= -3 && calls.size() <= static_cast<std::size_t>(scan_subroutine_limit)) {
      calls.push_back(r);
      jump(-row.next, facts, calls);
    }
    if (row.next == kNextReturn && !calls.empty()) {
      const int caller = calls.back();
      calls.pop_back();
      jump(caller + 1, facts, calls);
    }
  }
  return true;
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
    delivers_once_ =
        source_.machine == Machine::statement && requests_deliver_once(source_.scan_table);
    if (source_.machine == Machine::scan) {
      open_scan_function();
    } else {
      open_statement_function();
    }
    emit_dispatch();
    const int count = row_count();
    for (int r = 0; r < count; ++r) emit_row(r);
    write_rows();
    out_ << "  " << row_label(count) << ":\n";
    out_ << write_back_code("    ") << "    return 1;\n}\n\n";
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
    // Flattened: the scan actions' bodies are smaller than their calls, and
    // the compiler's growth limits would leave some of them out of line.
    out_ << "[[gnu::flatten]] int16_t " << source_.function << "(ScanRun& run, int16_t r) {\n"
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
         << "  int16_t r = machine.current_row;\n"
         << "  // Both written back before any code outside the rows runs; nothing\n"
         << "  // there moves the subroutine stack, the syntax stack's top is read\n"
         << "  // again after each call that may move it.\n"
         << "  LocalIndex call_top(calls.top);\n"
         << "  LocalIndex stack_top(s.top);\n";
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
    out_ << write_back_code("      ") << "      return 1;\n  }\n";
  }

  void emit_skip_switch(int r) {
    // The syntax stack keeps its bottom entry; the scan stack may be empty.
    if (source_.machine == Machine::scan) {
      rows_ << "    if (" << top() << " >= 0) {\n";
    } else {
      rows_ << "    {\n";
    }
    rows_ << "      switch (static_cast<int>(c[" << top() << "])) {\n";
    for (int code = 0; code < kTokenCodeCount; ++code) {
      const int target = skip_target(r, code);
      if (target == r) continue;
      rows_ << "        case " << case_value(kFirstTokenCode + code) << ": goto "
            << (target < row_count() ? body_label(target) : row_label(target)) << ";\n";
    }
    rows_ << "        default: break;\n      }\n    }\n";
  }

  void emit_row(int r) {
    const ProductionRow& current = row(r);
    rows_ << "  // " << row_gloss(source_.machine, r, current) << "\n";
    rows_ << "  " << row_label(r) << ":\n";
    if (has_switch(r)) emit_skip_switch(r);
    if (bodies_used_.count(r) != 0) rows_ << "  " << body_label(r) << ":\n";
    rows_ << "  {\n";
    if (source_.machine == Machine::scan) {
      emit_scan_row(r, current);
    } else {
      emit_statement_row(r, current);
    }
    rows_ << "  }\n";
  }

  // The rows, with the labels of matched rows that some jump uses: which
  // ones is known only once every row has been compiled.
  void write_rows() {
    std::istringstream lines(rows_.str());
    std::string line;
    while (std::getline(lines, line)) {
      if (line.rfind(kMatchedMark, 0) == 0) {
        const int r = std::stoi(line.substr(std::string(kMatchedMark).size()));
        if (matched_used_.count(r) != 0) out_ << "  " << matched_label(r) << ":\n";
        continue;
      }
      out_ << line << '\n';
    }
  }

  // The test is a block of its own, so that a jump that knows it holds can
  // land after it without passing the declaration of `top`.
  void emit_match(int r, const Pattern& pattern) {
    rows_ << "    {\n"
          << "      const int top = " << top() << ";\n"
          << "      if (!(" << match_condition(pattern) << ")) goto " << row_label(r + 1) << ";\n"
          << "    }\n"
          << kMatchedMark << r << "\n";
  }

  static std::string matched_label(int r) { return "matched_" + std::to_string(r); }

  // A jump to row `target` where `facts` hold: straight on to the first row
  // from there that can still match, past its test when the facts decide it,
  // after testing only what they leave open otherwise.  Rows passed over are
  // exactly those whose pattern the facts make fail; a predicate row is
  // always tried, and a run of open tests ends at the row's own code.
  void emit_jump(int target, StackFacts facts, const char* indent) {
    int open_tests = 0;
    for (int t = target;; ++t) {
      if (t >= row_count() ||
          (source_.machine == Machine::scan && decided_by_predicate(row(t).action))) {
        rows_ << indent << "goto " << row_label(t) << ";\n";
        return;
      }
      const PatternTest test = test_pattern(row(t).pattern, facts, top());
      if (test.outcome == PatternTest::fails) continue;
      if (test.outcome == PatternTest::holds) {
        rows_ << indent << "goto " << matched_label(t) << ";\n";
        matched_used_.insert(t);
        return;
      }
      if (open_tests == kMostOpenTests) {
        rows_ << indent << "goto " << row_label(t) << ";\n";
        return;
      }
      ++open_tests;
      if (test.single_depth >= 0) {
        const SwitchRun run = switch_run(t, facts, test.single_depth);
        if (run.cases.size() >= kLongSwitchRun) {
          emit_switch_run(run, test.single_depth, indent);
          facts = run.facts_after;
          t = run.end - 1;
          continue;
        }
      }
      rows_ << indent << "if (" << test.condition << ") goto " << matched_label(t) << ";\n";
      matched_used_.insert(t);
      if (test.single_depth >= 0) {
        facts.not_code[static_cast<std::size_t>(test.single_depth)].insert(test.single_code);
      }
    }
  }

  // Rows from `first` on that each test one code at `depth` alone (rows the
  // facts make fail between them left out), as the cases of a switch.
  struct SwitchRun {
    std::vector<std::pair<int, int>> cases;  // code, row
    int end;                                 // the first row after them
    StackFacts facts_after;                  // none of the codes is there
  };

  SwitchRun switch_run(int first, StackFacts facts, int depth) const {
    SwitchRun run;
    int t = first;
    for (; t < row_count(); ++t) {
      if (source_.machine == Machine::scan && decided_by_predicate(row(t).action)) break;
      const PatternTest test = test_pattern(row(t).pattern, facts, top());
      if (test.outcome == PatternTest::fails) continue;
      if (test.outcome == PatternTest::holds || test.single_depth != depth) break;
      run.cases.emplace_back(test.single_code, t);
      facts.not_code[static_cast<std::size_t>(depth)].insert(test.single_code);
    }
    run.end = t;
    run.facts_after = facts;
    return run;
  }

  void emit_switch_run(const SwitchRun& run, int depth, const char* indent) {
    rows_ << indent << "switch (static_cast<int>(" << entry_ref(depth, top()) << ")) {\n";
    for (const auto& [code, t] : run.cases) {
      rows_ << indent << "  case " << case_value(code) << ": goto " << matched_label(t) << ";\n";
      matched_used_.insert(t);
    }
    rows_ << indent << "  default: break;\n" << indent << "}\n";
  }

  std::string row_ref(int r) const {
    return std::string(source_.rows) + "[" + std::to_string(r) + "]";
  }

  void emit_scan_row(int r, const ProductionRow& current) {
    const int16_t action = current.action;
    if (decided_by_predicate(action)) {
      rows_ << "    if (!scan_predicate_holds(run, " << action << ")) goto " << row_label(r + 1)
            << ";\n";
    } else {
      emit_match(r, current.pattern);
    }
    rows_ << "    scan_row_matched(run, " << r << ", " << action << ");\n";
    if (action >= ACTION_FIRST_MESSAGE) {
      rows_ << "    return stop_scan_with_message(run, " << action << ");\n";
      return;
    }
    if (current.replacement.count >= 0) emit_replacement_in_place(r, current, "scan");
    if (!emit_scan_action(action)) return;
    // A predicate row's pattern was not tested.
    StackFacts facts;
    if (!decided_by_predicate(action)) {
      facts = facts_after_scan_action(
          action, facts_after_replacement(current, facts_of_pattern(current.pattern)));
    }
    emit_next(r, current.next, "scan_subroutine_limit", facts);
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
        rows_ << "    if (!scan_pull(run)) return 1;\n";
        return true;
      case SA_DELIVER:
        rows_ << "    scan.scan_running = 0;\n"
              << "    if (!scan_deliver(run)) return 1;\n"
              << "    return scan.scan_error;\n";
        return false;
      case SA_NO_DELIVERY:
        rows_ << "    scan.scan_running = 0;\n    return scan.scan_error;\n";
        return false;
      default:
        rows_ << "    if (!run_scan_action(run, " << action << ")) return 1;\n"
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
      write_back_indices();
      rows_ << "    save_matched(" << row_ref(r)
            << ".pattern, stack, machine.wildcard_queue, machine.symbol_queue);\n";
    } else if (needs_queues) {
      emit_saves(current, takes);
    }
    if (action >= ACTION_FIRST_MESSAGE) {
      write_back_indices();
      rows_ << "    stop_statements_with_message(run, " << action << ");\n    return 0;\n";
      return;
    }
    if (runs_routine) {
      write_back_indices();
      rows_ << "    run_action(run, " << action << ");\n"
            << "    stack_top.read_again();\n"
            << "    if (!machine.running) return 0;\n";
    }
    if (current.replacement.count >= 0) {
      if (needs_queues && takes.known) {
        emit_replacement_from_queues(r, current, takes);
      } else if (needs_queues) {
        write_back_indices();
        rows_ << "    if (!replacement_done(run, replace_matched(" << row_ref(r)
              << ", stack, machine.wildcard_queue, machine.symbol_queue), " << r << ")) return 1;\n"
              << "    stack_top.read_again();\n";
      } else {
        emit_replacement_in_place(r, current, "machine");
      }
    }
    if (is_request(action)) {
      if (action != ACTION_ASSIGNMENT_TEST) {
        rows_ << "    machine.clause_start = " << (action == ACTION_REQUEST_CLAUSE_START ? 1 : 0)
              << ";\n";
      }
      write_back_indices();
      rows_ << "    if (!token_requested<" << source_.scan << ">(run, "
            << (action == ACTION_ASSIGNMENT_TEST ? 2 : 1) << ", " << r << ")) return 1;\n"
            << "    stack_top.read_again();\n";
    }
    emit_next(r, current.next, "subroutine_stack_limit", facts_after_statement_row(current));
  }

  // An action routine may rewrite the stack; a mode-1 request delivers one
  // token when the scan program can end it in no other way; the assignment
  // test may deliver none.
  StackFacts facts_after_statement_row(const ProductionRow& current) const {
    const int16_t action = current.action;
    if (action != 0 && !is_request(action)) return {};
    StackFacts facts = facts_after_replacement(current, facts_of_pattern(current.pattern));
    if (!is_request(action)) return facts;
    if (action == ACTION_ASSIGNMENT_TEST || !delivers_once_) return {};
    return facts_after_push(facts);
  }

  // The entries save_matched would keep that the replacement pushes back,
  // before the routine runs: it may rewrite the matched entries.
  void emit_saves(const ProductionRow& current, const QueueTakes& takes) {
    for (int i = 0; i < current.replacement.count; ++i) {
      if (takes.depth[i] < 0) continue;
      rows_ << "    save_entry_at(machine." << takes.queue[i] << ".entries[" << int{takes.slot[i]}
            << "], s, " << top() << " - " << int{takes.depth[i]} << ");\n";
    }
  }

  // replace_matched with the queue entries it takes worked out here.
  void emit_replacement_from_queues(int r, const ProductionRow& current, const QueueTakes& takes) {
    const ReplacementPlan& plan = current.plan;
    const int count = current.pattern.count;
    // The steps below work on the stack in memory.
    write_back_indices();
    rows_ << "    {\n";
    if (plan.pushes > count) {
      rows_ << "      if (s.top + " << plan.pushes - count << " >= s.capacity) return no_room(run, "
            << r << ");\n";
    }
    bool new_entries = false;
    for (int i = 0; i < current.replacement.count; ++i) {
      new_entries = new_entries || plan.source[i] == ReplacementPlan::kNewEntry;
    }
    if (new_entries) {
      rows_ << "      const NewEntryPlaces places = NewEntryPlaces::of(stack, " << count << ");\n";
    }
    rows_ << "      s.top = static_cast<int16_t>(s.top - " << count << ");\n";
    for (int i = 0; i < current.replacement.count; ++i) {
      if (takes.depth[i] >= 0) {
        rows_ << "      push_saved(s, machine." << takes.queue[i] << ".entries["
              << int{takes.slot[i]} << "]);\n";
      } else if (plan.source[i] == ReplacementPlan::kNewEntry) {
        rows_ << "      push_new_entry(stack, " << code_name(current.replacement.codes[i])
              << ", places.at(" << i << "));\n";
      }
    }
    rows_ << "    }\n    stack_top.read_again();\n";
  }

  // replace_in_place with the row's plan worked out here: each pushed entry
  // is written straight into its slot, in the same order, and the stack's
  // room is tested only when the row pushes more entries than it matched.
  void emit_replacement_in_place(int r, const ProductionRow& current, const char* machine) {
    const ReplacementPlan& plan = current.plan;
    if (!plan.direct) {
      write_back_indices();
      rows_ << "    if (!replacement_done(run, replace_in_place(" << row_ref(r) << ", stack, "
            << machine << ".wildcard_queue, " << machine << ".symbol_queue), " << r
            << ")) return 1;\n";
      read_top_again();
      return;
    }
    const int count = current.pattern.count;
    rows_ << "    {\n      const int base = " << top() << " - " << count - 1 << ";\n";
    if (plan.pushes > count) {
      rows_ << "      if (" << top() << " + " << plan.pushes - count << " >= s.capacity) "
            << leaving("no_room(run, " + std::to_string(r) + ")") << "\n";
    }
    // A new entry's place is the deepest matched entry's for the first code,
    // the top one's for the others; where the new entry lands on that very
    // slot (no earlier push has reached it), the place is there already.
    const auto place_in_slot = [count](int i, int pushed) {
      return i == 0 ? pushed == 0 : pushed == count - 1;
    };
    bool later_read = false;
    int pushed = 0;
    for (int i = 0; i < current.replacement.count; ++i) {
      const int8_t source = plan.source[i];
      if (source == ReplacementPlan::kDropped) continue;
      later_read = later_read ||
                   (source == ReplacementPlan::kNewEntry && i > 0 && !place_in_slot(i, pushed));
      ++pushed;
    }
    if (later_read) rows_ << "      const TokenPlace later = s.places[" << top() << "];\n";
    pushed = 0;
    for (int i = 0; i < current.replacement.count; ++i) {
      const int8_t source = plan.source[i];
      if (source == ReplacementPlan::kDropped) continue;
      const std::string code = code_name(current.replacement.codes[i]);
      if (source == ReplacementPlan::kNewEntry && place_in_slot(i, pushed)) {
        rows_ << "      set_new_code(s, base + " << pushed << ", " << code << ");\n";
      } else if (source == ReplacementPlan::kNewEntry) {
        rows_ << "      set_new_entry(s, base + " << pushed << ", " << code << ", "
              << (i == 0 ? "s.places[base]" : "later") << ");\n";
      } else if (source != pushed) {
        rows_ << "      move_entry(s, base + " << static_cast<int>(source) << ", base + " << pushed
              << ");\n";
      }
      ++pushed;
    }
    if (pushed != count) {
      rows_ << "      " << top() << " = static_cast<int16_t>(base + " << pushed - 1 << ");\n";
    }
    rows_ << "    }\n";
  }

  void emit_next(int r, int16_t next, const char* call_limit, const StackFacts& facts) {
    if (next == kNextFall) {
      emit_jump(r + 1, facts, "    ");
    } else if (next == kNextReturn) {
      const std::string top = call_top();
      rows_ << "    if (" << top << " < 0) " << leaving("returned_with_no_caller(run)") << "\n"
            << "    r = static_cast<int16_t>(calls.rows[" << top << "--] + 1);\n";
      // A few likely targets are cheaper to test than the dispatch switch.
      const auto targets = return_targets_.find(r);
      if (targets != return_targets_.end() && targets->second.size() <= kFewReturnTargets) {
        for (int target : targets->second) {
          rows_ << "    if (r == " << target << ") {\n";
          emit_jump(target, facts, "      ");
          rows_ << "    }\n";
        }
      }
      rows_ << "    goto dispatch;\n";
    } else if (next >= 0) {
      emit_jump(next, facts, "    ");
    } else {
      emit_call_chain(r, call_limit, facts);
      const std::string top = call_top();
      rows_ << "    if (" << top << " >= " << call_limit << ") " << leaving("called_too_deep(run)")
            << "\n"
            << "    calls.rows[++" << top << "] = " << r << ";\n";
      emit_jump(-next, facts, "    ");
    }
  }

  // A row that only calls: its pattern tested, nothing else done.
  bool only_calls(int r) const {
    const ProductionRow& current = row(r);
    return current.action == 0 && current.replacement.count < 0 && current.next <= -3;
  }

  // The calls made one after another from row `r`'s call: each lands on a
  // row that only calls, with nothing tested on the way.
  struct CallChain {
    std::vector<int> rows;  // the rows pushed, in order
    StackFacts facts;       // after the last call
  };

  CallChain call_chain(int r, StackFacts facts) const {
    CallChain chain{{r}, facts};
    for (int t = -row(r).next; chain.rows.size() < kLongestCallChain;) {
      const Landing land = landing(source_.table, source_.machine, t, chain.facts);
      if (!land.holds || !only_calls(land.row)) break;
      chain.rows.push_back(land.row);
      chain.facts = facts_with_pattern(chain.facts, row(land.row).pattern);
      t = -row(land.row).next;
    }
    return chain;
  }

  // A chain of calls tests the depth once: with room for all of them, each
  // call's own test would pass.  Without, the calls go one by one as below.
  void emit_call_chain(int r, const char* call_limit, const StackFacts& facts) {
    if (source_.machine != Machine::statement) return;
    const CallChain chain = call_chain(r, facts);
    const auto count = static_cast<int>(chain.rows.size());
    if (count < 2) return;
    const std::string top = call_top();
    rows_ << "    if (" << top << " < " << call_limit << " - " << count - 1 << ") {\n";
    for (int i = 0; i < count; ++i) {
      rows_ << "      calls.rows[" << top << " + " << i + 1 << "] = " << chain.rows[i] << ";\n";
    }
    rows_ << "      " << top << " = static_cast<int16_t>(" << top << " + " << count << ");\n";
    emit_jump(-row(chain.rows.back()).next, chain.facts, "      ");
    rows_ << "    }\n";
  }

  // The subroutine stack's top index as the rows use it: the statement
  // program keeps it in a local (its calls are many), the scan program
  // in place.
  std::string call_top() const {
    return source_.machine == Machine::statement ? "call_top.value" : "calls.top";
  }

  // The stack's top index as the rows use it: the statement program keeps
  // it in a local, which stores through the stacks' arrays cannot
  // disturb; the scan program's actions use the scan stack too often.
  std::string top() const {
    return source_.machine == Machine::statement ? "stack_top.value" : "s.top";
  }

  // Before any code outside the rows runs, and before leaving them: the
  // indices in memory are the true ones there.
  void write_back_indices() { rows_ << write_back_code("    "); }
  std::string write_back_code(const std::string& indent) const {
    if (source_.machine != Machine::statement) return "";
    return indent + "call_top.write_back();\n" + indent + "stack_top.write_back();\n";
  }
  void read_top_again() {
    if (source_.machine == Machine::statement) rows_ << "    stack_top.read_again();\n";
  }

  // A return that reports (the report reads the syntax stack's top index).
  std::string leaving(const std::string& report) const {
    if (source_.machine != Machine::statement) return "return " + report + ";";
    return "{\n" + write_back_code("      ") + "      return " + report + ";\n    }";
  }

  const ProgramSource& source_;
  std::ostream& out_;
  std::ostringstream rows_;     // the rows' code, before the labels are settled
  bool delivers_once_ = false;  // a mode-1 request that goes on has delivered one token
  std::set<int> matched_used_;  // rows whose matched label some jump uses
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
      {Machine::scan,
       "compiled_classic_scan_request",
       "scan_program_rows",
       "",
       scan_program_rows,
       kClassicScanIndex.first_candidate,
       {}},
      {Machine::statement, "compiled_classic_statement_machine", "statement_program_rows",
       "compiled_classic_scan_request", statement_program_rows,
       kClassicStatementIndex.first_candidate, scan_program_rows},
      {Machine::scan,
       "compiled_modern_scan_request",
       "modern::kScan.rows",
       "",
       modern::kScan.rows,
       kModernScanIndex.first_candidate,
       {}},
      {Machine::statement, "compiled_modern_statement_machine", "modern::kStatement.rows",
       "compiled_modern_scan_request", modern::kStatement.rows,
       kModernStatementIndex.first_candidate, modern::kScan.rows},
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
