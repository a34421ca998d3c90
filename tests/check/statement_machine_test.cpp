// The statement machine over small programs written here, with a scripted
// scan layer and logging action routines in place of the real ones.
#include "check/statement_machine.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "check/run.h"
#include "core/token_codes.h"

namespace talpo {
namespace {

// These two go in a replacement's count: -1 leaves the matched entries on the stack, 0 takes them
// off and pushes nothing. A positive count is the number of codes to push.
constexpr int16_t kKeep = -1;
constexpr int16_t kDelete = 0;
// These two go in a row's last field. -1 goes on to the row below and -2 returns from a call. A
// positive number jumps to that row, counted from 0, and -3 or lower calls the row with the sign
// dropped, so that -3 calls row 3.
constexpr int16_t kFall = -1;
constexpr int16_t kReturn = -2;

// Fake action codes: any code below 3000 other than 0 and 2101 to 2103 goes
// to the action hook.
constexpr int16_t kLog = 2050;   // only logged
constexpr int16_t kStop = 2099;  // logged, then clears `running`

// What RecordingSpeaker logs for one error tone. A message row sounds it twice, while an internal
// error sounds it once, so the tests can tell the two apart by the log alone.
const std::vector<std::string> kErrorTone{"on 200", "wait 300", "off"};
const std::string kBlankText(250, ' ');  // the text of every entry after preparation
constexpr std::size_t kRunaway = 1000;   // no program here logs this much; a looping machine does

// fake_scan compares the code with 0 to decide whether to push, so this value must stay zero.
constexpr TokenCode kNoToken = static_cast<TokenCode>(0);

// The fields are filled by position in the tests: {TK_EOL, "\n", 1} stops the run, and leaving out
// the third value gives 0, a normal delivery.
struct ScriptedToken {
  TokenCode code;  // kNoToken pushes nothing (mode 2 without "=")
  const char* text;
  int16_t result = 0;  // 1: the scan layer stops the run; nothing is pushed
};

// The scan and action hooks both reach this object through the context pointer and write to the
// same log. The log therefore shows the order of requests and actions as one sequence, which the
// step order tests rely on.
struct Fake {
  std::vector<ScriptedToken> tokens;  // delivered one per request, in order
  std::size_t delivered = 0;
  std::vector<std::string> log;
  std::function<void(Run&, int16_t)> on_action;  // extra effect of an action
};

// Lists the codes from the deepest entry to the top one, such as "[TK_BOTTOM TK_SYMBOL]". An empty
// stack, with top at -1, gives "[]", and a code without a name is shown as its number.
std::string stack_codes(const Run& run) {
  const EntryStack<51>& stack = run.statement.syntax_stack;
  std::string codes = "[";
  for (int i = 0; i <= stack.top; ++i) {
    if (i > 0) codes += " ";
    const char* name = token_name(stack.codes[i]);
    codes += name != nullptr ? name : std::to_string(stack.codes[i]);
  }
  return codes + "]";
}

// The log line is written before the push, so its "top" is the stack as the request found it: "top
// 0" means that only TK_BOTTOM was there. "cs" is clause_start, which the machine must have set
// before it calls.
int16_t fake_scan(void* context, Run& run, int16_t mode) {
  Fake& fake = *static_cast<Fake*>(context);
  StatementMachine& machine = run.statement;
  fake.log.push_back("scan " + std::to_string(mode) + " cs " +
                     std::to_string(machine.clause_start) + " top " +
                     std::to_string(machine.syntax_stack.top));
  // A program that asks for more than its script holds fails the test, and the 1 makes the machine
  // stop instead of reading past the end of the vector.
  if (fake.delivered >= fake.tokens.size()) {
    ADD_FAILURE() << "no scripted token left";
    return 1;
  }
  const ScriptedToken& token = fake.tokens[fake.delivered++];
  // The stop comes before the push, so the stack stays as it was, though the token counts as
  // delivered.
  if (token.result != 0) return token.result;
  if (token.code != 0) {
    EntryStack<51>& stack = machine.syntax_stack;
    // There is no bounds check here: the machine has to refuse a request when top is 50, the last
    // entry of the stack, before it calls this hook.
    ++stack.top;
    stack.codes[stack.top] = token.code;
    stack.texts[stack.top] = keep_text(run, token.text);
  }
  return 0;
}

// The stack is logged before on_action can change it, so the line shows what the action was given.
void fake_action(void* context, Run& run, int16_t code) {
  Fake& fake = *static_cast<Fake*>(context);
  fake.log.push_back("action " + std::to_string(code) + " " + stack_codes(run));
  // Requests count toward the limit as well, since both hooks share the log. Clearing `running`
  // ends the loop, so that a faulty table gives a failed test and not a hanging one.
  if (fake.log.size() > kRunaway) {
    ADD_FAILURE() << "the program does not end";
    run.statement.running = 0;
  }
  // This is called for kStop too, so an effect meant for one row must test the code itself.
  if (fake.on_action) fake.on_action(run, code);
  if (code == kStop) run.statement.running = 0;
}

// Used both for expected entries and for those read back. It owns no text: the pointers are string
// literals, or point to what the machine's stack refers to, and must not outlive it.
struct Entry {
  TokenCode code;
  const char* text;
};

// One machine with its own console, speaker, script and log. The order of the members matters,
// because `run` is built from the console and speaker above it. `hooks` keeps the address of this
// object's own `fake`, so a copied Machine would still use the script and log of the first.
struct Machine {
  BufferConsole console;
  RecordingSpeaker speaker;
  Run run{console, speaker};
  Fake fake;
  MachineHooks hooks{&fake, fake_scan, fake_action};

  // After this the stack holds one entry, TK_BOTTOM at index 0, and the subroutine stack is empty.
  // Tests push above that entry.
  Machine() { prepare_statement_machine(run); }

  void push(TokenCode code, const char* text = " ") {
    EntryStack<51>& stack = run.statement.syntax_stack;
    ++stack.top;
    stack.codes[stack.top] = code;
    stack.texts[stack.top] = keep_text(run, text);
  }
  // `top` is an index and not a count: fill_to(49) on a new machine adds 49 entries above
  // TK_BOTTOM and leaves room for just one more. A stack already that high is left alone.
  void fill_to(int top, TokenCode code = TK_SYMBOL) {
    while (run.statement.syntax_stack.top < top) push(code, "x");
  }
  // Runs the rows from row 0. The result is 0 when the run ends because `running` was cleared,
  // also after a message, and 1 when the machine finds an internal error or the scan layer stops
  // it.
  int go(const std::vector<ProductionRow>& rows) {
    return run_statement_machine(run, rows.data(), static_cast<int>(rows.size()), hooks);
  }
  std::vector<Entry> entries() const {
    const EntryStack<51>& stack = run.statement.syntax_stack;
    std::vector<Entry> all;
    for (int i = 0; i <= stack.top; ++i) all.push_back({stack.codes[i], stack.texts[i]});
    return all;
  }
  int16_t top() const { return run.statement.syntax_stack.top; }
};

// The size is asserted first so that the loop cannot index past `actual`. The assertion leaves
// only this function, and the calling test goes on.
void expect_entries(const Machine& m, const std::vector<Entry>& expected) {
  std::vector<Entry> actual = m.entries();
  ASSERT_EQ(actual.size(), expected.size()) << stack_codes(m.run);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i));
    EXPECT_EQ(actual[i].code, expected[i].code);
    EXPECT_STREQ(actual[i].text, expected[i].text);
  }
}

// A row that never matches on these stacks, to fill row numbers.
const ProductionRow kNever{{1, {TK_CONTINUATION}}, {kKeep, {}}, 3021, kFall};
// Matches any stack that is not empty and ends the run with result 0. Placed after a row that
// should fail, it turns a missed failure into a wrong result or an extra log line instead of a run
// off the table.
const ProductionRow kStopRow{{1, {TK_ANY}}, {kKeep, {}}, kStop, kFall};

// ---- The failure table ----

TEST(StatementMachineFailures, MessageRowEndsTheRunWithTwoTones) {
  // The alarm setting decides only about the tones: the message text and the result are the same
  // with and without it. The empty hook log shows that 3021 is handled by the machine and that
  // kStopRow is not reached.
  for (int16_t alarm : {1, 0}) {
    SCOPED_TRACE(alarm);
    Machine m;
    m.run.audible_alarm = alarm;
    const int result = m.go({{{1, {TK_ANY}}, {kKeep, {}}, 3021, kFall}, kStopRow});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m.run.statement.running, 0);
    EXPECT_EQ(m.console.text, "\nInvalid data on end of clause\n");
    std::vector<std::string> tones;
    if (alarm) {
      tones = kErrorTone;
      tones.insert(tones.end(), kErrorTone.begin(), kErrorTone.end());
    }
    EXPECT_EQ(m.speaker.log, tones);
    EXPECT_TRUE(m.fake.log.empty());
  }
}

TEST(StatementMachineFailures, ActionClearingRunningSkipsTheRestOfTheRow) {
  Machine m;
  // Had the row gone on, it would have pushed NT_DO and returned with an
  // empty subroutine stack (message 5).
  const int result = m.go({{{1, {TK_BOTTOM}}, {1, {NT_DO}}, kStop, kReturn}});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.console.text, "");
  EXPECT_TRUE(m.speaker.log.empty());
  expect_entries(m, {{TK_BOTTOM, kBlankText.c_str()}});
}

TEST(StatementMachineFailures, UnknownActionIsReportedByTheRealRoutines) {
  Machine m;
  // Only the action hook is replaced; scanning stays scripted. The real routine reports the
  // unknown code and ends the run, which gives result 0, unlike the errors the machine finds
  // itself.
  m.hooks.run_action = real_machine_hooks().run_action;
  const int result = m.go({{{1, {TK_ANY}}, {kKeep, {}}, 2019, kFall}, kStopRow});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.console.text, "\nTALPO error: Invalid action routine 2019\n");
  EXPECT_EQ(m.speaker.log, kErrorTone);
}

// The three kinds of request share one limit, and it is tested before the scan layer is called, so
// no token is taken from the source and lost. The number in the message is the top index.
TEST(StatementMachineFailures, TokenRequestAtTopFiftyOverflows) {
  for (int16_t action : {ACTION_REQUEST, ACTION_REQUEST_CLAUSE_START, ACTION_ASSIGNMENT_TEST}) {
    SCOPED_TRACE(action);
    Machine m;
    m.fill_to(50);
    const int result = m.go({{{1, {TK_ANY}}, {kKeep, {}}, action, kFall}, kStopRow});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.console.text, "\nTALPO error: PL syn stack overflow(50)\n");
    EXPECT_EQ(m.speaker.log, kErrorTone);
    EXPECT_TRUE(m.fake.log.empty()) << "the scan layer is not asked";
    EXPECT_EQ(m.top(), 50);
  }
}

// The other side of the limit: the first request finds top 49 and its token fills entry 50, then
// the second is refused. The single log line proves that the second never reached the scan layer.
TEST(StatementMachineFailures, TokenRequestAtTopFortyNineIsTheLastOne) {
  Machine m;
  m.fill_to(49);
  m.fake.tokens = {{TK_EOL, "\n"}};
  const ProductionRow request{{1, {TK_ANY}}, {kKeep, {}}, ACTION_REQUEST, kFall};
  const int result = m.go({request, request, kStopRow});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m.fake.log, std::vector<std::string>{"scan 1 cs 0 top 49"});
  EXPECT_EQ(m.top(), 50);
  EXPECT_EQ(m.console.text, "\nTALPO error: PL syn stack overflow(50)\n");
}

TEST(StatementMachineFailures, ReturnWithoutACallUnderflows) {
  Machine m;
  const int result = m.go({{{1, {TK_ANY}}, {kKeep, {}}, 0, kReturn}, kStopRow});
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m.console.text, "\nTALPO error: PL subroutine stack underflow\n");
  EXPECT_EQ(m.speaker.log, kErrorTone);
}

TEST(StatementMachineFailures, HundredNestedCallsAndNoMore) {
  Machine m;
  // Row 3 calls itself: the first 100 calls are accepted, the 101st is not.
  const int result = m.go(
      {{{1, {TK_ANY}}, {kKeep, {}}, 0, 3}, kNever, kNever, {{1, {TK_ANY}}, {kKeep, {}}, kLog, -3}});
  EXPECT_EQ(result, 1);
  // Row 3 logs before it calls, so the refused call has its log line too: 100 accepted and 1
  // refused make 101. The accepted ones fill entries 0 to 99 of the subroutine stack, which leaves
  // its top at 99.
  EXPECT_EQ(m.fake.log.size(), 101u);
  EXPECT_EQ(m.run.statement.subroutine_stack.top, 99);
  EXPECT_EQ(m.console.text, "\nTALPO error: PL subroutine stack overflow\n");
  EXPECT_EQ(m.speaker.log, kErrorTone);
}

TEST(StatementMachineFailures, ReplacementWithoutSavedEntryIsAnInternalError) {
  struct Case {
    const char* label;
    std::vector<Entry> stack;  // above TK_BOTTOM
    Pattern pattern;
    Replacement replacement;
    const char* text;
  } cases[] = {
      {"no wildcard in the pattern",
       {},
       {1, {TK_BOTTOM}},
       {1, {TK_ANY}},
       "\nTALPO error: PL any mis-match at 2\n"},
      {"one wildcard, two put back",
       {{TK_EOL, "\n"}},
       {1, {TK_ANY}},
       {2, {TK_ANY, TK_ANY}},
       "\nTALPO error: PL any mis-match at 2\n"},
      {"no symbol in the pattern",
       {},
       {1, {TK_BOTTOM}},
       {1, {TK_SYMBOL}},
       "\nTALPO error: PL symbol mis-match at 2\n"},
      // A symbol matched by the wildcard is saved as a wildcard entry only.
      {"symbol matched by the wildcard",
       {{TK_SYMBOL, "x"}},
       {1, {TK_ANY}},
       {1, {TK_SYMBOL}},
       "\nTALPO error: PL symbol mis-match at 2\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Machine m;
    for (const Entry& e : c.stack) m.push(e.code, e.text);
    // Two rows that never match put the tested row at index 2, which is the number the messages
    // must name.
    const int result = m.go({kNever, kNever, {c.pattern, c.replacement, 0, kFall}, kStopRow});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.console.text, c.text);
    EXPECT_EQ(m.speaker.log, kErrorTone);
  }
}

// A stop from the scan layer is passed on as result 1 without any text or tone from the machine
// itself, in contrast to its internal errors.
TEST(StatementMachineFailures, ScanLayerStopsTheRun) {
  for (int16_t action : {ACTION_REQUEST, ACTION_REQUEST_CLAUSE_START, ACTION_ASSIGNMENT_TEST}) {
    SCOPED_TRACE(action);
    Machine m;
    m.fake.tokens = {{TK_EOL, "\n", 1}};
    const int result = m.go({{{1, {TK_ANY}}, {kKeep, {}}, action, kFall}, kStopRow});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(m.fake.log.size(), 1u) << "no row runs after the stop";
    EXPECT_EQ(m.console.text, "");
    EXPECT_TRUE(m.speaker.log.empty());
  }
}

// The new top is the old top less the pattern's count plus the replacement's count, and may be at
// most 50. So 50 - 1 + 2 = 51 and 49 - 1 + 3 = 51 overflow, while 49 - 1 + 2 and 50 - 2 + 2 both
// give 50 and fit.
TEST(StatementMachineFailures, ReplacementPastTheLastEntryPushesNothing) {
  struct Case {
    int top;
    Pattern pattern;
    Replacement replacement;
    bool overflows;
  } cases[] = {
      {50, {1, {TK_EOL}}, {2, {NT_CLAUSE, TK_EOL}}, true},
      {49, {1, {TK_EOL}}, {3, {NT_CLAUSE, NT_CLAUSE, TK_EOL}}, true},
      {49, {1, {TK_EOL}}, {2, {NT_CLAUSE, TK_EOL}}, false},
      {50, {2, {TK_ANY, TK_EOL}}, {2, {NT_CLAUSE, TK_EOL}}, false},
      {50, {1, {TK_EOL}}, {1, {NT_CLAUSE}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("top " + std::to_string(c.top) + " replacement " +
                 std::to_string(c.replacement.count));
    Machine m;
    // Filling to one below and pushing TK_EOL puts the end of line exactly at index c.top, where
    // the patterns look for it.
    m.fill_to(c.top - 1);
    m.push(TK_EOL, "\n");
    const int result = m.go({{c.pattern, c.replacement, 0, kFall}, kStopRow});
    if (c.overflows) {
      EXPECT_EQ(result, 1);
      EXPECT_EQ(m.console.text,
                "\nTALPO error: PL syn stack overflow(" + std::to_string(c.top) + ")\n");
      // The room is checked before the matched entries are taken off: the old top and its TK_EOL
      // are still there. The message gives this old top, 49 in the second case, and not the one
      // that would have been reached.
      EXPECT_EQ(m.top(), c.top);
      EXPECT_EQ(m.run.statement.syntax_stack.codes[c.top], TK_EOL);
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(m.console.text, "");
      EXPECT_EQ(m.run.statement.syntax_stack.codes[m.top()],
                c.replacement.codes[c.replacement.count - 1]);
    }
  }
}

// ---- The step order ----

TEST(StatementMachineSteps, ActionSeesTheMatchedEntriesBeforeReplacement) {
  Machine m;
  m.push(TK_SYMBOL, "a");
  m.push(TK_EOL, "\n");
  const int result =
      m.go({{{2, {TK_SYMBOL, TK_EOL}}, {2, {NT_CLAUSE, TK_EOL}}, kLog, kFall}, kStopRow});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.fake.log, (std::vector<std::string>{
                            "action 2050 [TK_BOTTOM TK_SYMBOL TK_EOL]",
                            "action 2099 [TK_BOTTOM NT_CLAUSE TK_EOL]",
                        }));
}

// The action overwrites the matched entry with KW_DO, yet TK_SYMBOL "abc" comes back, since the
// row saved code and text before it ran the action. Both ways of saving, by symbol and by
// wildcard, must do so.
TEST(StatementMachineSteps, ReplacementBringsBackTheCopySavedBeforeTheAction) {
  for (TokenCode saved_by : {TK_SYMBOL, TK_ANY}) {
    SCOPED_TRACE(token_name(saved_by));
    Machine m;
    m.push(TK_SYMBOL, "abc");
    m.fake.on_action = [](talpo::Run& run, int16_t code) {
      // Without this test the action of kStopRow would overwrite the entry again, after the
      // replacement had restored it.
      if (code != kLog) return;
      EntryStack<51>& stack = run.statement.syntax_stack;
      stack.codes[stack.top] = KW_DO;
      stack.texts[stack.top] = "changed";
    };
    const int result = m.go({{{1, {saved_by}}, {1, {saved_by}}, kLog, kFall}, kStopRow});
    EXPECT_EQ(result, 0);
    expect_entries(m, {{TK_BOTTOM, kBlankText.c_str()}, {TK_SYMBOL, "abc"}});
  }
}

// With kDelete the say entry is gone before the scan layer is asked, hence top 0; with kKeep it is
// still there, hence top 1. The jump to row 2 comes last. If it were not taken, row 1 would match
// and print its message.
TEST(StatementMachineSteps, RequestFollowsTheReplacement) {
  struct Case {
    int16_t replacement;
    const char* scan;
    std::vector<Entry> after;
  } cases[] = {
      {kDelete, "scan 1 cs 0 top 0", {{TK_STRING, "'hi'"}}},
      {kKeep, "scan 1 cs 0 top 1", {{KW_SAY, "say"}, {TK_STRING, "'hi'"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacement);
    Machine m;
    m.push(KW_SAY, "say");
    m.fake.tokens = {{TK_STRING, "'hi'"}};
    // The row named by next sees the new token on top.
    const int result = m.go({{{1, {KW_SAY}}, {c.replacement, {}}, ACTION_REQUEST, 2},
                             {{1, {TK_ANY}}, {kKeep, {}}, 3021, kFall},
                             {{1, {TK_STRING}}, {kKeep, {}}, kStop, kFall}});
    EXPECT_EQ(result, 0);
    EXPECT_EQ(m.console.text, "");
    ASSERT_EQ(m.fake.log.size(), 2u);
    EXPECT_EQ(m.fake.log[0], c.scan);
    std::vector<Entry> after{{TK_BOTTOM, kBlankText.c_str()}};
    after.insert(after.end(), c.after.begin(), c.after.end());
    expect_entries(m, after);
  }
}

// Row 3 matches only if the requested symbol is already on the stack when the call is made. Its
// return leads to row 1, whose stop is the last log line.
TEST(StatementMachineSteps, CallComesAfterTheActionAndTheRequest) {
  Machine m;
  m.fake.tokens = {{TK_SYMBOL, "x"}};
  const int result = m.go({{{1, {TK_BOTTOM}}, {kKeep, {}}, ACTION_REQUEST, -3},
                           {{1, {TK_ANY}}, {kKeep, {}}, kStop, kFall},
                           kNever,
                           {{2, {TK_BOTTOM, TK_SYMBOL}}, {kKeep, {}}, kLog, kReturn}});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.fake.log, (std::vector<std::string>{
                            "scan 1 cs 0 top 0",
                            "action 2050 [TK_BOTTOM TK_SYMBOL]",
                            "action 2099 [TK_BOTTOM TK_SYMBOL]",
                        }));
}

// Row 0 calls row 3, which returns to row 1, and that falls to row 2: the actions come as 2060,
// 2063, 2061, 2099.
TEST(StatementMachineSteps, ReturnContinuesAtTheRowAfterTheCall) {
  Machine m;
  const int result = m.go({{{1, {TK_BOTTOM}}, {kKeep, {}}, 2060, -3},
                           {{1, {TK_BOTTOM}}, {kKeep, {}}, 2061, kFall},
                           kStopRow,
                           {{1, {TK_BOTTOM}}, {kKeep, {}}, 2063, kReturn}});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.fake.log, (std::vector<std::string>{
                            "action 2060 [TK_BOTTOM]",
                            "action 2063 [TK_BOTTOM]",
                            "action 2061 [TK_BOTTOM]",
                            "action 2099 [TK_BOTTOM]",
                        }));
  // The return took its entry off again, so the subroutine stack is as empty as before the call.
  EXPECT_EQ(m.run.statement.subroutine_stack.top, -1);
}

TEST(StatementMachineSteps, ClauseStartFollowsTheRequestKind) {
  Machine m;
  // The last request finds no "=" and pushes nothing, so the final stack has four entries:
  // TK_BOTTOM and the three tokens before it.
  m.fake.tokens = {{TK_SYMBOL, "i"}, {TK_ASSIGN, "="}, {TK_EOL, "\n"}, {kNoToken, ""}};
  const int result = m.go({{{1, {TK_ANY}}, {kKeep, {}}, ACTION_REQUEST_CLAUSE_START, kFall},
                           {{1, {TK_ANY}}, {kKeep, {}}, ACTION_ASSIGNMENT_TEST, kFall},
                           {{1, {TK_ANY}}, {kKeep, {}}, ACTION_REQUEST, kFall},
                           {{1, {TK_ANY}}, {kKeep, {}}, ACTION_ASSIGNMENT_TEST, kFall},
                           kStopRow});
  EXPECT_EQ(result, 0);
  // Mode 2 leaves clause_start as the last request set it.
  EXPECT_EQ(m.fake.log, (std::vector<std::string>{
                            "scan 1 cs 1 top 0",
                            "scan 2 cs 1 top 1",
                            "scan 1 cs 0 top 2",
                            "scan 2 cs 0 top 3",
                            "action 2099 [TK_BOTTOM TK_SYMBOL TK_ASSIGN TK_EOL]",
                        }));
}

// ---- Matching and replacing ----

TEST(StatementMachineRows, MatchingComparesEveryCodeAndNeedsEnoughEntries) {
  // A pattern lists its codes from the deepest to the top one, and its last code is compared with
  // the top entry. A wildcard stands for exactly one entry that exists, so two of them do not
  // match a stack of one.
  struct Case {
    const char* label;
    std::vector<TokenCode> stack;  // from entry 0 up
    Pattern pattern;
    bool matches;
  } cases[] = {
      {"two wildcards, one entry", {TK_BOTTOM}, {2, {TK_ANY, TK_ANY}}, false},
      {"one wildcard, one entry", {TK_BOTTOM}, {1, {TK_ANY}}, true},
      {"two wildcards, two entries", {TK_BOTTOM, TK_SYMBOL}, {2, {TK_ANY, TK_ANY}}, true},
      {"deepest differs", {TK_BOTTOM, NT_DO, TK_EOL}, {2, {NT_IF, TK_EOL}}, false},
      {"top differs", {TK_BOTTOM, NT_DO, TK_EOL}, {2, {NT_DO, TK_SYMBOL}}, false},
      {"whole stack", {TK_BOTTOM, NT_DO, TK_EOL}, {3, {TK_BOTTOM, NT_DO, TK_EOL}}, true},
      {"longer than the stack",
       {TK_BOTTOM, NT_DO, TK_EOL},
       {4, {TK_ANY, TK_BOTTOM, NT_DO, TK_EOL}},
       false},
      {"empty stack", {}, {1, {TK_ANY}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EntryStack<51> stack;
    // A new stack starts with top at -1, so the first code lands in entry 0 and a case without
    // codes stays empty. Texts are not set, as only codes are under test.
    for (TokenCode code : c.stack) stack.codes[++stack.top] = code;
    EXPECT_EQ(match_row(c.pattern, StackRef::of(stack)), c.matches);
  }
  // Through the machine: the two-wildcard message row is passed over.
  Machine m;
  const int result = m.go({{{2, {TK_ANY, TK_ANY}}, {kKeep, {}}, 3021, kFall}, kStopRow});
  EXPECT_EQ(result, 0);
  EXPECT_EQ(m.console.text, "");
}

// Saved symbols and saved wildcard entries are put back separately, each from the deepest up.
// Other codes are pushed with a single blank as text, even when the same code was matched:
// TK_STRING "'s'" comes back as TK_STRING " ". With x and y matched as symbols and one symbol put
// back, x stays and y is dropped.
TEST(StatementMachineRows, ReplacementsPutSavedEntriesBackInOrder) {
  struct Case {
    const char* label;
    std::vector<Entry> stack;  // above TK_BOTTOM
    Pattern pattern;
    Replacement replacement;
    std::vector<Entry> after;  // above TK_BOTTOM
  } cases[] = {
      {"wildcards keep their order",
       {{TK_SYMBOL, "a"}, {TK_STRING, "'b'"}, {TK_EOL, ";"}},
       {3, {TK_ANY, TK_ANY, TK_EOL}},
       {3, {TK_ANY, NT_EXPR, TK_ANY}},
       {{TK_SYMBOL, "a"}, {NT_EXPR, " "}, {TK_STRING, "'b'"}}},
      {"symbols and a wildcard",
       {{TK_SYMBOL, "x"}, {TK_ADDOP, "+"}, {TK_SYMBOL, "y"}},
       {3, {TK_SYMBOL, TK_ANY, TK_SYMBOL}},
       {3, {TK_SYMBOL, TK_ANY, TK_SYMBOL}},
       {{TK_SYMBOL, "x"}, {TK_ADDOP, "+"}, {TK_SYMBOL, "y"}}},
      {"first symbol back is the deepest",
       {{TK_SYMBOL, "x"}, {TK_SYMBOL, "y"}},
       {2, {TK_SYMBOL, TK_SYMBOL}},
       {1, {TK_SYMBOL}},
       {{TK_SYMBOL, "x"}}},
      {"symbol keeps its text",
       {{NT_CONCAT, " "}, {TK_SYMBOL, "abc"}},
       {2, {NT_CONCAT, TK_SYMBOL}},
       {1, {TK_SYMBOL}},
       {{TK_SYMBOL, "abc"}}},
      {"string is an ordinary code",
       {{NT_CONCAT, " "}, {TK_STRING, "'s'"}},
       {2, {NT_CONCAT, TK_STRING}},
       {1, {TK_STRING}},
       {{TK_STRING, " "}}},
      {"integer becomes a number",
       {{NT_CONCAT, " "}, {TK_INTEGER, "12"}},
       {2, {NT_CONCAT, TK_INTEGER}},
       {1, {TK_NUMBER}},
       {{TK_NUMBER, " "}}},
      {"wildcard keeps code and text",
       {{NT_OR, " "}, {TK_SYMBOL, "then"}},
       {2, {NT_OR, TK_ANY}},
       {2, {NT_EXPR, TK_ANY}},
       {{NT_EXPR, " "}, {TK_SYMBOL, "then"}}},
      {"delete", {{NT_CLAUSE, " "}, {TK_EOL, "\n"}}, {2, {NT_CLAUSE, TK_EOL}}, {0, {}}, {}},
      {"keep",
       {{NT_CLAUSE, " "}, {TK_EOL, "\n"}},
       {2, {NT_CLAUSE, TK_EOL}},
       {-1, {}},
       {{NT_CLAUSE, " "}, {TK_EOL, "\n"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Machine m;
    for (const Entry& e : c.stack) m.push(e.code, e.text);
    // Action 0 calls no hook, so the stack compared below is the work of the replacement alone;
    // kStopRow keeps what it finds.
    const int result = m.go({{c.pattern, c.replacement, 0, kFall}, kStopRow});
    EXPECT_EQ(result, 0);
    std::vector<Entry> after{{TK_BOTTOM, kBlankText.c_str()}};
    after.insert(after.end(), c.after.begin(), c.after.end());
    expect_entries(m, after);
  }
}

}  // namespace
}  // namespace talpo
