// Comparisons REXX makes without regard to case: only the ASCII letters
// fold; every other byte stands for itself.  Shared by the keyword test,
// the re-coding routines and the DO, END, ITERATE and LEAVE names.
#pragma once

#include <cstdint>
#include <span>

#include "core/token_codes.h"

namespace talpo {

// A text of at most kKeyLength characters, its letters folded to upper
// case, packed into two integers, so that a word list compares a text
// with at most two integer comparisons a word.  Texts hold no NUL, so a
// shorter text leaves zero bytes and two keys are equal exactly when the
// folded texts are.  The word lists' keys come from the same function at
// compile time.
struct FoldedKey {
  uint64_t front;  // characters 1 to 8
  uint64_t back;   // characters 9 to 16
  friend constexpr bool operator==(const FoldedKey&, const FoldedKey&) = default;
};

constexpr int kKeyLength = 16;

// The key of no word: that of the empty text, and that of every text too
// long to be a word.
constexpr FoldedKey kNoWordKey{};

constexpr unsigned char folded_to_upper(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return static_cast<unsigned char>(byte - 'a') < 26 ? static_cast<unsigned char>(byte - 'a' + 'A')
                                                     : byte;
}

// Every byte folded by folded_to_upper: one load a character where the
// key is built.
struct UpperTable {
  unsigned char of[256];
};

constexpr UpperTable make_upper_table() {
  UpperTable table{};
  for (int byte = 0; byte < 256; ++byte) table.of[byte] = folded_to_upper(static_cast<char>(byte));
  return table;
}

inline constexpr UpperTable kUpperTable = make_upper_table();

// The key of the NUL-terminated `text`, read up to its NUL or one character
// past kKeyLength, whichever comes first.
// A loop for each half, so that the half is not chosen for every character.
constexpr FoldedKey folded_key(const char* text) {
  FoldedKey key{};
  int i = 0;
  for (; i < 8; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return key;
    key.front = key.front << 8 | kUpperTable.of[byte];
  }
  for (; i < kKeyLength; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0) return key;
    key.back = key.back << 8 | kUpperTable.of[byte];
  }
  return text[kKeyLength] == '\0' ? key : kNoWordKey;
}

// True when the two names are equal once ASCII letters are folded.
bool same_name(const char* a, const char* b);

// A word of a word list and the code it gives.
struct WordCode {
  const char* word;  // a whole text, in either case
  TokenCode code;
  FoldedKey key = folded_key(word);  // derived from `word`, never written
};

// The first word in `words` with this key, or nullptr.
constexpr const WordCode* find_word(std::span<const WordCode> words, const FoldedKey& key) {
  for (const WordCode& word : words) {
    if (word.key == key) return &word;
  }
  return nullptr;
}

// True when `keys` holds `key`.
constexpr bool has_key(std::span<const FoldedKey> keys, const FoldedKey& key) {
  for (const FoldedKey& each : keys) {
    if (each == key) return true;
  }
  return false;
}

// True when every row's key (by `key_of`) belongs to a word and no two rows
// share one, so that the order of comparison never decides.
template <typename Row, typename KeyOf>
constexpr bool keyed_apart(std::span<const Row> rows, KeyOf key_of) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (key_of(rows[i]) == kNoWordKey) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (key_of(rows[i]) == key_of(rows[j])) return false;
    }
  }
  return true;
}

constexpr bool words_keyed_apart(std::span<const WordCode> words) {
  return keyed_apart(words, [](const WordCode& word) { return word.key; });
}

constexpr bool keys_apart(std::span<const FoldedKey> keys) {
  return keyed_apart(keys, [](const FoldedKey& key) { return key; });
}

}  // namespace talpo
