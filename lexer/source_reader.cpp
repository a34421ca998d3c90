// The source reader: the open and first-line check, block reads with the
// text conventions, the character check, and comment and blank skipping.
#include "lexer/source_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/finding.h"
#include "lexer/lexer_run.h"
#include "messages/message_catalogue.h"

namespace talpo {

namespace {

constexpr unsigned char kCarriageReturn = 13;
constexpr unsigned char kCtrlZ = 26;

// Opens the file for reading; -1 for anything that is not a readable file
// (a directory opens, but cannot be read as a source).
int open_file(const char* name) {
  if (name == nullptr) return -1;
  int fd;
  do {
    fd = ::open(name, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info;
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Drops every carriage return (the classic convention) and returns the
// length kept.
std::size_t drop_carriage_returns(unsigned char* data, std::size_t length) {
  auto* first_cr = static_cast<unsigned char*>(std::memchr(data, kCarriageReturn, length));
  if (first_cr == nullptr) return length;
  std::size_t kept = static_cast<std::size_t>(first_cr - data);
  for (std::size_t at = kept + 1; at < length; ++at) {
    if (data[at] != kCarriageReturn) data[kept++] = data[at];
  }
  return kept;
}

// Makes each carriage return a line end and drops the line feed right after
// one, so that CR, LF and CRLF all end one line.  `after_cr` carries a
// carriage return at the end of one block over to the next.
std::size_t end_lines_at_carriage_returns(unsigned char* data, std::size_t length, bool& after_cr) {
  std::size_t kept = 0;
  for (std::size_t at = 0; at < length; ++at) {
    const unsigned char ch = data[at];
    if (ch == '\n' && after_cr) {
      after_cr = false;
      continue;
    }
    after_cr = ch == kCarriageReturn;
    data[kept++] = after_cr ? '\n' : ch;
  }
  return kept;
}

// Applies the text rules (talpo/text.h) to freshly read bytes in place: a
// Ctrl-Z ends the data (or, as the dialect may have it, only the last byte
// of the data does: a Ctrl-Z before other bytes stays, for the lexer to
// judge), and carriage returns vanish or end lines, as the dialect has it.
// The same rules, walked over the bytes as they are, give the byte offsets
// of places (lexer/source_offsets); a block's rules are applied here in
// bulk because this is the reader's hot path.  Returns the length kept.
std::size_t apply_text_conventions(SourceReader& reader, std::size_t length) {
  unsigned char* data = reader.block;
  if (reader.text.ctrl_z == CtrlZ::ends_data_as_last) {
    // A Ctrl-Z that ends the block is held back until the next read tells
    // whether any byte follows it.
    if (length > 0 && data[length - 1] == kCtrlZ) {
      --length;
      reader.held_ctrl_z = true;
    }
  } else if (reader.text.ctrl_z == CtrlZ::ends_data) {
    if (void* ctrl_z = std::memchr(data, kCtrlZ, length)) {
      length = static_cast<std::size_t>(static_cast<unsigned char*>(ctrl_z) - data);
      reader.data_ended = true;
    }
  }
  if (!reader.text.carriage_return_ends_line) return drop_carriage_returns(data, length);
  if (!reader.after_carriage_return && std::memchr(data, kCarriageReturn, length) == nullptr)
    return length;
  return end_lines_at_carriage_returns(data, length, reader.after_carriage_return);
}

// Takes the next bytes into the block: from the file, or copied from the
// program in memory, so that both pass the same text conventions.
// The bytes go into the block from `offset` on.
ssize_t read_bytes(SourceReader& reader, std::size_t offset) {
  unsigned char* into = reader.block + offset;
  const std::size_t room = kBlockSize - offset;
  if (!reader.from_memory) return reader.read(reader.source_file, into, room);
  std::size_t length = reader.memory_size - reader.memory_pos;
  if (length == 0 && reader.memory_read_failed) {
    errno = EIO;
    return -1;
  }
  if (length > room) length = room;
  if (length > 0) std::memcpy(into, reader.memory + reader.memory_pos, length);
  reader.memory_pos += length;
  return static_cast<ssize_t>(length);
}

// A chunk of the program in memory that holds no carriage return and no
// Ctrl-Z is one the text rules leave as it is: it is read in place, with no
// copy into the block.
bool take_in_place(SourceReader& reader) {
  if (!reader.from_memory || reader.held_ctrl_z || reader.after_carriage_return) return false;
  const unsigned char* chunk = reader.memory + reader.memory_pos;
  std::size_t length = reader.memory_size - reader.memory_pos;
  if (length > kBlockSize) length = kBlockSize;
  if (length == 0 || std::memchr(chunk, kCtrlZ, length) != nullptr ||
      std::memchr(chunk, kCarriageReturn, length) != nullptr)
    return false;
  reader.block_bytes = chunk;
  reader.block_length = length;
  reader.memory_pos += length;
  return true;
}

// Reads until the block holds at least one character or the data ends.
// A failed read (EIO, EAGAIN, ...) ends the data too, but is remembered, so
// that the check reports it instead of taking a cut file for a whole one.
void fill_block(SourceReader& reader) {
  reader.block_length = 0;
  reader.block_bytes = reader.block;
  if (!reader.data_ended && take_in_place(reader)) return;
  while (!reader.data_ended && reader.block_length == 0) {
    // A Ctrl-Z held back from the block before goes first, as the next
    // bytes show it was not the last.
    const std::size_t held = reader.held_ctrl_z ? 1 : 0;
    ssize_t got = read_bytes(reader, held);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      reader.data_ended = true;  // a Ctrl-Z held back was the last byte, and is dropped
      reader.read_failed = got < 0;
      break;
    }
    reader.held_ctrl_z = false;
    if (held) reader.block[0] = kCtrlZ;
    reader.block_length = apply_text_conventions(reader, static_cast<std::size_t>(got) + held);
  }
}

void end_source(SourceReader& reader) {
  if (reader.source_file >= 0) ::close(reader.source_file);
  reader.source_file = -1;
  reader.source_open = 0;
}

// The characters the window has not yet passed (at most four) go to the
// front of `characters`, and the next block is widened after them.  The
// columns stay as they were: line_origin moves with the characters.
void carry_and_read(SourceReader& reader) {
  const std::ptrdiff_t kept = reader.filled_end - reader.lookahead;
  int16_t* const into = reader.characters + kWindowCarry;
  int16_t* const front = into - kept;
  std::memmove(front, reader.lookahead, static_cast<std::size_t>(kept) * sizeof(int16_t));
  reader.move_line_origin_back(reader.lookahead - front);
  reader.lookahead = front;
  reader.filled_end = into;
  if (reader.source_file < 0 && !reader.from_memory) {
    reader.data_ended = true;
    return;
  }
  fill_block(reader);
  const unsigned char* block = reader.block_bytes;
  const std::size_t length = reader.block_length;
  for (std::size_t at = 0; at < length; ++at) into[at] = block[at];
  reader.filled_end = into + length;
}

// Past the end the window stays on the -1s after the data; the columns go
// on counting as if it slid.
void hold_window_at_end(SourceReader& reader) {
  int16_t* const end = reader.characters + (reader.filled_end - reader.characters);
  for (std::size_t at = 0; at < kWindowEndPad; ++at) end[at] = kEndOfFile;
  if (reader.lookahead > reader.filled_end) {
    reader.move_line_origin_back(reader.lookahead - reader.filled_end);
    reader.lookahead = reader.filled_end;
  }
}

}  // namespace

ssize_t read_file(int fd, void* buffer, std::size_t length) {
  return ::read(fd, buffer, length);
}

bool report_read_failure(LexerRun& run) {
  if (!run.reader.read_failed) return false;
  report_internal(run, 705, FormatArg{0, run.source_name});
  return true;
}

void reset_source(SourceReader& reader) {
  end_source(reader);
  reader.reset_window();
  reader.block_length = 0;
  reader.block_bytes = reader.block;
  reader.data_ended = false;
  reader.read_failed = false;
  reader.held_ctrl_z = false;
  reader.from_memory = false;
  reader.memory = nullptr;
  reader.memory_size = 0;
  reader.memory_pos = 0;
  reader.memory_read_failed = false;
  reader.line = 1;
  reader.comment_opener = {};
  reader.after_carriage_return = false;
}

int16_t open_source(LexerRun& run) {
  SourceReader& reader = run.reader;
  reader.text = run.dialect->text;
  if (!reader.from_memory) {
    int fd = open_file(run.source_name);
    if (fd < 0) {
      note_place(run.finding, {}, "", 0);
      report_internal(run, 704, FormatArg{0, run.source_name});
      return 1;
    }
    reader.source_file = fd;
  }
  reader.source_open = 1;
  shift_lookahead(reader);
  if (reader.lookahead[0] == '/' && reader.lookahead[1] == '*') return 0;
  if (report_read_failure(run)) return 1;
  if (!run.dialect->first_line_comment) return 0;
  const bool empty = reader.lookahead[0] == kEndOfFile;
  const char first = static_cast<char>(reader.lookahead[0]);
  note_place(run.finding, {1, 1, empty ? 1 : 2}, &first, empty ? 0 : 1);
  report_message(run, 3002);
  return 1;
}

void refill_window(SourceReader& reader) {
  while (reader.lookahead + 4 >= reader.filled_end && !reader.data_ended) carry_and_read(reader);
  if (reader.lookahead + 4 < reader.filled_end) return;
  hold_window_at_end(reader);
  if (reader.lookahead[3] == kEndOfFile && reader.source_open) end_source(reader);
}

void close_source(LexerRun& run) {
  end_source(run.reader);
}

bool check_character(LexerRun& run, int16_t ch) {
  if (ch == kEndOfFile || run.dialect->valid.has[static_cast<unsigned char>(ch)]) return true;
  return reject_character(run, ch);
}

bool reject_character(LexerRun& run, int16_t ch) {
  const SourceReader& reader = run.reader;
  const int64_t at = column_at(reader, reader.lookahead_pos);
  const char found = static_cast<char>(ch);
  note_place(run.finding, {reader.line, at, at + 1}, &found, 1);
  report_internal(run, 701, FormatArg{ch});
  return false;
}

namespace {

// The characters that mean something inside a comment.
struct CommentStops {
  bool stops[256];
};

constexpr CommentStops make_comment_stops() {
  CommentStops table{};
  table.stops[static_cast<unsigned char>('*')] = true;
  table.stops[static_cast<unsigned char>('/')] = true;
  table.stops[static_cast<unsigned char>('\n')] = true;
  return table;
}

constexpr CommentStops kCommentStops = make_comment_stops();

// Comment text without "*", "/" or a newline is passed over in the block
// itself, leaving the same window as sliding one character at a time.
void pass_plain_comment_text(SourceReader& reader) {
  const int16_t* at = scan_from(reader);
  const int16_t* const last = scan_last(reader);
  if (at >= last) return;
  const int16_t* const start = at;
  while (at < last && !kCommentStops.stops[*at]) ++at;
  if (at != start) move_window_to(reader, at);
}

}  // namespace

// Nesting is counted rather than recursed into, so that any depth of
// nested comments costs no stack.
int16_t skip_comment(LexerRun& run) {
  SourceReader& reader = run.reader;
  const int64_t opener = column_at(reader, reader.lookahead_pos) - 2;
  reader.comment_opener = {reader.line, opener, opener + 2};
  long depth = 1;
  for (;;) {
    shift_lookahead(reader);
    pass_plain_comment_text(reader);
    const int16_t* slot = reader.lookahead;
    int16_t ch = slot[0];
    reader.lookahead_pos = 1;
    if (ch == '*' && slot[1] == '/') {
      reader.lookahead_pos = 2;
      if (--depth == 0) return 1;
    } else if (ch == '/' && slot[1] == '*') {
      reader.lookahead_pos = 2;
      ++depth;
    } else if (ch == kEndOfFile) {
      return 0;  // an open nested comment leaves every outer one open too
    } else if (ch == '\n') {
      ++run.scan.line_number;
      start_line(reader);
    }
  }
}

void report_open_comment(LexerRun& run) {
  if (report_read_failure(run)) return;
  note_place(run.finding, run.reader.comment_opener, "/*", 2);
  report_message(run, 501);
}

bool skip_blanks(LexerRun& run) {
  SourceReader& reader = run.reader;
  while (is_blank(reader.lookahead[reader.lookahead_pos])) {
    ++reader.lookahead_pos;
    shift_lookahead(reader);
    if (reader.lookahead[0] == '/' && reader.lookahead[1] == '*') {
      reader.lookahead_pos = 2;
      if (!skip_comment(run)) {
        report_open_comment(run);
        return false;
      }
    }
  }
  return true;
}

}  // namespace talpo
