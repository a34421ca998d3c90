// Comparisons REXX makes without regard to case: only the ASCII letters
// fold; every other byte stands for itself.  Shared by the keyword test,
// the re-coding routines and the DO, END, ITERATE and LEAVE names.
#pragma once

#include <span>

#include "core/production.h"
#include "core/token_codes.h"

namespace talpo {

enum class LetterCase { lower, upper };

// Copies at most 250 characters of `text` into `work_text`, folding the
// letters of the other case to `to`; returns the length copied.
int fold_copy(char (&work_text)[kTextSize], const char* text, LetterCase to);

// True when the two names are equal once ASCII letters are folded.
bool same_name(const char* a, const char* b);

// A word of a word list and the code it gives.
struct WordCode {
  const char* word;  // in the case the list is compared in; a whole text
  TokenCode code;
};

// The first word in `words` equal to `folded`, or nullptr.
const WordCode* find_word(std::span<const WordCode> words, const char* folded);

}  // namespace talpo
