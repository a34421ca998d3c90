// The text arena: texts held by entries survive a move to the other half,
// static texts stay where they are, and the half moved to has room again.
#include "core/text_arena.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace talpo {
namespace {

const char* keep(TextArena& arena, const std::string& text) {
  copy_text(arena.next(), text.c_str());
  return arena.commit(text.size());
}

TEST(TextArena, AMoveKeepsHeldTextsAndLeavesStaticOnes) {
  auto arena = std::make_unique<TextArena>();
  EntryStack<4> stack;
  EntryQueue queue;
  keep(*arena, "dropped");  // held by no entry: not moved
  stack.texts[0] = keep(*arena, "alpha");
  stack.texts[1] = kBlankText;
  stack.texts[2] = keep(*arena, std::string(kMaxTextLength, 'x'));
  queue.entries[0].text = stack.texts[0];
  const char* outside = stack.texts[3];

  TextMover mover(*arena);
  mover.move_all(stack);
  mover.move_all(queue);
  mover.finish();

  EXPECT_EQ(arena->current_half(), 1);
  EXPECT_STREQ(stack.texts[0], "alpha");
  EXPECT_TRUE(arena->holds(stack.texts[0], 1));
  EXPECT_EQ(stack.texts[1], kBlankText);
  EXPECT_EQ(std::string(stack.texts[2]), std::string(kMaxTextLength, 'x'));
  EXPECT_STREQ(queue.entries[0].text, "alpha");
  EXPECT_TRUE(arena->holds(queue.entries[0].text, 1));
  EXPECT_EQ(stack.texts[3], outside);
  // "alpha" twice (stack and queue), the long text once; "dropped" left behind.
  EXPECT_EQ(arena->used(), 2 * 6 + kTextSize);
  EXPECT_TRUE(arena->has_room());
}

TEST(TextArena, TextsMoveBackAndForthBetweenTheHalves) {
  auto arena = std::make_unique<TextArena>();
  arena->set_fill_limit(kTextSize + 4);  // a move before nearly every text
  EntryStack<2> stack;
  for (int round = 0; round < 100; ++round) {
    const std::string text = "t" + std::to_string(round);
    if (!arena->has_room()) {
      TextMover mover(*arena);
      mover.move_all(stack);
      mover.finish();
    }
    stack.texts[round % 2] = keep(*arena, text);
    EXPECT_STREQ(stack.texts[round % 2], text.c_str());
    if (round > 0) {
      EXPECT_EQ(std::string(stack.texts[(round + 1) % 2]), "t" + std::to_string(round - 1));
    }
  }
}

}  // namespace
}  // namespace talpo
