// The text rules of a program's bytes: which bytes end a line and where a
// Ctrl-Z ends the data.  A dialect holds its rules as data; the source
// reader applies them to each block it reads, and everything else that
// counts lines in the bytes as they are (the byte offsets of places, the
// suppression comments, an editor's lines) walks them with these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace talpo {

// What a Ctrl-Z (byte 26) does.
enum class CtrlZ : uint8_t {
  ends_data,          // the first one ends the data
  ends_data_as_last,  // only as the last byte; elsewhere it is a character
  character,          // none ends the data
};

struct TextRules {
  bool carriage_return_ends_line;  // CR, LF and CRLF each end one line; otherwise a
                                   // carriage return is no character and only LF ends
  CtrlZ ctrl_z;
};

// The rules of the language server protocol: a line ends at "\r\n", "\n"
// or a lone "\r", and a Ctrl-Z is a character like any other.
constexpr TextRules kEditorTextRules = {true, CtrlZ::character};

// Where the data of `bytes` ends: before the Ctrl-Z that ends it, or at
// the end.
std::size_t data_end(std::string_view bytes, TextRules rules);

// The bytes of the line end that begins at `at` before `end`: 2 for CRLF, 1
// for a line feed or a carriage return that ends a line, 0 for any other.
inline std::size_t line_end_length(std::string_view bytes, std::size_t at, std::size_t end,
                                   TextRules rules) {
  if (at >= end) return 0;
  if (bytes[at] == '\n') return 1;
  if (bytes[at] != '\r' || !rules.carriage_return_ends_line) return 0;
  return at + 1 < end && bytes[at + 1] == '\n' ? 2 : 1;
}

// The first byte of the first line end in [at, end), or `end`.
std::size_t find_line_end(std::string_view bytes, std::size_t at, std::size_t end, TextRules rules);

// A carriage return that ends no line is no character: the checker's
// columns do not count it.
inline bool is_character(char byte, TextRules rules) {
  return byte != '\r' || rules.carriage_return_ends_line;
}

}  // namespace talpo
