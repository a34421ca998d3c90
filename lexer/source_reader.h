// The source reader: opens the REXX file, checks its first line, and serves
// its characters through the five-slot look-ahead window.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace talpo {

struct Run;

constexpr int16_t kEndOfFile = -1;
constexpr std::size_t kBlockSize = 65536;  // bytes taken from the file per read

struct SourceReader {
  int16_t lookahead[5] = {0, 0, 0, 0, 0};  // 0..255, or -1 after the end
  int16_t lookahead_pos = 5;               // index of the current character
  int source_file = -1;                    // file descriptor while open
  int16_t source_open = 0;                 // TRUE until the window has drained the file
  // The file is read in blocks; the window still takes one character per
  // slide.  A block holds only delivered characters: carriage returns are
  // removed and a Ctrl-Z cuts it when it is read.
  unsigned char block[kBlockSize];
  std::size_t block_length = 0;  // characters of `block` in use
  std::size_t block_pos = 0;     // the next character to deliver
  bool data_ended = false;       // end of file, a read error, or a Ctrl-Z
};

// 0 when the file is open and begins with "/*"; 1 after a message.
[[nodiscard]] int16_t open_source(Run& run);

// The next character for the window once the block is used up: refills it,
// or -1 when the data has ended.
int16_t read_next_block(SourceReader& reader);

// Closes the file; the window goes on draining -1.
void end_source(SourceReader& reader);

// Slides the window until the current character is in slot 0.  Inline
// because the scanner calls it for nearly every character it takes.
inline void shift_lookahead(SourceReader& reader) {
  int16_t* slot = reader.lookahead;
  while (reader.lookahead_pos > 0) {
    slot[0] = slot[1];
    slot[1] = slot[2];
    slot[2] = slot[3];
    slot[3] = slot[4];
    --reader.lookahead_pos;
    if (slot[4] != kEndOfFile) {
      slot[4] = reader.block_pos < reader.block_length ? reader.block[reader.block_pos++]
                                                       : read_next_block(reader);
    } else if (reader.source_open) {
      end_source(reader);
    }
  }
}

// The characters allowed outside strings and comments.
struct ValidCharacters {
  bool valid[256];
};

constexpr ValidCharacters make_valid_characters() {
  ValidCharacters table{};
  for (int ch = 9; ch <= 126; ++ch) table.valid[ch] = true;
  for (int ch = 0x0B; ch <= 0x1F; ++ch) table.valid[ch] = false;
  for (int ch : {0x23, 0x24, 0x40, 0x5B, 0x5D, 0x60, 0x7B, 0x7D}) table.valid[ch] = false;
  return table;
}

inline constexpr ValidCharacters kValidCharacters = make_valid_characters();

// Reports 701 with the character; the caller then ends the program at once.
[[nodiscard]] bool reject_character(Run& run, int16_t ch);

// True for a valid character (or -1); otherwise reports 701 and returns
// false, and the caller ends the program at once (exit status 1).
[[nodiscard]] inline bool check_character(Run& run, int16_t ch) {
  if (ch == kEndOfFile || kValidCharacters.valid[static_cast<unsigned char>(ch)]) return true;
  return reject_character(run, ch);
}

// After "/*": TRUE when the matching closer has been consumed, FALSE when
// the file ended first.
[[nodiscard]] int16_t skip_comment(Run& run);

// Returns false when a comment after a blank is not closed (message 501
// has been reported); the program then ends at once.
[[nodiscard]] bool skip_blanks(Run& run);

// Closes the file if it is still open.
void close_source(Run& run);

}  // namespace talpo
