// Finding to diagnostic.
#include "lsp/diagnostics.h"

#include <talpo/explanations.h>

#include <algorithm>

#include "lsp/hover_text.h"

namespace talpo::lsp {

namespace {

// The range of a checker position, found from its byte offsets, as the
// checker's lines need not be the editor's (they end at line feeds only).
// A finding at the end of the file is shown at the end of the text.
Range range_of(const SourcePosition& where, const Document& document) {
  if (where.line <= 0 || where.offset < 0) return {};
  const auto start = static_cast<std::size_t>(where.offset);
  const auto end = static_cast<std::size_t>(std::max(where.end_offset, where.offset));
  const Position from = document.position_at(start);
  Position to = document.position_at(end);
  // A token never runs across a line end; an end past one is cut at it.
  if (to.line != from.line) to = document.position(from.line, document.line(from.line).size());
  return {from, to};
}

// What an error and a warning share: the rule, the text, the range and
// the entry's heading on the messages page, as Markdown renderers anchor it.
template <typename Finding>
Diagnostic diagnostic_of(const Finding& finding, const Document& document, std::string_view docs) {
  Diagnostic diagnostic;
  diagnostic.severity = finding.severity;
  diagnostic.rule = finding.rule;
  diagnostic.code = rule_code_text(finding.rule);
  diagnostic.message = finding.message;
  diagnostic.range = range_of(finding.position, document);
  const Explanation* explanation = docs.empty() ? nullptr : find_explanation(finding.rule);
  if (explanation != nullptr) {
    diagnostic.href = std::string(docs) + "#" + explanation->anchor;
  }
  return diagnostic;
}

}  // namespace

std::optional<Diagnostic> to_diagnostic(const CheckResult& result, const Document& document,
                                        std::string_view docs) {
  if (result.outcome == Outcome::complete) return std::nullopt;
  Diagnostic diagnostic = diagnostic_of(result, document, docs);
  if (result.opening.line > 0) {
    diagnostic.opening = range_of(result.opening, document);
    diagnostic.opening_note = result.opening_note;
  }
  return diagnostic;
}

Diagnostic to_diagnostic(const CheckWarning& warning, const Document& document,
                         std::string_view docs) {
  return diagnostic_of(warning, document, docs);
}

std::vector<Diagnostic> diagnose_all(Checker& checker, const CheckOptions& options,
                                     std::string_view name, const Document& document,
                                     std::string_view docs) {
  (void)checker.check_memory(name, document.text(), options);
  std::vector<Diagnostic> all;
  for (const ListedFinding& finding : checker.errors_and_warnings()) {
    if (finding.warning != nullptr) {
      all.push_back(to_diagnostic(*finding.warning, document, docs));
    } else if (std::optional<Diagnostic> diagnostic =
                   to_diagnostic(*finding.error, document, docs)) {
      all.push_back(std::move(*diagnostic));
    }
  }
  return all;
}

bool covers(const Diagnostic& diagnostic, Position position) {
  auto before = [](Position a, Position b) {
    return a.line < b.line || (a.line == b.line && a.character <= b.character);
  };
  return before(diagnostic.range.start, position) && before(position, diagnostic.range.end);
}

}  // namespace talpo::lsp
