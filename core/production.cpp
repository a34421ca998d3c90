// The row rules shared by the statement machine and the scan machine.
#include "core/production.h"

namespace talpo {

static void save_entry(EntryQueue& queue, const StackRef& stack, int entry) {
  // A fourth match of a kind is dropped silently; as saving runs top-down, the deepest is lost.
  if (queue.top >= 2) return;  // tables hold at most three per kind
  SavedEntry& saved = queue.entries[++queue.top];
  saved.code = stack.codes[entry];
  saved.text = stack.texts[entry];
  saved.place = stack.places[entry];
}

void save_matched(const Pattern& pattern, const StackRef& stack, EntryQueue& wildcard_queue,
                  EntryQueue& symbol_queue) {
  wildcard_queue.top = -1;
  symbol_queue.top = -1;
  int entry = *stack.top;
  // Walking down from the top leaves the deepest match last in its queue, so it is popped first:
  // TK_ANY at entries 4 and 6 is saved as 6, 4 and given back as 4, 6.
  for (int code = pattern.count - 1; code >= 0 && entry >= 0; --code, --entry) {
    if (pattern.codes[code] == TK_ANY) {
      save_entry(wildcard_queue, stack, entry);
    } else if (pattern.codes[code] == TK_SYMBOL) {
      save_entry(symbol_queue, stack, entry);
    }
  }
}

static void push_entry(const StackRef& stack, const SavedEntry& saved) {
  int16_t top = ++*stack.top;
  stack.codes[top] = saved.code;
  stack.texts[top] = saved.text;
  stack.places[top] = saved.place;
}

ReplaceResult replace_matched(const ProductionRow& row, const StackRef& stack,
                              EntryQueue& wildcard_queue, EntryQueue& symbol_queue) {
  // Checked before anything moves, so an overflow leaves the stack as it was.
  if (!replacement_fits(row, stack)) return ReplaceResult::overflow;
  const Replacement& replacement = row.replacement;
  // Read while the top still marks the match; the pushes may overwrite these slots.
  const NewEntryPlaces new_places = NewEntryPlaces::of(stack, row.pattern.count);
  *stack.top = static_cast<int16_t>(*stack.top - row.pattern.count);
  for (int i = 0; i < replacement.count; ++i) {
    TokenCode code = replacement.codes[i];
    if (code == TK_ANY || code == TK_DISCARD) {
      // The pattern is already off the stack here, so a mismatch leaves the replacement half done.
      if (wildcard_queue.top < 0) return ReplaceResult::any_mismatch;
      const SavedEntry& saved = wildcard_queue.entries[wildcard_queue.top--];
      if (code == TK_ANY) push_entry(stack, saved);
    } else if (code == TK_SYMBOL) {
      if (symbol_queue.top < 0) return ReplaceResult::symbol_mismatch;
      const SavedEntry& saved = symbol_queue.entries[symbol_queue.top--];
      push_entry(stack, saved);
    } else {
      // `i` counts codes, not pushes: after a leading TK_DISCARD a new entry gets the top entry's
      // place.
      push_new_entry(stack, code, new_places.at(i));
    }
  }
  return ReplaceResult::done;
}

}  // namespace talpo
