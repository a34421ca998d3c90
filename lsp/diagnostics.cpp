// Finding to diagnostic.
#include "lsp/diagnostics.h"

#include <algorithm>

#include "lsp/hover_text.h"
#include "messages/explanations.h"

namespace talpo::lsp {

namespace {

// The range of a checker position (1-based line, byte columns), kept inside
// the document: a finding after the last line is shown at its end.
Range range_of(const SourcePosition& where, const Document& document) {
  if (where.line <= 0) return {};
  int64_t line = where.line - 1;
  const int64_t last = document.line_count() - 1;
  if (line > last) {
    const Position end = document.position(last, document.line(last).size());
    return {end, end};
  }
  const std::size_t length = document.line(line).size();
  const std::size_t column = std::min<std::size_t>(std::max<int64_t>(where.column, 1) - 1, length);
  std::size_t end =
      where.end_column > where.column
          ? std::min<std::size_t>(static_cast<std::size_t>(where.end_column) - 1, length)
          : column;
  return {document.position(line, column), document.position(line, end)};
}

}  // namespace

std::optional<Diagnostic> to_diagnostic(const CheckResult& result, const Document& document,
                                        std::string_view docs) {
  if (result.outcome == Outcome::complete) return std::nullopt;
  Diagnostic diagnostic;
  diagnostic.rule = result.rule;
  diagnostic.code = rule_code_text(result.rule);
  diagnostic.message = result.message;
  diagnostic.range = range_of(result.position, document);
  // The entry's heading on the messages page, as Markdown renderers anchor it.
  if (const Explanation* explanation = find_explanation(result.rule)) {
    diagnostic.href = std::string(docs) + "#" + explanation->anchor;
  }
  if (result.opening.line > 0) diagnostic.opening = range_of(result.opening, document);
  return diagnostic;
}

std::optional<Diagnostic> diagnose(Checker& checker, const CheckOptions& options,
                                   std::string_view name, const Document& document,
                                   std::string_view docs) {
  return to_diagnostic(checker.check_memory(name, document.text(), options), document, docs);
}

bool covers(const Diagnostic& diagnostic, Position position) {
  auto before = [](Position a, Position b) {
    return a.line < b.line || (a.line == b.line && a.character <= b.character);
  };
  return before(diagnostic.range.start, position) && before(position, diagnostic.range.end);
}

}  // namespace talpo::lsp
