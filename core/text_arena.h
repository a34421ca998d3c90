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

// A half holds every text the run's entries can keep at once, each of the
// longest length, and one more (checked where the run is whole, in
// check/run.h).
constexpr std::size_t kArenaHalfSize = 48 * 1024;

class TextArena {
 public:
  TextArena() = default;
  TextArena(const TextArena&) = delete;
  TextArena& operator=(const TextArena&) = delete;

  // Whether a text of the longest length fits before the limit.
  bool has_room() const { return cursor_ <= last_start_; }
  // Where the next text is written.
  char* next() { return cursor_; }
  // The text just written at next(), `length` characters, ends here.
  const char* commit(std::size_t length) {
    char* text = cursor_;
    text[length] = '\0';
    cursor_ += length + 1;
    return text;
  }
  // Compared as addresses: most texts an entry holds are static ones.
  bool holds(const char* text, int half) const {
    return reinterpret_cast<std::uintptr_t>(text) -
               reinterpret_cast<std::uintptr_t>(halves_[half]) <
           kArenaHalfSize;
  }
  int current_half() const { return current_; }
  std::size_t used() const { return static_cast<std::size_t>(cursor_ - halves_[current_]); }

  // Tests lower the limit, so that texts move every few lexemes.  A half
  // always has room for one more text after a move, whatever the limit.
  void set_fill_limit(std::size_t limit) {
    fill_limit_ = limit < kTextSize ? kTextSize : (limit > kArenaHalfSize ? kArenaHalfSize : limit);
    last_start_ = halves_[current_] + (fill_limit_ - kTextSize);
  }

 private:
  friend class TextMover;

  char halves_[2][kArenaHalfSize];
  int current_ = 0;
  std::size_t fill_limit_ = kArenaHalfSize;
  char* cursor_ = halves_[0];                                     // where the next text goes
  char* last_start_ = halves_[0] + (kArenaHalfSize - kTextSize);  // the last place a text fits
};

// Moves the texts of the current half that the run's entries hold to the
// other half: made on the run, handed every held text pointer, then
// finished.  A pointer outside the half (a static text) stays as it is.
class TextMover {
 public:
  explicit TextMover(TextArena& arena)
      : arena_(arena),
        from_(arena.current_),
        to_(1 - arena.current_),
        cursor_(arena.halves_[to_]) {}

  void move(const char*& text) {
    if (!arena_.holds(text, from_)) return;
    const std::size_t size = std::strlen(text) + 1;
    std::memcpy(cursor_, text, size);
    text = cursor_;
    cursor_ += size;
  }
  template <int N>
  void move_all(EntryStack<N>& stack) {
    for (const char*& text : stack.texts) move(text);
  }
  void move_all(EntryQueue& queue) {
    for (SavedEntry& entry : queue.entries) move(entry.text);
  }
  // With a lowered limit the half left behind is cleared, so that a text
  // some entry still held there without saying so reads as empty at once,
  // not only once the half is written again.
  void finish() {
    if (arena_.fill_limit_ < kArenaHalfSize) std::memset(arena_.halves_[from_], 0, arena_.used());
    arena_.current_ = to_;
    arena_.cursor_ = cursor_;
    arena_.set_fill_limit(arena_.fill_limit_);
  }

 private:
  TextArena& arena_;
  int from_;
  int to_;
  char* cursor_;
};

}  // namespace talpo
