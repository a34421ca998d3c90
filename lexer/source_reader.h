// The source reader: opens the REXX file, checks its first line, and serves
// its characters through the five-slot look-ahead window.
#pragma once

#include <sys/types.h>
#include <talpo/text.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/token_place.h"

namespace talpo {

struct LexerRun;

constexpr int16_t kEndOfFile = -1;
constexpr std::size_t kBlockSize = 16384;  // bytes taken from the file per read

// The call that reads the file: ::read, unless a test injects a failure.
using ReadFunction = ssize_t (*)(int fd, void* buffer, std::size_t length);
ssize_t read_file(int fd, void* buffer, std::size_t length);

// The window's characters are held as 16-bit values in `characters`, so
// that the end of the data can be -1 and the window is a pointer into them:
// sliding it moves the pointer.  Each refill carries the characters not yet
// taken to the front and widens the next block after them.
constexpr std::size_t kWindowCarry = 8;    // room before a block for the characters carried
constexpr std::size_t kWindowEndPad = 16;  // -1s after the data: a whole window and a slide

struct SourceReader {
  const int16_t* lookahead = nullptr;  // slot 0 of the window; 0..255, or -1 after the end
  int16_t lookahead_pos = 5;           // index of the current character
  // One past the last character in `characters` (the -1s after the end of
  // the data not counted).  A slide that leaves slot 4 at or past it refills.
  const int16_t* filled_end = nullptr;
  int source_file = -1;     // file descriptor while open
  int16_t source_open = 0;  // TRUE until the window has drained the file
  // The file is read in blocks.  A block holds only delivered characters:
  // carriage returns are removed (or made line ends) and a Ctrl-Z cuts it
  // when it is read (in a dialect that has it so, only one that is the last
  // byte of the data).
  unsigned char block[kBlockSize];
  std::size_t block_length = 0;  // characters of `block` in use
  // Where the block's characters are: `block`, or the program in memory
  // itself where the text rules leave a chunk of it as it is.
  const unsigned char* block_bytes = block;
  int16_t characters[kWindowCarry + kBlockSize + kWindowEndPad];
  bool data_ended = false;        // end of file, a read error, or a Ctrl-Z
  bool read_failed = false;       // the data ended because a read failed
  ReadFunction read = read_file;  // tests put a failing read here
  TextRules text = {};            // the dialect's: what ends a line, what a Ctrl-Z ends
  bool held_ctrl_z = false;  // a Ctrl-Z ended the latest block; the next read tells if it was last
  bool after_carriage_return = false;  // the last byte read was one (a line end)
  // A program held in memory is served instead of a file when set.
  bool from_memory = false;
  const unsigned char* memory = nullptr;
  std::size_t memory_size = 0;
  std::size_t memory_pos = 0;       // the next byte to copy into the block
  bool memory_read_failed = false;  // the bytes were read from a file, and a read failed
                                    // after them: their end is a failed read
  // Places.  Columns count delivered characters (carriage returns are not
  // delivered).  They follow from the window's position in `characters`:
  // the column of slot i is its distance from line_origin, the address (as
  // a number, so that it may point anywhere) of the character before the
  // line's first.  It moves only when a refill carries characters to the
  // front, when the window slides past the end of the data, and when a line
  // starts.
  std::uintptr_t line_origin = 0;
  int64_t line = 1;           // line of the current character
  TokenPlace comment_opener;  // the "/*" of the comment being skipped

  SourceReader() { reset_window(); }
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;

  static std::uintptr_t address_of(const int16_t* character) {
    return reinterpret_cast<std::uintptr_t>(character);
  }

  // Moves the line's origin with characters that move `places` back.
  void move_line_origin_back(std::ptrdiff_t places) {
    line_origin -= static_cast<std::uintptr_t>(places) * sizeof(int16_t);
  }

  // The window before the first fill: five zeros, all to be slid out.
  void reset_window() {
    int16_t* first = characters + kWindowCarry;
    for (int16_t* slot = first - 5; slot < first; ++slot) *slot = 0;
    lookahead = first - 5;
    lookahead_pos = 5;
    filled_end = first;
    line_origin = address_of(first - 1);  // the first character at column 1
  }
};

// The 1-based column of a character at hand, and of the one in window
// slot `slot`.
inline int64_t column_of(const SourceReader& reader, const int16_t* character) {
  const std::uintptr_t at = SourceReader::address_of(character);
  return static_cast<int64_t>((at - reader.line_origin) / sizeof(int16_t));
}

inline int64_t column_at(const SourceReader& reader, int slot) {
  return column_of(reader, reader.lookahead + slot);
}

// Called with the newline in slot 0, taken: slot 1 begins a line.
inline void start_line(SourceReader& reader) {
  ++reader.line;
  reader.line_origin = SourceReader::address_of(reader.lookahead);
}

// Back to the state before the first open; the memory source is dropped.
void reset_source(SourceReader& reader);

// 0 when the source (the file named in the run, or the bytes in memory)
// is open and begins with "/*"; 1 after a message.
[[nodiscard]] int16_t open_source(LexerRun& run);

// The slide that leaves slot 4 past the characters at hand: reads blocks
// until it has one or the data has ended, and past the end keeps the window
// on -1s and closes the file once slot 3 holds the end.
void refill_window(SourceReader& reader);

// Slides the window until the current character is in slot 0.  Inline
// because the scanner calls it for nearly every character it takes.
inline void shift_lookahead(SourceReader& reader) {
  reader.lookahead += reader.lookahead_pos;
  reader.lookahead_pos = 0;
  if (reader.lookahead + 4 >= reader.filled_end) [[unlikely]]
    refill_window(reader);
}

// While the data goes on past slot 4, a scan may read the characters after
// the current one in `characters` itself and move the window to where it
// stops, instead of sliding it for every character.  The current character
// and the first a scan must not reach: the window moved there must still
// have its five characters at hand.
inline const int16_t* scan_from(const SourceReader& reader) {
  return reader.lookahead + reader.lookahead_pos;
}
inline const int16_t* scan_limit(const SourceReader& reader) {
  return reader.filled_end - 4;
}

// The last character a scan that stops wherever its characters end may
// stop on: one before scan_limit, so that a scan running up to its bound
// still leaves the window five characters.
inline const int16_t* scan_last(const SourceReader& reader) {
  return scan_limit(reader) - 1;
}

// The window as sliding would leave it with `at` current, in slot 0;
// `at` is before scan_limit (the next pull takes it as it is).
inline void move_window_to(SourceReader& reader, const int16_t* at) {
  reader.lookahead = at;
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
