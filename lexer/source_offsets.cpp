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

}  // namespace

void advance_to(SourceCursor& cursor, std::string_view source, int64_t line, int64_t column) {
  const std::size_t end = data_end(cursor, source);
  std::size_t at = cursor.offset;
  while (cursor.line < line && at < end) {
    at = find(source, '\n', at, end);
    if (at == end) break;
    ++at;
    ++cursor.line;
    cursor.column = 1;
  }
  if (cursor.line == line) {
    const std::size_t line_end = find(source, '\n', at, end);
    while (cursor.column < column && at < line_end) {
      const auto wanted = static_cast<std::size_t>(column - cursor.column);
      const std::size_t stop = find(source, kCarriageReturn, at, std::min(line_end, at + wanted));
      cursor.column += static_cast<int64_t>(stop - at);
      at = stop;
      while (at < line_end && source[at] == kCarriageReturn && cursor.column < column) ++at;
    }
  }
  cursor.offset = at;
}

void skip_carriage_returns(SourceCursor& cursor, std::string_view source) {
  const std::size_t end = data_end(cursor, source);
  std::size_t at = cursor.offset;
  while (at < end && source[at] == kCarriageReturn) ++at;
  if (at < end && source[at] != '\n') cursor.offset = at;
}

}  // namespace talpo
