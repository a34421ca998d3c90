// The checker's finding as an editor shows it: a range in the document, the
// rule code, the message, where its explanation is, and where a block left
// open began.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lsp/documents.h"
#include "talpo/check.h"

namespace talpo::lsp {

struct Diagnostic {
  Severity severity = Severity::error;
  Range range;
  RuleCode rule;     // the message number and its list
  std::string code;  // "TALPO" and four digits, or "TALPOW" and three
  std::string message;
  std::string href;              // the message's entry in the documentation; empty when none
  std::optional<Range> opening;  // the keyword of a block left open
  std::string opening_note;      // what is said there, as the library words it
};

// `docs` is the URI of the messages page, the entry's anchor appended; no
// link when it is empty.  Nothing when the check is complete.
std::optional<Diagnostic> to_diagnostic(const CheckResult& result, const Document& document,
                                        std::string_view docs);

// A warning of the early checks as a diagnostic.
Diagnostic to_diagnostic(const CheckWarning& warning, const Document& document,
                         std::string_view docs);

// Checks the document and converts every finding of the check, the errors
// (each one with options.all_findings) and the warnings together, in the
// library's one order (Checker::errors_and_warnings).
std::vector<Diagnostic> diagnose_all(Checker& checker, const CheckOptions& options,
                                     std::string_view name, const Document& document,
                                     std::string_view docs);

// Whether `position` lies within the diagnostic's range (its ends included,
// so that a cursor right after the offending token still counts).
bool covers(const Diagnostic& diagnostic, Position position);

}  // namespace talpo::lsp
