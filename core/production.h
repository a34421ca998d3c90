// Production rows and the rules both machines apply to them: matching a row
// against a stack, saving the matched entries, replacing them, and choosing
// the next row.  Each machine keeps its own step order around these rules.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/token_codes.h"
#include "core/token_place.h"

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

// How a replacement takes back the entries its pattern matched, worked out
// once from the row so that a machine need not redo it on every match.
struct ReplacementPlan {
  static constexpr int8_t kNewEntry = -1;  // an ordinary code, pushed with " "
  static constexpr int8_t kDropped = -2;   // TK_DISCARD: taken, not pushed

  int8_t source[3] = {};           // per replacement code: the matched entry's offset
                                   // above the deepest matched one, or a mark above
  int8_t pushes = 0;               // entries pushed
  bool takes_entries = false;      // some code takes a matched entry back
  bool direct = false;             // each entry can be taken from its slot in push
                                   // order: none is missing and none moves up
  bool later_new_entries = false;  // a code after the first is pushed anew
};

constexpr ReplacementPlan plan_replacement(const Pattern& pattern, const Replacement& replacement);

struct ProductionRow {
  Pattern pattern;
  Replacement replacement;
  int16_t action;
  int16_t next;  // -1 fall, -2 return, N goto, -N call
  // Derived from the fields above; never written in a table.
  ReplacementPlan plan = plan_replacement(pattern, replacement);
};

// The queues keep the three matched entries of each kind nearest the top
// and give them back deepest first; the plan takes them in that order.
constexpr ReplacementPlan plan_replacement(const Pattern& pattern, const Replacement& replacement) {
  int8_t any[5] = {};
  int8_t symbol[5] = {};
  int any_count = 0;
  int symbol_count = 0;
  for (int i = 0; i < pattern.count && i < 5; ++i) {
    if (pattern.codes[i] == TK_ANY) any[any_count++] = static_cast<int8_t>(i);
    if (pattern.codes[i] == TK_SYMBOL) symbol[symbol_count++] = static_cast<int8_t>(i);
  }
  int next_any = any_count > 3 ? any_count - 3 : 0;
  int next_symbol = symbol_count > 3 ? symbol_count - 3 : 0;

  ReplacementPlan plan;
  plan.direct = true;
  for (int i = 0; i < replacement.count && i < 3; ++i) {
    const TokenCode code = replacement.codes[i];
    int8_t source = ReplacementPlan::kNewEntry;
    if (code == TK_ANY || code == TK_DISCARD || code == TK_SYMBOL) plan.takes_entries = true;
    if (code == TK_ANY || code == TK_DISCARD) {
      if (next_any >= any_count)
        plan.direct = false;  // the queue path reports it
      else
        source = any[next_any++];
    } else if (code == TK_SYMBOL) {
      if (next_symbol >= symbol_count)
        plan.direct = false;
      else
        source = symbol[next_symbol++];
    }
    if (code == TK_DISCARD) {
      plan.source[i] = ReplacementPlan::kDropped;
      continue;
    }
    if (source == ReplacementPlan::kNewEntry && i > 0) plan.later_new_entries = true;
    // A push lands on offset `pushes`; an entry from below it would have
    // been overwritten by an earlier push.
    if (source != ReplacementPlan::kNewEntry && source < plan.pushes) plan.direct = false;
    plan.source[i] = source;
    ++plan.pushes;
  }
  return plan;
}

constexpr int16_t kNextFall = -1;
constexpr int16_t kNextReturn = -2;

// Copies a NUL-terminated text of at most 250 characters into a buffer;
// returns the number of characters copied.  Texts are short as a rule: a
// plain inline loop beats a search and a copy call.
inline std::size_t copy_text(char* slot, const char* text) {
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(kMaxTextLength) && text[length] != '\0') {
    slot[length] = text[length];
    ++length;
  }
  slot[length] = '\0';
  return length;
}

// The texts entries begin with and the one a replacement gives a new entry.
inline constexpr char kNoText[] = "";
inline constexpr char kBlankText[] = " ";

// A stack of entries: parallel codes, texts and source places with a top
// index (-1 empty).  A text is a pointer to a NUL-terminated text that lives
// elsewhere (static, or in the run's text arena), so that moving an entry
// copies no characters.
template <int N>
struct EntryStack {
  static constexpr int capacity = N;
  TokenCode codes[N];
  const char* texts[N];
  TokenPlace places[N];
  int16_t top = -1;

  EntryStack() {
    for (const char*& text : texts) text = kNoText;
  }
};

// The machine-independent view of an EntryStack that the row rules work on.
struct StackRef {
  TokenCode* codes;
  const char** texts;
  TokenPlace* places;
  int16_t* top;
  int16_t capacity;

  template <int N>
  static StackRef of(EntryStack<N>& stack) {
    return {stack.codes, stack.texts, stack.places, &stack.top, static_cast<int16_t>(N)};
  }
};

struct SavedEntry {
  TokenCode code;
  const char* text = kNoText;
  TokenPlace place;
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
// gives the same result as walking the whole pattern.  `top_checked` says
// that the last code is already known to match the top entry.
inline bool match_row(const Pattern& pattern, const StackRef& stack, bool top_checked = false) {
  int entry = *stack.top;
  if (pattern.count > entry + 1) return false;
  int code = pattern.count - 1;
  if (top_checked) {
    --code;
    --entry;
  }
  for (; code >= 0; --code, --entry) {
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

// Whether the stack has room for what the row's replacement pushes.
inline bool replacement_fits(const ProductionRow& row, const StackRef& stack) {
  return *stack.top - row.pattern.count + row.plan.pushes < stack.capacity;
}

// Pushes an ordinary code with the text " " at `place`.
inline void push_new_entry(const StackRef& stack, TokenCode code, const TokenPlace& place) {
  int16_t top = ++*stack.top;
  stack.codes[top] = code;
  stack.texts[top] = kBlankText;
  stack.places[top] = place;
}

// Where the entries a replacement pushes anew are placed: the first code
// at the deepest matched entry (the construct it stands for begins there),
// the others at the top one (the token that completed the match).
struct NewEntryPlaces {
  TokenPlace first;
  TokenPlace later;

  static NewEntryPlaces of(const StackRef& stack, int16_t pattern_count) {
    const int top = *stack.top;
    if (top < 0) return {};
    const int base = top - pattern_count + 1;
    return {stack.places[base < 0 ? 0 : base], stack.places[top]};
  }
  const TokenPlace& at(int index) const { return index == 0 ? first : later; }
};

// The same replacement when the matched entries are still as matched: the
// entries come back straight from their slots, in the order the queues
// would give them, without copying what stays in place.  Falls back on the
// queues when the row's plan says a push would overwrite an entry still to
// be taken.  Inline: it runs for most matched rows of both machines.
inline ReplaceResult replace_in_place(const ProductionRow& row, const StackRef& stack,
                                      EntryQueue& wildcard_queue, EntryQueue& symbol_queue) {
  const ReplacementPlan& plan = row.plan;
  if (!plan.direct) {
    save_matched(row.pattern, stack, wildcard_queue, symbol_queue);
    return replace_matched(row, stack, wildcard_queue, symbol_queue);
  }
  if (!replacement_fits(row, stack)) return ReplaceResult::overflow;
  const int base = *stack.top - row.pattern.count + 1;
  // New entries are placed as NewEntryPlaces says; the first one's place is
  // still in its slot when it is pushed, the top one may be overwritten.
  TokenPlace later_place;
  if (plan.later_new_entries) later_place = stack.places[*stack.top];

  // No entry moves up, so every slot still to be taken lies at or above
  // the next push and is read before anything overwrites it.
  *stack.top = static_cast<int16_t>(base - 1);
  for (int i = 0; i < row.replacement.count; ++i) {
    const int8_t source = plan.source[i];
    if (source == ReplacementPlan::kDropped) continue;
    if (source == ReplacementPlan::kNewEntry) {
      push_new_entry(stack, row.replacement.codes[i], i == 0 ? stack.places[base] : later_place);
      continue;
    }
    const int16_t top = ++*stack.top;
    const int slot = base + source;
    stack.codes[top] = stack.codes[slot];
    if (slot != top) {
      stack.texts[top] = stack.texts[slot];
      stack.places[top] = stack.places[slot];
    }
  }
  return ReplaceResult::done;
}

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

// For each row and each code on top of the stack, the first row at or after
// it that can match: its last pattern code is that code or TK_ANY, or it is
// decided by something other than its pattern (`always_tried`).  A machine
// may jump there at once, since every row in between would fail.
constexpr int kFirstTokenCode = TK_BOTTOM;
constexpr int kTokenCodeCount = TK_CONTINUATION - TK_BOTTOM + 1;

using RowIndexLine = int16_t[kTokenCodeCount];

template <std::size_t N>
struct RowIndex {
  RowIndexLine first_candidate[N + 1];  // line N: past the last row
};

template <std::size_t N, typename AlwaysTried>
constexpr RowIndex<N> index_rows(const ProductionRow (&rows)[N], AlwaysTried always_tried) {
  RowIndex<N> index{};
  for (int code = 0; code < kTokenCodeCount; ++code) {
    index.first_candidate[N][code] = static_cast<int16_t>(N);
  }
  for (int r = static_cast<int>(N) - 1; r >= 0; --r) {
    const ProductionRow& row = rows[r];
    const TokenCode last = row.pattern.codes[row.pattern.count - 1];
    for (int code = 0; code < kTokenCodeCount; ++code) {
      const bool candidate =
          always_tried(row.action) || last == TK_ANY || last == kFirstTokenCode + code;
      index.first_candidate[r][code] =
          candidate ? static_cast<int16_t>(r) : index.first_candidate[r + 1][code];
    }
  }
  return index;
}

// The row to examine instead of `row`, by the index when there is one;
// `top_checked` tells whether the index has vouched for the row's last code.
inline int16_t first_candidate(const RowIndexLine* index, int16_t row, TokenCode top_code,
                               bool& top_checked) {
  const int code = top_code - kFirstTokenCode;
  top_checked = index != nullptr && code >= 0 && code < kTokenCodeCount;
  return top_checked ? index[row][code] : row;
}

// A number that changes with every field of every row: code derived from a
// program records it, and a static_assert there fails when the rows changed
// after the derivation.
constexpr uint64_t program_fingerprint(const ProductionRow* rows, std::size_t count) {
  uint64_t hash = 14695981039346656037ull;  // FNV-1a
  const auto mix = [&hash](int value) {
    hash = (hash ^ static_cast<uint16_t>(value)) * 1099511628211ull;
  };
  for (std::size_t r = 0; r < count; ++r) {
    const ProductionRow& row = rows[r];
    mix(row.pattern.count);
    for (TokenCode code : row.pattern.codes) mix(code);
    mix(row.replacement.count);
    for (TokenCode code : row.replacement.codes) mix(code);
    mix(row.action);
    mix(row.next);
  }
  return hash;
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

// A row left out of a program's list would be zero-filled at the end; its
// pattern count of 0 fails here.
template <std::size_t N>
constexpr bool counts_in_range(const ProductionRow (&rows)[N]) {
  for (const ProductionRow& row : rows) {
    if (row.pattern.count < 1 || row.pattern.count > 5) return false;
    if (row.replacement.count < -1 || row.replacement.count > 3) return false;
  }
  return true;
}

}  // namespace talpo
