// Rule codes and outcome names.
#include "cli/file_report.h"

#include <algorithm>
#include <string_view>

namespace talpo::cli {

std::string shown_found(const char* found) {
  return rexx_notation(found);
}

const char* severity_name(Severity severity) {
  return severity == Severity::warning ? "warning" : "error";
}

std::vector<ShownFinding> findings_of(const FileReport& report) {
  std::vector<ShownFinding> shown;
  if (!report.unreadable.empty()) return shown;
  for (const CheckWarning& warning : report.warnings) {
    ShownFinding finding;
    finding.severity = warning.severity;
    finding.rule = warning.rule;
    finding.number = warning.rule.number;
    finding.outcome = "warning";
    finding.message = warning.message;
    finding.position = warning.position;
    shown.push_back(std::move(finding));
  }
  // Each error after the warnings at its place or before: the check
  // stopped there.
  for (const CheckResult& result : report.findings) {
    ShownFinding finding;
    finding.severity = result.severity;
    finding.rule = result.rule;
    finding.number = result.message_number;
    finding.outcome = outcome_name(result.outcome);
    finding.message = result.message;
    finding.found = shown_found(result.found);
    finding.catalogue_text = result.catalogue_text;
    finding.position = result.position;
    finding.opening = result.opening;
    auto at = std::find_if(shown.begin(), shown.end(), [&](const ShownFinding& other) {
      return other.position.line > finding.position.line ||
             (other.position.line == finding.position.line &&
              other.position.column > finding.position.column);
    });
    shown.insert(at, std::move(finding));
  }
  return shown;
}

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::complete:
      return "complete";
    case Outcome::syntax_error:
      return "syntax_error";
    case Outcome::lexical_error:
      return "lexical_error";
    case Outcome::internal_limit:
      return "internal_limit";
    case Outcome::not_rexx:
      return "not_rexx";
    case Outcome::unreadable:
      return "unreadable";
  }
  return "unknown";
}

}  // namespace talpo::cli
