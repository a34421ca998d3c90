// The source reader: opens the REXX file, checks its first line, and serves
// its characters through the five-slot look-ahead window.
#pragma once

#include <cstddef>
#include <cstdint>

namespace talpo {

struct Run;

constexpr int16_t kEndOfFile = -1;

struct SourceReader {
  int16_t lookahead[5] = {0, 0, 0, 0, 0};  // 0..255, or -1 after the end
  int16_t lookahead_pos = 5;               // index of the current character
  int source_file = -1;                    // file descriptor while open
  int16_t source_open = 0;
  // The file is read in blocks; the window takes one character per slide.
  unsigned char block[65536];
  std::size_t block_length = 0;
  std::size_t block_pos = 0;
  bool data_ended = false;  // end of file, a read error, or a Ctrl-Z
};

// 0 when the file is open and begins with "/*"; 1 after a message.
[[nodiscard]] int16_t open_source(Run& run);

void shift_lookahead(Run& run);

// Returns true for a valid character; otherwise reports 701 and returns
// false, and the caller ends the program at once (exit status 1).
[[nodiscard]] bool check_character(Run& run, int16_t ch);

// After "/*": TRUE when the matching closer has been consumed.
[[nodiscard]] int16_t skip_comment(Run& run);

// Returns false when a comment after a blank is not closed (message 501
// has been reported); the program then ends at once.
[[nodiscard]] bool skip_blanks(Run& run);

// Closes the file if it is still open.
void close_source(Run& run);

}  // namespace talpo
