// The reader's text conventions, walked over raw bytes.  They must stay in
// step with apply_text_conventions in the source reader.  Lines and runs of
// plain characters are passed with memchr, so that a long line costs no
// more than a scan of its bytes.
#include "lexer/source_offsets.h"

#include <algorithm>
#include <cstring>

namespace talpo {

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = 26;

// The first of `byte` in [at, end), or `end`.
std::size_t find(std::string_view source, char byte, std::size_t at, std::size_t end) {
  if (at >= end) return end;
  const void* found = std::memchr(source.data() + at, byte, end - at);
  return found == nullptr
             ? end
             : static_cast<std::size_t>(static_cast<const char*>(found) - source.data());
}

// Where the delivered data ends: at a Ctrl-Z, or at the end.  Found once.
std::size_t data_end(SourceCursor& cursor, std::string_view source) {
  if (cursor.data_end == SourceCursor::kNotFound) {
    cursor.data_end = find(source, kCtrlZ, cursor.offset, source.size());
  }
  return cursor.data_end;
}

// The first byte of the next line end from `at`: a line feed, or a carriage
// return where it ends lines too.
std::size_t line_end(const SourceCursor& cursor, std::string_view source, std::size_t at,
                     std::size_t end) {
  if (!cursor.carriage_return_ends_line) return find(source, '\n', at, end);
  // Either byte, in one pass: a memchr for each would scan past this line
  // to the next of the other, which a file without it makes quadratic.
  while (at < end && source[at] != '\n' && source[at] != kCarriageReturn) ++at;
  return at;
}

// The first byte after the line end at `at`: CRLF is one line end.
std::size_t after_line_end(std::string_view source, std::size_t at, std::size_t end) {
  if (source[at] == kCarriageReturn && at + 1 < end && source[at + 1] == '\n') return at + 2;
  return at + 1;
}

}  // namespace

void advance_to(SourceCursor& cursor, std::string_view source, int64_t line, int64_t column) {
  const std::size_t end = data_end(cursor, source);
  std::size_t at = cursor.offset;
  while (cursor.line < line && at < end) {
    at = line_end(cursor, source, at, end);
    if (at == end) break;
    at = after_line_end(source, at, end);
    ++cursor.line;
    cursor.column = 1;
  }
  if (cursor.line != line) {
    cursor.offset = at;
    return;
  }
  // Within the line, a carriage return that ends no line is no character.
  const std::size_t stop = line_end(cursor, source, at, end);
  while (cursor.column < column && at < stop) {
    const auto wanted = static_cast<std::size_t>(column - cursor.column);
    const std::size_t next = find(source, kCarriageReturn, at, std::min(stop, at + wanted));
    cursor.column += static_cast<int64_t>(next - at);
    at = next;
    while (at < stop && source[at] == kCarriageReturn && cursor.column < column) ++at;
  }
  cursor.offset = at;
}

void skip_carriage_returns(SourceCursor& cursor, std::string_view source) {
  if (cursor.carriage_return_ends_line) return;
  const std::size_t end = data_end(cursor, source);
  std::size_t at = cursor.offset;
  while (at < end && source[at] == kCarriageReturn) ++at;
  if (at < end && source[at] != '\n') cursor.offset = at;
}

}  // namespace talpo
