// The fast engine's memory of whole steps: what a run of rows did to the
// stacks between two points where something other than the rows must act
// (a token request, an action routine, a predicate).  A step is worked out
// once by the row-by-row walk and replayed when the same state recurs.
#pragma once

#include <cstdint>
#include <cstring>

#include "engine/production.h"

namespace talpo {

// Which implementation of the machines a run uses.  The reference walks the
// rows one by one as the tables read; the fast engine replays cached steps.
enum class Engine : int8_t { reference, fast };

constexpr int kStepCodes = 6;      // stack codes in a key
constexpr int kStepRows = 8;       // subroutine entries in a key: nested calls return together
constexpr int kStepPushes = 8;     // most entries a step may leave above what it kept
constexpr int kStepRowPushes = 6;  // most subroutine entries a step may leave
constexpr int16_t kNoEntry = 0;    // key code below the bottom of the stack
constexpr int16_t kNoRow = -1;     // key row below the bottom of the subroutine stack

// Everything a step may read: the row it starts from, the codes on top of
// the stack and the subroutine entries it may return to.  A step that would
// read deeper is never cached.
struct StepKey {
  int16_t row;
  int16_t codes[kStepCodes];  // deepest first; kNoEntry below the bottom
  int16_t rows[kStepRows];    // deepest first; kNoRow below the bottom
  int16_t valid;              // 1 in a filled slot

  bool operator==(const StepKey& other) const {
    return std::memcmp(this, &other, sizeof *this) == 0;
  }
};

// A step's effect.  A push is either a new code (its text " ") or the
// entry that stood `value` places below the top when the step began; each
// push also takes the place of the entry `places[i]` below that top (a new
// code is placed where the entries it stands for began or ended).
struct StepEffect {
  int16_t end_row;                     // the row whose action ends the step, or
  int8_t at_action;                    // 0: the row the next step begins from
  int8_t pops;                         // entries taken off the stack
  int8_t push_count;                   // entries then pushed, from `pushes`
  int8_t rise;                         // highest top reached, above the first
  int8_t row_pops;                     // subroutine entries taken off
  int8_t row_push_count;               // subroutine entries then pushed
  int8_t row_rise;                     // highest subroutine top, above the first
  int16_t pushes[kStepPushes];         // < kStepCodes: an old entry; else a code
  int16_t row_pushes[kStepRowPushes];  // the rows pushed, deepest first
  int8_t places[kStepPushes];          // per push: whose place, below the first top
};

struct StepSlot {
  StepKey key;
  StepEffect effect;
};

// A table of steps, two ways per set: a new step goes first and pushes
// the set's older one back, so that two steps of one hash both stay.
template <int N>
struct StepCache {
  static_assert((N & (N - 1)) == 0 && N >= 2, "a power of two");
  StepSlot slots[N] = {};

  static uint32_t set_of(const StepKey& key) {
    uint64_t words[4];
    std::memcpy(words, &key, sizeof words);
    uint64_t h = words[0] * 0x9E3779B97F4A7C15ull ^ words[1] * 0xC2B2AE3D27D4EB4Full ^
                 words[2] * 0x165667B19E3779F9ull ^ words[3] * 0xD6E8FEB86659FD93ull;
    return static_cast<uint32_t>(h >> 40) & (N / 2 - 1);
  }
  const StepEffect* find(const StepKey& key) const {
    const StepSlot* set = &slots[2 * set_of(key)];
    if (set[0].key == key) return &set[0].effect;
    if (set[1].key == key) return &set[1].effect;
    return nullptr;
  }
  void store(const StepKey& key, const StepEffect& effect) {
    StepSlot* set = &slots[2 * set_of(key)];
    set[1] = set[0];
    set[0].key = key;
    set[0].effect = effect;
  }
};

static_assert(sizeof(StepKey) == 4 * sizeof(uint64_t), "the hash reads the key as four words");

// The codes and rows are copied deepest first, in one block when the
// stacks are deep enough.
template <int N, int R>
StepKey make_step_key(int16_t row, const EntryStack<N>& stack, const RowStack<R>& subroutines) {
  StepKey key;
  key.row = row;
  const int code_base = stack.top - (kStepCodes - 1);
  if (code_base >= 0) {
    std::memcpy(key.codes, &stack.codes[code_base], sizeof key.codes);
  } else {
    for (int i = 0; i < kStepCodes; ++i) {
      key.codes[i] =
          code_base + i >= 0 ? static_cast<int16_t>(stack.codes[code_base + i]) : kNoEntry;
    }
  }
  const int row_base = subroutines.top - (kStepRows - 1);
  if (row_base >= 0) {
    std::memcpy(key.rows, &subroutines.rows[row_base], sizeof key.rows);
  } else {
    for (int i = 0; i < kStepRows; ++i) {
      key.rows[i] = row_base + i >= 0 ? subroutines.rows[row_base + i] : kNoRow;
    }
  }
  key.valid = 1;
  return key;
}

// Follows the row-by-row walk of one step and notes what it read and what
// it left, so that the step can be replayed.  Entries above `low` have been
// pushed during the step; `origin` says where each came from.
template <int N, int R>
struct StepRecorder {
  static constexpr int16_t kOld = -1;  // origin below this: old entry -1 - origin

  int16_t top0 = 0, low = 0, high = 0;
  int16_t row_top0 = 0, row_low = 0, row_high = 0;
  bool usable = true;
  int16_t origin[N];        // set above `low` only
  int16_t place_origin[N];  // set above `low` only: the old entry whose place it holds
  int16_t row_pushed[R];    // set above `row_low` only

  void start(int16_t top, int16_t row_top) {
    top0 = low = high = top;
    row_top0 = row_low = row_high = row_top;
    usable = true;
  }
  int16_t origin_of(int at) const {
    return at <= low ? static_cast<int16_t>(kOld - at) : origin[at];
  }
  int16_t place_origin_of(int at) const {
    return at <= low ? static_cast<int16_t>(at) : place_origin[at];
  }

  // Whether a read of this position stays inside what the key holds.
  bool known(int at) const { return at > low || at >= top0 - (kStepCodes - 1); }
  // The index and the row's pattern read the stack from the top down to
  // the pattern's deepest code (also for the depth test).
  bool can_try(const Pattern& pattern, int top) const { return known(top - pattern.count + 1); }

  // Whether a matched row's replacement and next-row step can be noted:
  // the step ends before a row that would take it outside its key or its
  // room; the next step begins there with a key of its own.
  bool can_take(const ProductionRow& row, int top, int row_top, bool with_next = true) const {
    int new_low = low;
    int new_top = top;
    if (row.replacement.count >= 0) {
      if (!row.plan.direct) return false;
      const int base = top - row.pattern.count + 1;
      if (base - 1 < new_low) new_low = base - 1;
      new_top = base - 1 + row.plan.pushes;
    }
    if (new_top - new_low > kStepPushes) return false;
    if (!with_next) return true;
    if (row.next == kNextReturn) {
      return row_top > row_low || row_top >= row_top0 - (kStepRows - 1);
    }
    if (row.next < kNextReturn) return row_top + 1 - row_low <= kStepRowPushes && row_top + 1 < R;
    return true;
  }

  // A matched row's replacement, before it runs on the real stack.
  void replaced(const ProductionRow& row, int top) {
    if (row.replacement.count < 0) return;
    const ReplacementPlan& plan = row.plan;
    if (!plan.direct) {
      usable = false;  // only when the step's first row: can_take said no
      return;
    }
    const int base = top - row.pattern.count + 1;
    if (base - 1 + plan.pushes >= N) {
      usable = false;  // no room: the replacement reports it and the walk stops
      return;
    }
    // New entries are placed as replace_in_place places them: the first
    // code where the deepest matched entry was, the others at the top one.
    int16_t pushed[3];
    int16_t placed[3];
    int count = 0;
    for (int i = 0; i < row.replacement.count; ++i) {
      const int8_t source = plan.source[i];
      if (source == ReplacementPlan::kDropped) continue;
      if (source == ReplacementPlan::kNewEntry) {
        pushed[count] = static_cast<int16_t>(row.replacement.codes[i]);
        placed[count] = place_origin_of(i == 0 ? base : top);
      } else {
        pushed[count] = origin_of(base + source);
        placed[count] = place_origin_of(base + source);
      }
      ++count;
    }
    if (base - 1 < low) low = static_cast<int16_t>(base - 1);
    for (int i = 0; i < count; ++i) {
      origin[base + i] = pushed[i];
      place_origin[base + i] = placed[i];
    }
    const int new_top = base - 1 + count;
    if (new_top > high) high = static_cast<int16_t>(new_top);
  }

  void called(int16_t row, int row_top) {  // row_top: after the push
    if (row_top >= R || row_top - row_low > kStepRowPushes) usable = false;
    if (row_top < R) row_pushed[row_top] = row;
    if (row_top > row_high) row_high = static_cast<int16_t>(row_top);
  }
  void returned(int row_top) {  // row_top: before the pop
    if (row_top <= row_low) row_low = static_cast<int16_t>(row_top - 1);
  }

  // The effect of the step, when it can be replayed from its key alone.
  bool finish(int16_t end_row, bool at_action, int top, int row_top, StepEffect& effect) const {
    if (!usable || top - low > kStepPushes || row_top - row_low > kStepRowPushes) return false;
    if (high - top0 > 127 || row_high - row_top0 > 127) return false;
    effect.end_row = end_row;
    effect.at_action = at_action;
    effect.pops = static_cast<int8_t>(top0 - low);
    effect.push_count = static_cast<int8_t>(top - low);
    effect.rise = static_cast<int8_t>(high - top0);
    for (int i = 0; i < effect.push_count && i < kStepPushes; ++i) {
      const int at = low + 1 + i;
      const int16_t from = origin[at];
      if (from <= kOld) {
        const int old = kOld - from;
        if (old < at) return false;  // replaying in order would overwrite it first
        effect.pushes[i] = static_cast<int16_t>(top0 - old);
      } else {
        effect.pushes[i] = from;
      }
      const int place_from = top0 - place_origin[at];
      if (place_from < 0 || place_from >= kStepCodes) return false;  // outside the key
      effect.places[i] = static_cast<int8_t>(place_from);
    }
    effect.row_pops = static_cast<int8_t>(row_top0 - row_low);
    effect.row_push_count = static_cast<int8_t>(row_top - row_low);
    effect.row_rise = static_cast<int8_t>(row_high - row_top0);
    for (int at = row_low + 1; at <= row_top; ++at) {
      if (at >= R) return false;
      effect.row_pushes[at - row_low - 1] = row_pushed[at];
    }
    return true;
  }
};

// Replays a step; false, with nothing changed, when the stacks have no room
// for it (the walk then runs and reports as the tables say).
template <int N, int R>
bool replay_step(const StepEffect& effect, EntryStack<N>& stack, RowStack<R>& subroutines,
                 int row_limit) {
  const int top0 = stack.top;
  if (top0 + effect.rise >= N || subroutines.top + effect.row_rise > row_limit) return false;
  const int base = top0 - effect.pops;
  // The places are read before any is written: a push may take its place
  // from an entry that an earlier push of the step overwrites.
  TokenPlace places[kStepPushes];
  for (int i = 0; i < effect.push_count; ++i) places[i] = stack.places[top0 - effect.places[i]];
  for (int i = 0; i < effect.push_count; ++i) {
    const int at = base + 1 + i;
    const int16_t value = effect.pushes[i];
    if (value >= kStepCodes) {
      stack.codes[at] = static_cast<TokenCode>(value);
      stack.texts[at][0] = ' ';
      stack.texts[at][1] = '\0';
    } else if (const int from = top0 - value; from != at) {
      stack.codes[at] = stack.codes[from];
      copy_text(stack.texts[at], stack.texts[from]);
    }
    stack.places[at] = places[i];
  }
  stack.top = static_cast<int16_t>(base + effect.push_count);
  const int row_base = subroutines.top - effect.row_pops;
  for (int i = 0; i < effect.row_push_count; ++i) {
    subroutines.rows[row_base + 1 + i] = effect.row_pushes[i];
  }
  subroutines.top = static_cast<int16_t>(row_base + effect.row_push_count);
  return true;
}

}  // namespace talpo
