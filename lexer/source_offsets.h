// Byte offsets of the places the checker gives.  Its lines and columns
// count the characters the source reader delivers (a carriage return that
// ends no line is not one), while an editor counts the bytes as they are:
// the offsets come from walking those bytes with the dialect's text rules.
#pragma once

#include <talpo/text.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talpo {

struct SourcePosition;

// A walk over the bytes of a source with its text rules, from the top.
// It only moves forward, and costs the bytes it passes.
struct SourceCursor {
  SourceCursor(std::string_view source_bytes, TextRules source_rules)
      : bytes(source_bytes), rules(source_rules), data_end(talpo::data_end(bytes, rules)) {}

  std::string_view bytes;
  TextRules rules;
  std::size_t data_end;  // the delivered data ends here (a Ctrl-Z, or the end)
  int64_t line = 1;      // of the byte at `offset`
  int64_t column = 1;    // of the character at `offset`, counting delivered characters
  std::size_t offset = 0;
};

// Moves the cursor to the place (line, column), stopping early where that
// line or the data ends.  The cursor stays before any carriage returns
// there, as the end of a token wants it.
void advance_to(SourceCursor& cursor, int64_t line, int64_t column);

// Moves the cursor over carriage returns that are no characters onto the
// character a token begins with; not when they run to the line's end (a
// token there is the line end, shown before them).
void skip_carriage_returns(SourceCursor& cursor);

// Fills in the offsets of places given one after another.  Each costs the
// bytes between it and the one before: in file order, all cost one walk
// over the bytes; a place behind the one before starts again from the top.
class PlaceLocator {
 public:
  PlaceLocator(std::string_view bytes, TextRules rules) : cursor_(bytes, rules) {}
  void locate(SourcePosition& where);

 private:
  SourceCursor cursor_;  // at the start of the place located last
};

}  // namespace talpo
