// The built-in functions of the REXX language and how many arguments each
// takes, for the early check of calls with too few or too many.  Sorted by
// name, one row a line; the maxima are those of current interpreters where
// they take more than the classic language (DATE's separators, ADDRESS's
// option, CHARS's option), so that no call one of them runs is reported.
// bench/builtin_arity_sweep.sh compares every row with Regina.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace talpo {

struct BuiltinArity {
  std::string_view name;  // in upper case
  uint8_t minimum;
  uint8_t maximum;  // kAnyCount: no upper bound
};

constexpr uint8_t kAnyCount = 255;

// clang-format off
inline constexpr BuiltinArity builtin_arities[] = {
    // name          min  max
    {"ABBREV",         2,  3},
    {"ABS",            1,  1},
    {"ADDRESS",        0,  1},
    {"ARG",            0,  2},
    {"B2X",            1,  1},
    {"BITAND",         1,  3},
    {"BITOR",          1,  3},
    {"BITXOR",         1,  3},
    {"C2D",            1,  2},
    {"C2X",            1,  1},
    {"CENTER",         2,  3},
    {"CENTRE",         2,  3},
    {"CHANGESTR",      3,  4},
    {"CHARIN",         0,  3},
    {"CHAROUT",        0,  3},
    {"CHARS",          0,  2},
    {"COMPARE",        2,  3},
    {"CONDITION",      0,  1},
    {"COPIES",         2,  2},
    {"COUNTSTR",       2,  2},
    {"D2C",            1,  2},
    {"D2X",            1,  2},
    {"DATATYPE",       1,  2},
    {"DATE",           0,  5},
    {"DELSTR",         2,  3},
    {"DELWORD",        2,  3},
    {"DIGITS",         0,  0},
    {"ERRORTEXT",      1,  2},
    {"FORM",           0,  0},
    {"FORMAT",         1,  5},
    {"FUZZ",           0,  0},
    {"INSERT",         2,  5},
    {"LASTPOS",        2,  3},
    {"LEFT",           2,  3},
    {"LENGTH",         1,  1},
    {"LINEIN",         0,  3},
    {"LINEOUT",        0,  3},
    {"LINES",          0,  2},
    {"MAX",            1, kAnyCount},
    {"MIN",            1, kAnyCount},
    {"OVERLAY",        2,  5},
    {"POS",            2,  3},
    {"QUEUED",         0,  0},
    {"RANDOM",         0,  3},
    {"REVERSE",        1,  1},
    {"RIGHT",          2,  3},
    {"SIGN",           1,  1},
    {"SOURCELINE",     0,  1},
    {"SPACE",          1,  3},
    {"STREAM",         1,  3},
    {"STRIP",          1,  3},
    {"SUBSTR",         2,  4},
    {"SUBWORD",        2,  3},
    {"SYMBOL",         1,  1},
    {"TIME",           0,  3},
    {"TRACE",          0,  1},
    {"TRANSLATE",      1,  4},
    {"TRUNC",          1,  2},
    {"VALUE",          1,  3},
    {"VERIFY",         2,  4},
    {"WORD",           2,  2},
    {"WORDINDEX",      2,  2},
    {"WORDLENGTH",     2,  2},
    {"WORDPOS",        2,  3},
    {"WORDS",          1,  1},
    {"X2B",            1,  1},
    {"X2C",            1,  1},
    {"X2D",            1,  2},
    {"XRANGE",         0,  2},
};
// clang-format on

constexpr bool sorted_by_name() {
  for (std::size_t i = 1; i < std::size(builtin_arities); ++i) {
    if (!(builtin_arities[i - 1].name < builtin_arities[i].name)) return false;
  }
  return true;
}
// The buckets below take the rows of a first letter as one run of rows.
static_assert(sorted_by_name(), "builtin_arities must be sorted by name for the buckets");

constexpr bool names_fit(std::size_t longest) {
  for (const BuiltinArity& row : builtin_arities) {
    if (row.name.size() > longest) return false;
  }
  return true;
}
static_assert(names_fit(10), "builtin_row folds names of at most ten letters");

// The rows whose names begin with each letter, A to Z: a name is compared
// with the few rows of its first letter only.
struct BuiltinBucket {
  int16_t first = 0;
  int16_t end = 0;  // one past the last; equal to first when no name begins so
};

constexpr auto make_buckets() {
  std::array<BuiltinBucket, 26> buckets{};
  for (std::size_t row = 0; row < std::size(builtin_arities); ++row) {
    BuiltinBucket& bucket = buckets[static_cast<std::size_t>(builtin_arities[row].name[0] - 'A')];
    if (bucket.first == bucket.end) bucket.first = static_cast<int16_t>(row);
    bucket.end = static_cast<int16_t>(row + 1);
  }
  return buckets;
}

inline constexpr std::array<BuiltinBucket, 26> builtin_buckets = make_buckets();

}  // namespace talpo
