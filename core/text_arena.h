// Where the texts of stack entries live.  An entry holds a pointer to a
// NUL-terminated text of at most 250 characters, so that moving an entry
// down a stack, delivering it or saving it copies a pointer, not the text.
// A text is either static (the blank of an entry a replacement pushes, a
// word put in by recovery) or made by the lexer in the run's arena.
//
// The arena is two halves used in turn.  The lexer appends each lexeme's
// text to the current half; when the half has no room for a text of the
// longest length, every text still held by some entry is moved to the
// other half (the run knows where its entries are), and the lexer goes on
// there.  Nothing is allocated; the halves are sized for the most texts
// the run's entries can hold at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/production.h"

namespace talpo {

// Each slot of the scan and syntax stacks, of the four queues and of the
// two recovery snapshots, and the name of a DO put in by recovery.
constexpr std::size_t kMostHeldTexts = 11 + 51 + 4 * 3 + 2 * 51 + 1;
constexpr std::size_t kArenaHalfSize = 48 * 1024;
static_assert(kMostHeldTexts * kTextSize + kTextSize <= kArenaHalfSize,
              "a half must hold every text the entries can keep, and one more");

struct TextArena {
  char halves[2][kArenaHalfSize];
  int16_t current = 0;
  std::size_t used = 0;  // bytes taken in the current half
  // Lowered by tests, so that texts move every few lexemes.  A half always
  // has room for one more text after a move, whatever the limit.
  std::size_t fill_limit = kArenaHalfSize;

  // Whether a text of the longest length fits before the limit.
  bool has_room() const { return used + kTextSize <= fill_limit; }
  char* next() { return halves[current] + used; }
  // The text just written at next(), `length` characters, ends here.
  const char* commit(std::size_t length) {
    char* text = next();
    text[length] = '\0';
    used += length + 1;
    return text;
  }
  bool holds(const char* text, int16_t half) const {
    return text >= halves[half] && text < halves[half] + kArenaHalfSize;
  }
  void clear() {
    current = 0;
    used = 0;
  }
};

// Moves the texts of the current half that the run's entries hold to the
// other half: made on the run, handed every held text pointer, then
// finished.  A pointer outside the half (a static text) stays as it is.
class TextMover {
 public:
  explicit TextMover(TextArena& arena)
      : arena_(arena), from_(arena.current), to_(static_cast<int16_t>(1 - arena.current)) {}

  void move(const char*& text) {
    if (!arena_.holds(text, from_)) return;
    const std::size_t size = std::strlen(text) + 1;
    char* copy = arena_.halves[to_] + used_;
    std::memcpy(copy, text, size);
    used_ += size;
    text = copy;
  }
  template <int N>
  void move_all(EntryStack<N>& stack) {
    for (const char*& text : stack.texts) move(text);
  }
  void move_all(EntryQueue& queue) {
    for (SavedEntry& entry : queue.entries) move(entry.text);
  }
  // The half left behind is cleared, so that a text some entry still held
  // there without saying so reads as empty at once, not only once the half
  // is written again.
  void finish() {
    std::memset(arena_.halves[from_], 0, arena_.used);
    arena_.current = to_;
    arena_.used = used_;
  }

 private:
  TextArena& arena_;
  int16_t from_;
  int16_t to_;
  std::size_t used_ = 0;
};

}  // namespace talpo
