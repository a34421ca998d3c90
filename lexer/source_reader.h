// The source reader: opens the REXX file, checks its first line, and serves
// its characters through the five-slot look-ahead window.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/token_place.h"

namespace talpo {

struct LexerRun;

constexpr int16_t kEndOfFile = -1;
constexpr std::size_t kBlockSize = 65536;  // bytes taken from the file per read

// The call that reads the file: ::read, unless a test injects a failure.
using ReadFunction = ssize_t (*)(int fd, void* buffer, std::size_t length);
ssize_t read_file(int fd, void* buffer, std::size_t length);

struct SourceReader {
  int16_t lookahead[5] = {0, 0, 0, 0, 0};  // 0..255, or -1 after the end
  int16_t lookahead_pos = 5;               // index of the current character
  int source_file = -1;                    // file descriptor while open
  int16_t source_open = 0;                 // TRUE until the window has drained the file
  // The file is read in blocks; the window still takes one character per
  // slide.  A block holds only delivered characters: carriage returns are
  // removed (or made line ends) and a Ctrl-Z cuts it when it is read (in a
  // dialect that has it so, only one that is the last byte of the data).
  unsigned char block[kBlockSize];
  std::size_t block_length = 0;            // characters of `block` in use
  std::size_t block_pos = 0;               // the next character to deliver
  bool data_ended = false;                 // end of file, a read error, or a Ctrl-Z
  bool read_failed = false;                // the data ended because a read failed
  ReadFunction read = read_file;           // tests put a failing read here
  bool carriage_return_ends_line = false;  // the dialect's; else carriage returns vanish
  bool ctrl_z_ends_only_last = false;      // the dialect's; else any Ctrl-Z ends the data
  bool held_ctrl_z = false;  // a Ctrl-Z ended the latest block; the next read tells if it was last
  bool after_carriage_return = false;  // the last byte read was one (a line end)
  // A program held in memory is served instead of a file when set.
  bool from_memory = false;
  const unsigned char* memory = nullptr;
  std::size_t memory_size = 0;
  std::size_t memory_pos = 0;  // the next byte to copy into the block
  // Places.  Columns count delivered characters (carriage returns are not
  // delivered).  They follow from the block position, so that a slide
  // costs nothing more: the column of slot i is block_pos + i - line_origin,
  // and line_origin moves only when a block is refilled, when the window
  // slides past the end of the data, and when a line starts.
  int64_t line_origin = 4;    // see above; 4 puts the first character at column 1
  int64_t line = 1;           // line of the current character
  TokenPlace comment_opener;  // the "/*" of the comment being skipped
};

// The 1-based column of the character in window slot `slot`.
inline int64_t column_at(const SourceReader& reader, int slot) {
  return static_cast<int64_t>(reader.block_pos) + slot - reader.line_origin;
}

// Called with the newline in slot 0, taken: slot 1 begins a line.
inline void start_line(SourceReader& reader) {
  ++reader.line;
  reader.line_origin = static_cast<int64_t>(reader.block_pos);
}

// Back to the state before the first open; the memory source is dropped.
void reset_source(SourceReader& reader);

// 0 when the source (the file named in the run, or the bytes in memory)
// is open and begins with "/*"; 1 after a message.
[[nodiscard]] int16_t open_source(LexerRun& run);

// Slides one place at a time, as many as needed, reading from the file
// while slot 4 has not yet taken the end of the data, and closing the file
// on the first slide after that.
void slide_one_by_one(SourceReader& reader);

// Slides the window until the current character is in slot 0.  Inline
// because the scanner calls it for nearly every character it takes.
inline void shift_lookahead(SourceReader& reader) {
  const int16_t places = reader.lookahead_pos;
  if (places == 0) return;
  // While the data goes on, every slide reads one character from the block;
  // with five of them at hand the slides are done at once.
  if (reader.lookahead[4] == kEndOfFile || reader.block_length - reader.block_pos < 5) {
    slide_one_by_one(reader);
    return;
  }
  int16_t* slot = reader.lookahead;
  const unsigned char* next = reader.block + reader.block_pos;
  switch (places) {
    case 1:
      slot[0] = slot[1], slot[1] = slot[2], slot[2] = slot[3], slot[3] = slot[4];
      slot[4] = next[0];
      break;
    case 2:
      slot[0] = slot[2], slot[1] = slot[3], slot[2] = slot[4];
      slot[3] = next[0], slot[4] = next[1];
      break;
    case 3:
      slot[0] = slot[3], slot[1] = slot[4];
      slot[2] = next[0], slot[3] = next[1], slot[4] = next[2];
      break;
    case 4:
      slot[0] = slot[4];
      slot[1] = next[0], slot[2] = next[1], slot[3] = next[2], slot[4] = next[3];
      break;
    default:
      slot[0] = next[0], slot[1] = next[1], slot[2] = next[2], slot[3] = next[3];
      slot[4] = next[4];
      break;
  }
  reader.block_pos += static_cast<std::size_t>(places);
  reader.lookahead_pos = 0;
}

// While the data goes on past slot 4 and five characters of the block have
// been taken, the window holds exactly the five before block_pos.  A scan
// may then read its characters in the block itself, as long as the window
// still fits in the block where it stops, and move the window there once
// instead of sliding it for every character.
constexpr std::size_t kNotInBlock = static_cast<std::size_t>(-1);

// The block position of the current character, or kNotInBlock.
inline std::size_t current_in_block(const SourceReader& reader) {
  if (reader.lookahead[4] == kEndOfFile || reader.block_pos < 5) return kNotInBlock;
  return reader.block_pos - 5 + static_cast<std::size_t>(reader.lookahead_pos);
}

// The first block position a scan must not pass: the window is filled from
// the five characters that begin where the scan stops.
inline std::size_t block_scan_end(const SourceReader& reader) {
  return reader.block_length - 5;
}

// The window as sliding would leave it with block position `at` current:
// in slot 0, the four after it in the other slots.  `at` + 5 fits in the
// block.
inline void move_window_to(SourceReader& reader, std::size_t at) {
  const unsigned char* next = reader.block + at;
  int16_t* slot = reader.lookahead;
  slot[0] = next[0], slot[1] = next[1], slot[2] = next[2], slot[3] = next[3], slot[4] = next[4];
  reader.block_pos = at + 5;
  reader.lookahead_pos = 0;
}

// A blank separates lexemes: a space or a tab, wherever blanks are skipped
// or collected.
inline bool is_blank(int16_t ch) {
  return ch == ' ' || ch == '\t';
}

// Reports 701 with the character; the caller then ends the program at once.
[[nodiscard]] bool reject_character(LexerRun& run, int16_t ch);

// True for a valid character (or -1); otherwise reports 701 and returns
// false, and the caller ends the program at once (exit status 1).
// The valid characters are the dialect's.
[[nodiscard]] bool check_character(LexerRun& run, int16_t ch);

// After "/*": TRUE when the matching closer has been consumed, FALSE when
// the file ended first.
[[nodiscard]] int16_t skip_comment(LexerRun& run);

// Reports 501 for the comment skip_comment could not close, placed at its
// "/*".
void report_open_comment(LexerRun& run);

// Returns false when a comment after a blank is not closed (message 501
// has been reported); the program then ends at once.
[[nodiscard]] bool skip_blanks(LexerRun& run);

// When a read has failed, reports 705 with the file name and returns true;
// the caller then stops, since the data it holds ends too early.  Called
// wherever the end of the data would otherwise end a lexeme or the check.
[[nodiscard]] bool report_read_failure(LexerRun& run);

// Reports an open comment: 705 when a failed read cut it, else 501.
void report_open_comment(LexerRun& run);

// Closes the file if it is still open.
void close_source(LexerRun& run);

}  // namespace talpo
