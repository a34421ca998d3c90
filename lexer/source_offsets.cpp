// The offsets of places, walked over the bytes as they are with the text
// rules of talpo/text.h, the rules the source reader applies to its blocks.
// Whole lines are passed with the walker's search for a line end; within a
// line the walk reads only up to the column wanted, never on to the line's
// end, so that places in file order cost one walk over the bytes (and each
// place's own bytes once more, for its end).
#include "lexer/source_offsets.h"

#include <talpo/check.h>

#include <algorithm>

namespace talpo {

namespace {

constexpr char kCarriageReturn = '\r';

// The first carriage return or line feed in [at, end), or `end`.
std::size_t find_line_byte(std::string_view bytes, std::size_t at, std::size_t end) {
  while (at < end && bytes[at] != '\n' && bytes[at] != kCarriageReturn) ++at;
  return at;
}

}  // namespace

void advance_to(SourceCursor& cursor, int64_t line, int64_t column) {
  const std::string_view bytes = cursor.bytes;
  const std::size_t end = cursor.data_end;
  std::size_t at = cursor.offset;
  while (cursor.line < line && at < end) {
    at = find_line_end(bytes, at, end, cursor.rules);
    if (at == end) break;
    at += line_end_length(bytes, at, end, cursor.rules);
    ++cursor.line;
    cursor.column = 1;
  }
  if (cursor.line != line) {
    cursor.offset = at;
    return;
  }
  while (cursor.column < column && at < end) {
    const auto wanted = static_cast<std::size_t>(column - cursor.column);
    const std::size_t next = find_line_byte(bytes, at, std::min(end, at + wanted));
    cursor.column += static_cast<int64_t>(next - at);
    at = next;
    if (cursor.column == column || at == end) break;
    if (line_end_length(bytes, at, end, cursor.rules) != 0) break;
    ++at;  // a carriage return that is no character
  }
  cursor.offset = at;
}

void skip_carriage_returns(SourceCursor& cursor) {
  const std::string_view bytes = cursor.bytes;
  const std::size_t end = cursor.data_end;
  std::size_t at = cursor.offset;
  while (at < end && !is_character(bytes[at], cursor.rules)) ++at;
  if (at < end && line_end_length(bytes, at, end, cursor.rules) == 0) cursor.offset = at;
}

void PlaceLocator::locate(SourcePosition& where) {
  if (where.line <= 0) return;
  if (where.line < cursor_.line || (where.line == cursor_.line && where.column < cursor_.column)) {
    cursor_ = SourceCursor(cursor_.bytes, cursor_.rules);
  }
  advance_to(cursor_, where.line, where.column);
  SourceCursor start = cursor_;
  skip_carriage_returns(start);
  where.offset = static_cast<int64_t>(start.offset);
  advance_to(start, where.line, where.end_column);
  where.end_offset = static_cast<int64_t>(start.offset);
}

}  // namespace talpo
