// Suppression comments: the comments are found with a small reader of
// their own (strings, nested comments, line comments), run only over a
// source that holds "talpo:" at all.
#include "check/suppressions.h"

#include <talpo/explanations.h>

#include <cstdio>
#include <cstring>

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

// Blanks only from `from` up to the line end (or the end).
bool rest_blank(std::string_view source, std::size_t from) {
  for (; from < source.size() && source[from] != '\n'; ++from) {
    if (!blank(source[from])) return false;
  }
  return true;
}

// The codes after "disable=" in one comment: the known ones silence, the
// others are warned of at their place.
void read_comment(EarlyRecord& early, std::string_view source, const Comment& comment,
                  Suppressions& found) {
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
      if (before.find('\n') == std::string_view::npos) {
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

// Walks the source as the lexeme scanner cuts it, as far as comments and
// strings go, and hands each comment holding the marker to read_comment.
void find_comments(EarlyRecord& early, std::string_view source, bool line_comments,
                   Suppressions& found) {
  int64_t line = 1;
  int64_t column = 1;
  std::size_t line_start = 0;
  bool seen_token = false;
  bool seen_comment = false;  // the program's first comment is the one with neither before it
  for (std::size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (c == '\n') {
      ++line;
      column = 1;
      line_start = ++i;
      continue;
    }
    const bool opens = c == '/' && i + 1 < source.size() && source[i + 1] == '*';
    const bool dashes = line_comments && c == '-' && i + 1 < source.size() && source[i + 1] == '-';
    if (opens || dashes) {
      Comment comment{i, 0, line, column, line, false, !seen_token && !seen_comment};
      seen_comment = true;
      bool before_blank = true;
      for (std::size_t k = line_start; k < i; ++k) before_blank = before_blank && blank(source[k]);
      i += 2;
      column += 2;
      int depth = opens ? 1 : 0;
      while (i < source.size() && (opens ? depth > 0 : source[i] != '\n')) {
        if (opens && source[i] == '*' && i + 1 < source.size() && source[i + 1] == '/') {
          --depth;
          i += 2;
          column += 2;
          continue;
        }
        if (opens && source[i] == '/' && i + 1 < source.size() && source[i + 1] == '*') {
          ++depth;
          i += 2;
          column += 2;
          continue;
        }
        if (source[i] == '\n') {
          ++line;
          column = 1;
          line_start = i + 1;
        } else if (source[i] != '\r') {
          ++column;
        }
        ++i;
      }
      comment.end = i;
      comment.end_line = line;
      comment.alone = before_blank && rest_blank(source, i);
      read_comment(early, source, comment, found);
      continue;
    }
    if (!blank(c)) seen_token = true;
    if (c == '\'' || c == '"') {
      // A string ends at its quote or at the line end, where the check
      // reports it.
      ++i;
      ++column;
      while (i < source.size() && source[i] != c && source[i] != '\n') {
        if (source[i] != '\r') ++column;
        ++i;
      }
      if (i < source.size() && source[i] == c) {
        ++i;
        ++column;
      }
      continue;
    }
    if (c != '\r') ++column;
    ++i;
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

void read_suppressions(EarlyRecord& early, std::string_view source, bool line_comments) {
  if (!holds_marker(source)) return;
  find_comments(early, source, line_comments, early.suppressed);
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
