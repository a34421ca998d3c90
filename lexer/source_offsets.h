// Byte offsets of the places the checker gives: its lines and columns
// count the characters the source reader delivers, while an editor counts
// the bytes of the file as they are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talpo {

// A walk over the raw bytes of a source with the reader's text
// conventions: a Ctrl-Z ends the data, a line feed ends a line, and a
// carriage return either is no character or, in a dialect that says so,
// ends a line too (CRLF then being one line end).  It only moves forward.
struct SourceCursor {
  bool carriage_return_ends_line = false;  // the dialect's
  int64_t line = 1;                        // of the byte at `offset`
  int64_t column = 1;  // of the character at `offset`, counting delivered characters
  std::size_t offset = 0;
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  std::size_t data_end = kNotFound;  // a Ctrl-Z, or the source's size, once looked for
};

// Moves the cursor to the place (line, column) of `source`, stopping early
// where that line or the data ends.  The cursor stays before any carriage
// returns there, as the end of a token wants it.
void advance_to(SourceCursor& cursor, std::string_view source, int64_t line, int64_t column);

// Moves the cursor over carriage returns that are no characters onto the
// character a token begins with; not when they run to the line's end (a
// token there is the line end, shown before them).
void skip_carriage_returns(SourceCursor& cursor, std::string_view source);

}  // namespace talpo
