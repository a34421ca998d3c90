// Columns within one line: the byte columns the checker counts and the
// UTF-16 code units the protocol counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talpo::lsp {

// UTF-16 units taken by the characters that start before `byte_column`
// (clamped to the line).  A byte that begins no valid UTF-8 sequence counts
// as one unit, so any bytes convert.
int64_t utf16_column(std::string_view line, std::size_t byte_column);

// The byte column where UTF-16 column `units` falls; a column inside a
// surrogate pair gives the start of its character, one past the line gives
// the line's length.
std::size_t byte_column(std::string_view line, int64_t units);

}  // namespace talpo::lsp
