// Suppression comments: the comments are found with a small reader of
// their own (strings, nested comments, line comments), run only over a
// source that holds "talpo:" at all.  Its lines are the check's: it walks
// the bytes with the dialect's text rules (talpo/text.h).
#include "early/suppressions.h"

#include <talpo/explanations.h>

#include <cstdio>
#include <cstring>

#include "dialects/dialect.h"
#include "scanner/early_record.h"

namespace talpo {

namespace {

constexpr std::string_view kMarker = "talpo:";

using Suppressions = SuppressedLines;

// A comment as the reader found it.
struct Comment {
  std::size_t begin = 0;  // offset of "/*" or "--"
  std::size_t end = 0;    // one past its last byte
  int64_t line = 0;       // of its first byte
  int64_t column = 0;
  int64_t end_line = 0;
  bool alone = false;  // only blanks before it and after it on its lines
  bool first = false;  // nothing but blanks and line ends before it
};

bool blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

bool code_character(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The bytes as the source reader delivers them, walked with the dialect's
// text rules: places count lines as the check counts them.
struct Walk {
  std::string_view source;
  TextRules rules;
  std::size_t end;  // the data's end (a Ctrl-Z may end it)
  std::size_t at = 0;
  int64_t line = 1;
  int64_t column = 1;
  std::size_t line_start = 0;  // offset of the line's first byte

  std::size_t line_end_here() const { return line_end_length(source, at, end, rules); }
  bool two(char first, char second) const {
    return at + 1 < end && source[at] == first && source[at + 1] == second;
  }
  void pass_line_end(std::size_t length) {
    at += length;
    ++line;
    column = 1;
    line_start = at;
  }
  // Passes one byte of a line (not a line end).
  void pass_byte() {
    if (is_character(source[at], rules)) ++column;
    ++at;
  }
};

// Blanks only from `from` up to the line end (or the data's end).
bool rest_blank(const Walk& walk, std::size_t from) {
  for (; from < walk.end && line_end_length(walk.source, from, walk.end, walk.rules) == 0; ++from) {
    if (!blank(walk.source[from])) return false;
  }
  return true;
}

// A "#!" line, which names the program that runs a script, stands above
// the program: a comment after it is still the program's first.
void pass_interpreter_line(Walk& walk) {
  if (!walk.two('#', '!')) return;
  walk.at = find_line_end(walk.source, walk.at, walk.end, walk.rules);
  if (const std::size_t length = walk.line_end_here()) walk.pass_line_end(length);
}

// The codes after "disable=" in one comment: the known ones silence, the
// others are warned of at their place.
void read_comment(EarlyRecord& early, const Walk& walk, const Comment& comment,
                  Suppressions& found) {
  const std::string_view source = walk.source;
  const std::string_view body = source.substr(comment.begin + 2, comment.end - comment.begin - 2);
  const std::size_t marker = body.find(kMarker);
  if (marker == std::string_view::npos) return;
  std::size_t at = marker + kMarker.size();
  while (at < body.size() && blank(body[at])) ++at;
  constexpr std::string_view kDisable = "disable=";
  if (body.substr(at, kDisable.size()) != kDisable) return;
  at += kDisable.size();
  uint32_t mask = 0;
  for (;;) {
    while (at < body.size() && blank(body[at])) ++at;
    const std::size_t start = at;
    while (at < body.size() && code_character(body[at])) ++at;
    if (at == start) break;
    const std::string_view code = body.substr(start, at - start);
    if (const auto known = parse_warning_code(code)) {
      mask |= uint32_t{1} << (static_cast<int>(*known) - 1);
    } else {
      // The code's column, when the comment has no line end before it.
      const std::string_view before = body.substr(0, start);
      TokenPlace place{comment.line, comment.column, comment.column + 2};
      if (find_line_end(before, 0, before.size(), walk.rules) == before.size()) {
        place.column = comment.column + 2 + static_cast<int64_t>(start);
        place.end_column = place.column + static_cast<int64_t>(code.size());
      }
      char text[kFindingTextSize];
      const char* format = parse_message_code(code)
                               ? "%.*s is an error's code: errors cannot be silenced, only "
                                 "warnings (TALPOW001 to TALPOW%03d)"
                               : "unknown code %.*s in a suppression comment (the codes are "
                                 "TALPOW001 to TALPOW%03d)";
      std::snprintf(text, sizeof text, format, static_cast<int>(code.size()), code.data(),
                    kWarningCodeCount);
      add_warning(early, WarningCode::unknown_suppressed_code, place, text);
    }
    while (at < body.size() && blank(body[at])) ++at;
    if (at >= body.size() || body[at] != ',') break;
    ++at;
  }
  if (comment.first) {
    found.whole_file |= mask;
  } else if (mask != 0 && found.count < kMaxSuppressedLines) {
    found.lines[found.count] = comment.alone ? comment.end_line + 1 : comment.line;
    found.masks[found.count++] = mask;
  }
}

// Passes the comment that begins at the walk's place: to its closer (or the
// line end for a line comment), counting nested comments.
void pass_comment(Walk& walk, bool line_comment) {
  walk.at += 2;
  walk.column += 2;
  int depth = line_comment ? 0 : 1;
  while (walk.at < walk.end) {
    const std::size_t line_end = walk.line_end_here();
    if (line_comment && line_end != 0) return;
    if (!line_comment && (walk.two('*', '/') || walk.two('/', '*'))) {
      depth += walk.source[walk.at] == '*' ? -1 : 1;
      walk.at += 2;
      walk.column += 2;
      if (depth == 0) return;
    } else if (line_end != 0) {
      walk.pass_line_end(line_end);
    } else {
      walk.pass_byte();
    }
  }
}

// Passes a string to its quote, or to the line end, where the check
// reports it.
void pass_string(Walk& walk) {
  const char quote = walk.source[walk.at];
  walk.pass_byte();
  while (walk.at < walk.end && walk.source[walk.at] != quote && walk.line_end_here() == 0) {
    walk.pass_byte();
  }
  if (walk.at < walk.end && walk.source[walk.at] == quote) walk.pass_byte();
}

// Walks the source as the lexeme scanner cuts it, as far as comments and
// strings go, and hands each comment holding the marker to read_comment.
void find_comments(EarlyRecord& early, std::string_view source, const DialectTables& dialect,
                   Suppressions& found) {
  Walk walk{source, dialect.text, data_end(source, dialect.text)};
  pass_interpreter_line(walk);
  bool seen_token = false;
  bool seen_comment = false;  // the program's first comment is the one with neither before it
  while (walk.at < walk.end) {
    if (const std::size_t line_end = walk.line_end_here()) {
      walk.pass_line_end(line_end);
      continue;
    }
    const bool opens = walk.two('/', '*');
    if (opens || (dialect.line_comments && walk.two('-', '-'))) {
      Comment comment{
          walk.at, 0, walk.line, walk.column, walk.line, false, !seen_token && !seen_comment};
      seen_comment = true;
      bool before_blank = true;
      for (std::size_t k = walk.line_start; k < walk.at; ++k) {
        before_blank = before_blank && blank(source[k]);
      }
      pass_comment(walk, !opens);
      comment.end = walk.at;
      comment.end_line = walk.line;
      comment.alone = before_blank && rest_blank(walk, walk.at);
      read_comment(early, walk, comment, found);
      continue;
    }
    const char c = source[walk.at];
    if (!blank(c)) seen_token = true;
    if (c == '\'' || c == '"') {
      pass_string(walk);
    } else {
      walk.pass_byte();
    }
  }
}

// Whether "talpo:" is in `source`.  Most files have none; memchr for the
// rarer colon runs far faster over a whole file than a search for the word.
bool holds_marker(std::string_view source) {
  if (source.empty()) return false;  // an empty file's view may have no data pointer
  const std::size_t prefix = kMarker.size() - 1;
  const char* at = source.data();
  const char* end = source.data() + source.size();
  while (const void* found = std::memchr(at, ':', static_cast<std::size_t>(end - at))) {
    const char* colon = static_cast<const char*>(found);
    if (colon - source.data() >= static_cast<std::ptrdiff_t>(prefix) &&
        std::string_view(colon - prefix, prefix) == kMarker.substr(0, prefix))
      return true;
    at = colon + 1;
  }
  return false;
}

}  // namespace

void read_suppressions(EarlyRecord& early, std::string_view source, const DialectTables& dialect) {
  if (!holds_marker(source)) return;
  find_comments(early, source, dialect, early.suppressed);
  // The unknown codes were warned of before the comments after them were
  // read: a later comment may silence them too.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < early.warning_count; ++i) {
    const CheckWarning& warning = early.warnings[i];
    const uint32_t bit = uint32_t{1} << (warning.rule.number - 1);
    if ((silenced_at(early, warning.position.line) & bit) != 0) continue;
    early.warnings[kept++] = warning;
  }
  early.warning_count = kept;
}

}  // namespace talpo
