// Document text, line index and incremental edits.
#include "lsp/documents.h"

#include <talpo/text.h>

#include <algorithm>

#include "lsp/utf16.h"

namespace talpo::lsp {

Document::Document(std::string text) : text_(std::move(text)) {
  index_lines();
}

void Document::index_lines() {
  line_starts_.assign(1, 0);
  line_ends_.clear();
  const std::size_t end = text_.size();
  for (std::size_t at = find_line_end(text_, 0, end, kEditorTextRules); at < end;
       at = find_line_end(text_, at, end, kEditorTextRules)) {
    line_ends_.push_back(at);
    at += line_end_length(text_, at, end, kEditorTextRules);
    line_starts_.push_back(at);
  }
  line_ends_.push_back(end);
}

std::string_view Document::line(int64_t number) const {
  if (number < 0 || number >= line_count()) return {};
  const auto index = static_cast<std::size_t>(number);
  return std::string_view(text_).substr(line_starts_[index],
                                        line_ends_[index] - line_starts_[index]);
}

std::size_t Document::offset(Position position) const {
  if (position.line < 0) return 0;
  if (position.line >= line_count()) return text_.size();
  const std::size_t start = line_starts_[static_cast<std::size_t>(position.line)];
  return start + byte_column(line(position.line), position.character);
}

Position Document::position(int64_t line_number, std::size_t column) const {
  return {line_number, utf16_column(line(line_number), column)};
}

Position Document::position_at(std::size_t offset) const {
  offset = std::min(offset, text_.size());
  const auto after = std::upper_bound(line_starts_.begin(), line_starts_.end(), offset);
  const auto number = static_cast<int64_t>(after - line_starts_.begin()) - 1;
  return position(number, offset - line_starts_[static_cast<std::size_t>(number)]);
}

void Document::apply(const TextChange& change) {
  if (!change.range) {
    text_ = change.text;
  } else {
    std::size_t start = offset(change.range->start);
    std::size_t end = offset(change.range->end);
    if (end < start) std::swap(start, end);
    text_.replace(start, end - start, change.text);
  }
  index_lines();
}

Document& DocumentStore::open(const std::string& uri, std::string text) {
  return documents_.insert_or_assign(uri, Document(std::move(text))).first->second;
}

Document* DocumentStore::change(const std::string& uri, const std::vector<TextChange>& changes) {
  Document* document = find(uri);
  if (document == nullptr) return nullptr;
  for (const TextChange& change : changes) document->apply(change);
  return document;
}

void DocumentStore::close(const std::string& uri) {
  auto found = documents_.find(uri);
  if (found != documents_.end()) documents_.erase(found);
}

Document* DocumentStore::find(const std::string& uri) {
  auto found = documents_.find(uri);
  return found == documents_.end() ? nullptr : &found->second;
}

std::vector<std::string> DocumentStore::uris() const {
  std::vector<std::string> uris;
  for (const auto& [uri, document] : documents_) uris.push_back(uri);
  return uris;
}

}  // namespace talpo::lsp
