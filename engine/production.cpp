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

static void save_entry(EntryQueue& queue, TokenCode code, int16_t position) {
  if (queue.top >= 2) return;  // tables hold at most three per kind
  SavedEntry& saved = queue.entries[++queue.top];
  saved.code = code;
  saved.position = position;
  saved.text_saved = false;
}

// Whether the row's replacement takes anything from the queues.
static bool replacement_uses_queues(const Replacement& replacement) {
  for (int i = 0; i < replacement.count; ++i) {
    TokenCode code = replacement.codes[i];
    if (code == TK_ANY || code == TK_SYMBOL || code == TK_DISCARD) return true;
  }
  return false;
}

// Whether the replacement would put a saved entry above the slot it came
// from; the pushes below it would then overwrite its text first.
static bool replacement_moves_up(const ProductionRow& row, int16_t base,
                                 const EntryQueue& wildcard_queue, const EntryQueue& symbol_queue) {
  int wildcard = wildcard_queue.top;
  int symbol = symbol_queue.top;
  int destination = base;
  for (int i = 0; i < row.replacement.count; ++i) {
    const TokenCode code = row.replacement.codes[i];
    int source = destination;
    if (code == TK_ANY || code == TK_DISCARD) {
      if (wildcard < 0) return false;  // the replacement reports the mismatch
      source = wildcard_queue.entries[wildcard--].position;
      if (code == TK_DISCARD) continue;
    } else if (code == TK_SYMBOL) {
      if (symbol < 0) return false;
      source = symbol_queue.entries[symbol--].position;
    }
    if (source < destination) return true;
    ++destination;
  }
  return false;
}

static void copy_saved_texts(EntryQueue& queue, const StackRef& stack) {
  for (int i = 0; i <= queue.top; ++i) {
    SavedEntry& saved = queue.entries[i];
    copy_text(saved.text, stack.texts[saved.position]);
    saved.text_saved = true;
  }
}

void save_matched(const ProductionRow& row, const StackRef& stack, EntryQueue& wildcard_queue,
                  EntryQueue& symbol_queue, bool entries_may_change) {
  wildcard_queue.top = -1;
  symbol_queue.top = -1;
  if (!replacement_uses_queues(row.replacement)) return;
  const Pattern& pattern = row.pattern;
  int entry = *stack.top;
  for (int code = pattern.count - 1; code >= 0 && entry >= 0; --code, --entry) {
    if (pattern.codes[code] == TK_ANY) {
      save_entry(wildcard_queue, stack.codes[entry], static_cast<int16_t>(entry));
    } else if (pattern.codes[code] == TK_SYMBOL) {
      save_entry(symbol_queue, stack.codes[entry], static_cast<int16_t>(entry));
    }
  }
  const int16_t base = static_cast<int16_t>(*stack.top - pattern.count + 1);
  if (entries_may_change || replacement_moves_up(row, base, wildcard_queue, symbol_queue)) {
    copy_saved_texts(wildcard_queue, stack);
    copy_saved_texts(symbol_queue, stack);
  }
}

static int pushes_of(const Replacement& replacement) {
  int pushes = 0;
  for (int i = 0; i < replacement.count; ++i) {
    if (replacement.codes[i] != TK_DISCARD) ++pushes;
  }
  return pushes;
}

// Puts a saved entry back; its text comes from the copy, or from the slot
// it was matched in unless that is the slot it returns to.
static void push_saved_entry(const StackRef& stack, const SavedEntry& saved) {
  int16_t top = ++*stack.top;
  stack.codes[top] = saved.code;
  if (saved.text_saved) {
    copy_text(stack.texts[top], saved.text);
  } else if (saved.position != top) {
    copy_text(stack.texts[top], stack.texts[saved.position]);
  }
}

static void push_new_entry(const StackRef& stack, TokenCode code) {
  int16_t top = ++*stack.top;
  stack.codes[top] = code;
  stack.texts[top][0] = ' ';
  stack.texts[top][1] = '\0';
}

ReplaceResult replace_matched(const ProductionRow& row, const StackRef& stack,
                              EntryQueue& wildcard_queue, EntryQueue& symbol_queue) {
  const Replacement& replacement = row.replacement;
  int new_top = *stack.top - row.pattern.count + pushes_of(replacement);
  if (new_top >= stack.capacity) return ReplaceResult::overflow;

  *stack.top = static_cast<int16_t>(*stack.top - row.pattern.count);
  for (int i = 0; i < replacement.count; ++i) {
    TokenCode code = replacement.codes[i];
    if (code == TK_ANY || code == TK_DISCARD) {
      if (wildcard_queue.top < 0) return ReplaceResult::any_mismatch;
      const SavedEntry& saved = wildcard_queue.entries[wildcard_queue.top--];
      if (code == TK_ANY) push_saved_entry(stack, saved);
    } else if (code == TK_SYMBOL) {
      if (symbol_queue.top < 0) return ReplaceResult::symbol_mismatch;
      const SavedEntry& saved = symbol_queue.entries[symbol_queue.top--];
      push_saved_entry(stack, saved);
    } else {
      push_new_entry(stack, code);
    }
  }
  return ReplaceResult::done;
}

}  // namespace talpo
