// Folding of ASCII letters and the word-list search.
#include "engine/text_folding.h"

#include <cstring>

namespace talpo {

namespace {

char fold_letter(char c, LetterCase to) {
  if (to == LetterCase::upper) return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

// Text past 250 characters is cut, so the NUL lands at index 250 at the latest, the buffer's last
// byte.
void fold_copy(char (&work_text)[kTextSize], const char* text, LetterCase to) {
  int i = 0;
  for (; i < kMaxTextLength && text[i] != '\0'; ++i) work_text[i] = fold_letter(text[i], to);
  work_text[i] = '\0';
}

bool same_name(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (fold_letter(*a, LetterCase::upper) != fold_letter(*b, LetterCase::upper)) return false;
    // The folded characters are equal here, so a NUL in one name means both ended together.
    if (*a == '\0') return true;
  }
}

// Compares exactly, so `folded` must already be in the list's letter case; the first of duplicate
// words wins.
const WordCode* find_word(std::span<const WordCode> words, const char* folded) {
  for (const WordCode& word : words) {
    if (std::strcmp(folded, word.word) == 0) return &word;
  }
  return nullptr;
}

}  // namespace talpo
