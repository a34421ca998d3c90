// Production rows and the rules both machines apply to them: matching a row
// against a stack, saving the matched entries, replacing them, and choosing
// the next row.  Each machine keeps its own step order around these rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/token_codes.h"

namespace talpo {

constexpr int kTextSize = 251;  // 250 characters and the terminating NUL
constexpr int kMaxTextLength = kTextSize - 1;

struct Pattern {
  int16_t count;       // 1 to 5
  TokenCode codes[5];  // deepest first; the last one is matched against the top
};

struct Replacement {
  int16_t count;       // -1 keep, 0 delete, 1 to 3 push the codes below
  TokenCode codes[3];  // pushed in order, the last one ends on top
};

struct ProductionRow {
  Pattern pattern;
  Replacement replacement;
  int16_t action;
  int16_t next;  // -1 fall, -2 return, N goto, -N call
};

constexpr int16_t kNextFall = -1;
constexpr int16_t kNextReturn = -2;

// Copies a NUL-terminated text of at most 250 characters into a slot;
// returns the number of characters copied.
std::size_t copy_text(char* slot, const char* text);

// A stack of entries: parallel codes and texts with a top index (-1 empty).
template <int N>
struct EntryStack {
  static constexpr int capacity = N;
  TokenCode codes[N];
  char texts[N][kTextSize];
  int16_t top = -1;
};

// The machine-independent view of an EntryStack that the row rules work on.
struct StackRef {
  TokenCode* codes;
  char (*texts)[kTextSize];
  int16_t* top;
  int16_t capacity;

  template <int N>
  static StackRef of(EntryStack<N>& stack) {
    return {stack.codes, stack.texts, &stack.top, static_cast<int16_t>(N)};
  }
};

struct SavedEntry {
  TokenCode code;
  char text[kTextSize];
};

// The wildcard and symbol queues: up to three entries saved from a match,
// in top-down order; replacements take the deepest saved entry first.
struct EntryQueue {
  SavedEntry entries[3];
  int16_t top = -1;
};

template <int N>
struct RowStack {
  int16_t rows[N];
  int16_t top = -1;
};

// A pattern longer than the stack fails, even with wildcards only.  The
// codes are compared from the top down; stopping at the first difference
// gives the same result as walking the whole pattern.
inline bool match_row(const Pattern& pattern, const StackRef& stack) {
  int entry = *stack.top;
  if (pattern.count > entry + 1) return false;
  for (int code = pattern.count - 1; code >= 0; --code, --entry) {
    const TokenCode wanted = pattern.codes[code];
    if (wanted != TK_ANY && wanted != stack.codes[entry]) return false;
  }
  return true;
}

// Empties the queues, then fills them with copies of the entries that the
// row's TK_ANY and TK_SYMBOL codes matched.  Needed only when something may
// rewrite the matched entries before the replacement (an action routine).
void save_matched(const Pattern& pattern, const StackRef& stack, EntryQueue& wildcard_queue,
                  EntryQueue& symbol_queue);

enum class ReplaceResult {
  done,
  any_mismatch,     // TK_ANY or TK_DISCARD with the wildcard queue empty
  symbol_mismatch,  // TK_SYMBOL with the symbol queue empty
  overflow,         // the pushes would go past the last entry; nothing pushed
};

// The replacement, taking TK_ANY and TK_SYMBOL entries from the queues that
// save_matched filled.  Only for rows whose replacement count is 0 or more.
[[nodiscard]] ReplaceResult replace_matched(const ProductionRow& row, const StackRef& stack,
                                            EntryQueue& wildcard_queue, EntryQueue& symbol_queue);

// The same replacement when the matched entries are still as matched: the
// entries come back straight from their slots, in the order the queues
// would give them, without copying what stays in place.  Falls back on the
// queues when a push would overwrite an entry still to be taken.
[[nodiscard]] ReplaceResult replace_in_place(const ProductionRow& row, const StackRef& stack,
                                             EntryQueue& wildcard_queue, EntryQueue& symbol_queue);

enum class NextResult { ok, underflow, overflow };

// Moves `row` on by the row's next field.  A call is refused while the
// subroutine stack's top index has reached `call_limit`.
template <int N>
[[nodiscard]] NextResult choose_next_row(int16_t next, int16_t& row, RowStack<N>& subroutines,
                                         int16_t call_limit) {
  if (next == kNextFall) {
    row = static_cast<int16_t>(row + 1);
  } else if (next == kNextReturn) {
    if (subroutines.top < 0) return NextResult::underflow;
    row = static_cast<int16_t>(subroutines.rows[subroutines.top--] + 1);
  } else if (next >= 0) {
    row = next;
  } else {
    if (subroutines.top >= call_limit) return NextResult::overflow;
    subroutines.rows[++subroutines.top] = row;
    row = static_cast<int16_t>(-next);
  }
  return NextResult::ok;
}

// Every goto and call target of a program lies inside it.
template <std::size_t N>
constexpr bool program_targets_valid(const ProductionRow (&rows)[N]) {
  for (const ProductionRow& row : rows) {
    int target = row.next >= 0 ? row.next : (row.next <= -3 ? -row.next : 0);
    if (target >= static_cast<int>(N)) return false;
  }
  return true;
}

}  // namespace talpo
