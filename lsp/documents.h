// The open documents: their text, held in memory and edited in place as the
// editor reports changes, and the positions the protocol speaks in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talpo::lsp {

// A place in a document: 0-based line, and the column in UTF-16 code units.
struct Position {
  int64_t line = 0;
  int64_t character = 0;
  bool operator==(const Position&) const = default;
};

struct Range {
  Position start;
  Position end;
  bool operator==(const Range&) const = default;
};

// One change: `range` replaced by `text`, or the whole document when there
// is no range.
struct TextChange {
  std::optional<Range> range;
  std::string text;
};

// Lines end as the protocol ends them: at "\r\n", "\n" or a lone "\r"
// (kEditorTextRules).
class Document {
 public:
  explicit Document(std::string text);

  const std::string& text() const { return text_; }
  int64_t line_count() const { return static_cast<int64_t>(line_starts_.size()); }
  std::string_view line(int64_t number) const;  // empty beyond the last line

  // The byte offset of a position, clamped to its line and to the document.
  std::size_t offset(Position position) const;
  // The position of byte column `column` (0-based) of line `line`.
  Position position(int64_t line, std::size_t column) const;
  // The position of the byte at `offset`: one inside a line end is at the
  // end of its line, one beyond the text at the text's end.
  Position position_at(std::size_t offset) const;

  void apply(const TextChange& change);

 private:
  void index_lines();

  std::string text_;
  std::vector<std::size_t> line_starts_;  // offset of each line's first byte
  std::vector<std::size_t> line_ends_;    // offset of each line's end (its line end's first byte)
};

// The documents the editor has open, by URI.
class DocumentStore {
 public:
  // Replaces any document already open under `uri`.
  Document& open(const std::string& uri, std::string text);
  // Applies `changes` in order; nullptr when `uri` is not open.
  Document* change(const std::string& uri, const std::vector<TextChange>& changes);
  void close(const std::string& uri);
  Document* find(const std::string& uri);
  std::vector<std::string> uris() const;

 private:
  std::map<std::string, Document, std::less<>> documents_;
};

}  // namespace talpo::lsp
