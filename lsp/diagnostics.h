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
  Range range;
  RuleCode rule;     // the message number and its list
  std::string code;  // "TALPO" and four digits
  std::string message;
  std::string href;              // the message's entry in the documentation; empty when none
  std::optional<Range> opening;  // the keyword of a block left open
};

// `docs` is the URI of the messages page; the entry's anchor is appended.
// Nothing when the check is complete.
std::optional<Diagnostic> to_diagnostic(const CheckResult& result, const Document& document,
                                        std::string_view docs);

// Checks the document and converts the finding.
std::optional<Diagnostic> diagnose(Checker& checker, const CheckOptions& options,
                                   std::string_view name, const Document& document,
                                   std::string_view docs);

// Checks the document and converts every finding the check gives (with
// options.all_findings, each error of the document), in document order.
std::vector<Diagnostic> diagnose_all(Checker& checker, const CheckOptions& options,
                                     std::string_view name, const Document& document,
                                     std::string_view docs);

// Whether `position` lies within the diagnostic's range (its ends included,
// so that a cursor right after the offending token still counts).
bool covers(const Diagnostic& diagnostic, Position position);

}  // namespace talpo::lsp
