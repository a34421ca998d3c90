// The direct replacement gives exactly what the queues give: the same
// stack, texts and result, for every shape of replacement.
#include "core/production.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace talpo {
namespace {

using Stack = EntryStack<8>;

// Pushes in list order, so the last pair ends up on top. A Stack has room for eight entries and
// nothing here checks that, so a list must not be longer.
Stack make_stack(const std::vector<std::pair<TokenCode, const char*>>& entries) {
  Stack stack;
  for (const auto& [code, text] : entries) {
    ++stack.top;
    stack.codes[stack.top] = code;
    stack.texts[stack.top] = text;
  }
  return stack;
}

// Goes from the bottom up to the top and stops there, so anything left in the slots above the top
// doesn't count as a difference.
std::string describe(const Stack& stack) {
  std::string out;
  for (int i = 0; i <= stack.top; ++i) {
    out += std::to_string(stack.codes[i]) + ":" + stack.texts[i] + " ";
  }
  return out;
}

TEST(Replacement, DirectAndQueuedReplacementsAgree) {
  // The deepest pattern below takes four entries, so "e" stays untouched under each row. The
  // largest growth is from two entries to three, giving six of eight slots, so overflow is left to
  // the other test.
  const std::vector<std::pair<TokenCode, const char*>> entries{
      {TK_EOL, "e"}, {TK_SYMBOL, "sym1"}, {TK_BLANK, "b"}, {TK_SYMBOL, "sym2"}, {TK_STRING, "str"}};
  struct Case {
    const char* name;
    // Pattern first, then replacement, each a count followed by its codes, with the top of the
    // stack last: {TK_ANY, TK_STRING} covers "sym2" and "str".
    ProductionRow row;
  } cases[] = {
      {"delete", {{2, {TK_ANY, TK_STRING}}, {0, {}}, 0, -1}},
      {"new codes", {{1, {TK_STRING}}, {2, {NT_CLAUSE, TK_EOL}}, 0, -1}},
      {"look-ahead stays", {{2, {TK_SYMBOL, TK_ANY}}, {2, {NT_EXPR, TK_ANY}}, 0, -1}},
      {"discard moves the top down", {{2, {TK_ANY, TK_ANY}}, {2, {TK_DISCARD, TK_ANY}}, 0, -1}},
      {"discard keeps a symbol",
       {{3, {TK_ANY, TK_BLANK, TK_SYMBOL}}, {2, {TK_DISCARD, TK_SYMBOL}}, 0, -1}},
      {"an entry moves up", {{2, {TK_SYMBOL, TK_ANY}}, {3, {NT_DO, NT_IF, TK_ANY}}, 0, -1}},
      {"symbol and wildcard swap", {{2, {TK_SYMBOL, TK_ANY}}, {2, {TK_ANY, TK_SYMBOL}}, 0, -1}},
      {"order of wildcards", {{3, {TK_ANY, TK_ANY, TK_ANY}}, {3, {TK_ANY, TK_ANY, TK_ANY}}, 0, -1}},
      {"four wildcards keep the top three",
       {{4, {TK_ANY, TK_ANY, TK_ANY, TK_ANY}}, {2, {TK_ANY, TK_ANY}}, 0, -1}},
      {"wildcard missing", {{1, {TK_STRING}}, {1, {TK_ANY}}, 0, -1}},
      {"symbol missing", {{1, {TK_ANY}}, {1, {TK_SYMBOL}}, 0, -1}},
      {"string in a replacement is new", {{2, {TK_SYMBOL, TK_STRING}}, {1, {TK_STRING}}, 0, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stack queued = make_stack(entries);
    Stack direct = make_stack(entries);
    // New queues for each row, so an entry saved by an earlier row can't supply what a "missing"
    // row lacks.
    EntryQueue wildcard, symbol;
    // Must run before replace_matched, which takes its wildcards and symbols from the queues
    // filled here.
    save_matched(c.row.pattern, StackRef::of(queued), wildcard, symbol);
    ReplaceResult expected = replace_matched(c.row, StackRef::of(queued), wildcard, symbol);
    ReplaceResult got = replace_in_place(c.row, StackRef::of(direct), wildcard, symbol);
    EXPECT_EQ(got, expected);
    // After any other result only the result itself has to agree; what the two ways leave on their
    // stacks is not compared.
    if (expected == ReplaceResult::done) {
      EXPECT_EQ(describe(direct), describe(queued));
    }
  }
}

TEST(Replacement, OverflowPushesNothing) {
  // Eight entries fill the stack completely.
  Stack stack = make_stack({{TK_EOL, "a"},
                            {TK_EOL, "b"},
                            {TK_EOL, "c"},
                            {TK_EOL, "d"},
                            {TK_EOL, "e"},
                            {TK_EOL, "f"},
                            {TK_EOL, "g"},
                            {TK_ANY, "h"}});
  const std::string before = describe(stack);
  // Takes one entry and puts back two: 8 - 1 + 2 = 9, one more than fits.
  const ProductionRow grow{{1, {TK_ANY}}, {2, {TK_ANY, NT_DONE}}, 0, -1};
  EntryQueue wildcard, symbol;
  EXPECT_EQ(replace_in_place(grow, StackRef::of(stack), wildcard, symbol), ReplaceResult::overflow);
  // The matched entry "h" must still be there too, so the overflow has to be noticed before the
  // stack is changed.
  EXPECT_EQ(describe(stack), before);
}

}  // namespace
}  // namespace talpo
