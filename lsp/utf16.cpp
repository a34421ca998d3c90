// UTF-8 walking for column conversion.
#include "lsp/utf16.h"

namespace talpo::lsp {

namespace {

struct Character {
  std::size_t bytes;  // length of its UTF-8 sequence
  int units;          // UTF-16 code units it takes
};

// The character at `at`; a malformed or truncated sequence is one byte.
Character character_at(std::string_view line, std::size_t at) {
  const auto lead = static_cast<unsigned char>(line[at]);
  std::size_t length = 1;
  if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  }
  if (at + length > line.size()) return {1, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(line[at + i]) & 0xC0) != 0x80) return {1, 1};
  }
  return {length, length == 4 ? 2 : 1};
}

}  // namespace

int64_t utf16_column(std::string_view line, std::size_t byte_column) {
  int64_t units = 0;
  for (std::size_t at = 0; at < line.size() && at < byte_column;) {
    const Character c = character_at(line, at);
    units += c.units;
    at += c.bytes;
  }
  return units;
}

std::size_t byte_column(std::string_view line, int64_t units) {
  std::size_t at = 0;
  int64_t counted = 0;
  while (at < line.size()) {
    const Character c = character_at(line, at);
    if (counted + c.units > units) break;
    counted += c.units;
    at += c.bytes;
  }
  return at;
}

}  // namespace talpo::lsp
