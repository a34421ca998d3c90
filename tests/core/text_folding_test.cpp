// The folded keys the word lists compare, and names compared without case.
#include "core/text_folding.h"

#include <gtest/gtest.h>

#include <string>

namespace talpo {
namespace {

// The expected folding, worked out separately from folded_key: just a to z change, and bytes from
// 128 up stay distinct after the cast.
char upper(int byte) {
  return static_cast<char>(byte >= 'a' && byte <= 'z' ? byte - 'a' + 'A' : byte);
}

TEST(FoldedKey, TwoTextsShareAKeyOnlyWhenTheyDifferInTheCaseOfLetters) {
  // Every pair of bytes at the edges of both halves of the key.
  for (std::size_t at : {0, 7, 8, 15}) {
    // Starts at 1 because a zero byte would end the C string early and shorten the text.
    for (int a = 1; a < 256; ++a) {
      std::string text_a(16, 'k');
      text_a[at] = static_cast<char>(a);
      const FoldedKey key_a = folded_key(text_a.c_str());
      for (int b = 1; b < 256; ++b) {
        // Capitals here against small letters in text_a, so the other fifteen bytes must fold for
        // any pair to match.
        std::string text_b(16, 'K');
        text_b[at] = static_cast<char>(b);
        // Fails in both directions: equal keys for different characters, or different keys for one
        // letter in two cases. '{' and '[' differ by 32, just as 'a' and 'A' do, yet must stay
        // apart.
        if ((folded_key(text_b.c_str()) == key_a) != (upper(a) == upper(b))) {
          ADD_FAILURE() << "at " << at << ": bytes " << a << " and " << b;
        }
      }
    }
  }
}

TEST(FoldedKey, LengthsAndPrefixes) {
  const std::string sixteen = "ABCDEFGHIJKLMNOP";
  const struct {
    std::string a, b;
    bool same;
  } cases[] = {
      {"", "", true},
      {"A", "", false},
      {"NOTREADY", "notready", true},    // exactly the first half
      {"NOTREADY", "NOTREADYX", false},  // one character into the second
      {"INTERPRE", "INTERPRET", false},
      {"ENGINEERING", "engineering", true},
      {"ENGINEERING", "ENGINEERINGS", false},
      {"ENGINEERING", "ENGINEERINH", false},
      {"A\xC1", "AA", false},  // 0xC1 is no letter
      {"\xE1", "\xC1", false},
      {sixteen, "abcdefghijklmnop", true},
      {sixteen, sixteen.substr(0, 15), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    // Length counts as well as content: "INTERPRE" fills eight bytes, and the T that follows must
    // still change the key.
    EXPECT_EQ(folded_key(c.a.c_str()) == folded_key(c.b.c_str()), c.same);
  }
}

TEST(FoldedKey, TextsLongerThanAKeyMatchNoWord) {
  // 17 is the first length that no longer fits; the check after the loop shows that 16 still does.
  for (std::size_t length : {17, 18, 250}) {
    SCOPED_TRACE(length);
    EXPECT_EQ(folded_key(std::string(length, 'A').c_str()), kNoWordKey);
  }
  EXPECT_NE(folded_key(std::string(16, 'A').c_str()), kNoWordKey);
  // The empty text shares this key with texts that are too long, which is why the guard below must
  // refuse an empty word.
  EXPECT_EQ(folded_key(""), kNoWordKey);
}

// The guard every word list passes at compile time.
TEST(FoldedKey, AWordListGuardCatchesAWordTwiceInTwoCases) {
  // The repeated word is not next to its twin and has another code, so comparing neighbours or
  // codes would miss it.
  constexpr WordCode twice[] = {{"TO", SK_TO}, {"BY", SK_BY}, {"to", SK_FOR}};
  constexpr WordCode apart[] = {{"TO", SK_TO}, {"TOO", SK_BY}};
  constexpr WordCode empty[] = {{"", SK_TO}};
  static_assert(!words_keyed_apart(twice));
  static_assert(words_keyed_apart(apart));
  static_assert(!words_keyed_apart(empty), "an empty word is never found");
  // The result points into the list itself. "TO" comes first and is a prefix, but must not be
  // taken for "tOo".
  EXPECT_EQ(find_word(apart, folded_key("tOo")), &apart[1]);
}

// '{' and '[' are 32 apart, like the two cases of a letter, and so are 0xE1 and 0xC1; setting or
// clearing that bit blindly would make them equal.
TEST(SameName, FoldsOnlyAsciiLetters) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } cases[] = {
      {"loop", "LOOP", true},  {"i.j", "I.J", true}, {"a{", "A[", false},
      {"\xE1", "\xC1", false}, {"a", "ab", false},   {"", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " / " + c.b);
    EXPECT_EQ(same_name(c.a, c.b), c.same);
  }
}

}  // namespace
}  // namespace talpo
