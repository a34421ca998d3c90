// The row rules shared by the statement machine and the scan machine.
#include "engine/production.h"

namespace talpo {

std::size_t copy_text(char* slot, const char* text) {
  // Texts are short as a rule; a plain loop beats a search and a copy call.
  std::size_t length = 0;
  while (length < static_cast<std::size_t>(kMaxTextLength) && text[length] != '\0') {
    slot[length] = text[length];
    ++length;
  }
  slot[length] = '\0';
  return length;
}

static void save_entry(EntryQueue& queue, TokenCode code, const char* text) {
  if (queue.top >= 2) return;  // tables hold at most three per kind
  SavedEntry& saved = queue.entries[++queue.top];
  saved.code = code;
  copy_text(saved.text, text);
}

void save_matched(const Pattern& pattern, const StackRef& stack, EntryQueue& wildcard_queue,
                  EntryQueue& symbol_queue) {
  wildcard_queue.top = -1;
  symbol_queue.top = -1;
  int entry = *stack.top;
  for (int code = pattern.count - 1; code >= 0 && entry >= 0; --code, --entry) {
    if (pattern.codes[code] == TK_ANY) {
      save_entry(wildcard_queue, stack.codes[entry], stack.texts[entry]);
    } else if (pattern.codes[code] == TK_SYMBOL) {
      save_entry(symbol_queue, stack.codes[entry], stack.texts[entry]);
    }
  }
}

static int pushes_of(const Replacement& replacement) {
  int pushes = 0;
  for (int i = 0; i < replacement.count; ++i) {
    if (replacement.codes[i] != TK_DISCARD) ++pushes;
  }
  return pushes;
}

static bool fits(const ProductionRow& row, const StackRef& stack) {
  return *stack.top - row.pattern.count + pushes_of(row.replacement) < stack.capacity;
}

static void push_entry(const StackRef& stack, TokenCode code, const char* text) {
  int16_t top = ++*stack.top;
  stack.codes[top] = code;
  copy_text(stack.texts[top], text);
}

static void push_new_entry(const StackRef& stack, TokenCode code) {
  int16_t top = ++*stack.top;
  stack.codes[top] = code;
  stack.texts[top][0] = ' ';
  stack.texts[top][1] = '\0';
}

ReplaceResult replace_matched(const ProductionRow& row, const StackRef& stack,
                              EntryQueue& wildcard_queue, EntryQueue& symbol_queue) {
  if (!fits(row, stack)) return ReplaceResult::overflow;
  const Replacement& replacement = row.replacement;
  *stack.top = static_cast<int16_t>(*stack.top - row.pattern.count);
  for (int i = 0; i < replacement.count; ++i) {
    TokenCode code = replacement.codes[i];
    if (code == TK_ANY || code == TK_DISCARD) {
      if (wildcard_queue.top < 0) return ReplaceResult::any_mismatch;
      const SavedEntry& saved = wildcard_queue.entries[wildcard_queue.top--];
      if (code == TK_ANY) push_entry(stack, saved.code, saved.text);
    } else if (code == TK_SYMBOL) {
      if (symbol_queue.top < 0) return ReplaceResult::symbol_mismatch;
      const SavedEntry& saved = symbol_queue.entries[symbol_queue.top--];
      push_entry(stack, saved.code, saved.text);
    } else {
      push_new_entry(stack, code);
    }
  }
  return ReplaceResult::done;
}

namespace {

// The stack slots of the entries the queues would hold, deepest first:
// the three nearest the top of each kind, as the queues keep them.
struct MatchedSlots {
  int16_t any[5];
  int16_t symbol[5];
  int any_first = 0;  // the queues hold only the last three of each kind
  int symbol_first = 0;
  int any_count = 0;
  int symbol_count = 0;
};

MatchedSlots matched_slots(const Pattern& pattern, int base) {
  MatchedSlots slots;
  for (int i = 0; i < pattern.count; ++i) {
    const auto slot = static_cast<int16_t>(base + i);
    if (pattern.codes[i] == TK_ANY) slots.any[slots.any_count++] = slot;
    if (pattern.codes[i] == TK_SYMBOL) slots.symbol[slots.symbol_count++] = slot;
  }
  if (slots.any_count > 3) slots.any_first = slots.any_count - 3;
  if (slots.symbol_count > 3) slots.symbol_first = slots.symbol_count - 3;
  return slots;
}

// Whether a replacement code takes a matched entry, and which slot it is.
// Returns false with the mismatch in `result` when none is left.
bool next_source(TokenCode code, const MatchedSlots& slots, int& any, int& symbol, int16_t& source,
                 ReplaceResult& result) {
  if (code == TK_ANY || code == TK_DISCARD) {
    if (any >= slots.any_count) {
      result = ReplaceResult::any_mismatch;
      return false;
    }
    source = slots.any[any++];
  } else if (code == TK_SYMBOL) {
    if (symbol >= slots.symbol_count) {
      result = ReplaceResult::symbol_mismatch;
      return false;
    }
    source = slots.symbol[symbol++];
  } else {
    source = -1;
  }
  return true;
}

// An entry would move up when a push lands in its slot before it is taken.
bool entries_move_up(const ProductionRow& row, const MatchedSlots& slots, int base) {
  int any = slots.any_first;
  int symbol = slots.symbol_first;
  int destination = base;
  for (int i = 0; i < row.replacement.count; ++i) {
    const TokenCode code = row.replacement.codes[i];
    int16_t source;
    ReplaceResult ignored;
    if (!next_source(code, slots, any, symbol, source, ignored)) return false;
    if (code == TK_DISCARD) continue;
    if (source >= 0 && source < destination) return true;
    ++destination;
  }
  return false;
}

bool takes_matched_entries(const Replacement& replacement) {
  for (int i = 0; i < replacement.count; ++i) {
    const TokenCode code = replacement.codes[i];
    if (code == TK_ANY || code == TK_SYMBOL || code == TK_DISCARD) return true;
  }
  return false;
}

}  // namespace

ReplaceResult replace_in_place(const ProductionRow& row, const StackRef& stack,
                               EntryQueue& wildcard_queue, EntryQueue& symbol_queue) {
  const int base = *stack.top - row.pattern.count + 1;
  if (!takes_matched_entries(row.replacement)) {
    if (!fits(row, stack)) return ReplaceResult::overflow;
    *stack.top = static_cast<int16_t>(base - 1);
    for (int i = 0; i < row.replacement.count; ++i) push_new_entry(stack, row.replacement.codes[i]);
    return ReplaceResult::done;
  }
  const MatchedSlots slots = matched_slots(row.pattern, base);
  if (entries_move_up(row, slots, base)) {
    save_matched(row.pattern, stack, wildcard_queue, symbol_queue);
    return replace_matched(row, stack, wildcard_queue, symbol_queue);
  }
  if (!fits(row, stack)) return ReplaceResult::overflow;

  // No entry moves up, so every slot still to be taken lies at or above
  // the next push and is read before anything overwrites it.
  *stack.top = static_cast<int16_t>(base - 1);
  int any = slots.any_first;
  int symbol = slots.symbol_first;
  ReplaceResult result = ReplaceResult::done;
  for (int i = 0; i < row.replacement.count; ++i) {
    const TokenCode code = row.replacement.codes[i];
    int16_t source;
    if (!next_source(code, slots, any, symbol, source, result)) return result;
    if (code == TK_DISCARD) continue;
    if (source < 0) {
      push_new_entry(stack, code);
      continue;
    }
    const int16_t top = ++*stack.top;
    stack.codes[top] = stack.codes[source];
    if (source != top) copy_text(stack.texts[top], stack.texts[source]);
  }
  return result;
}

}  // namespace talpo
