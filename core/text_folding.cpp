// Folding of ASCII letters and the word-list search.
#include "core/text_folding.h"

#include <cstring>

namespace talpo {

namespace {

constexpr char fold_letter(char c, LetterCase to) {
  if (to == LetterCase::upper) return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Every byte folded, by fold_letter: one load per character instead of
// two comparisons.
struct FoldTable {
  char to[256];
};

constexpr FoldTable make_fold_table(LetterCase to) {
  FoldTable table{};
  for (int byte = 0; byte < 256; ++byte) table.to[byte] = fold_letter(static_cast<char>(byte), to);
  return table;
}

constexpr FoldTable kToUpper = make_fold_table(LetterCase::upper);
constexpr FoldTable kToLower = make_fold_table(LetterCase::lower);

}  // namespace

int fold_copy(char (&work_text)[kTextSize], const char* text, LetterCase to) {
  const FoldTable& table = to == LetterCase::upper ? kToUpper : kToLower;
  int i = 0;
  for (; i < kMaxTextLength && text[i] != '\0'; ++i) {
    work_text[i] = table.to[static_cast<unsigned char>(text[i])];
  }
  work_text[i] = '\0';
  return i;
}

bool same_name(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (fold_letter(*a, LetterCase::upper) != fold_letter(*b, LetterCase::upper)) return false;
    if (*a == '\0') return true;
  }
}

const WordCode* find_word(std::span<const WordCode> words, const char* folded) {
  for (const WordCode& word : words) {
    // The first letter settles most comparisons without a call.
    if (word.word[0] == folded[0] && std::strcmp(folded, word.word) == 0) return &word;
  }
  return nullptr;
}

}  // namespace talpo
