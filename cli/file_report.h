// What the check of one program gives the format writers.
#pragma once

#include <talpo/explanations.h>

#include <string>
#include <vector>

#include "talpo/check.h"

namespace talpo::cli {

struct FileReport {
  std::string path;                    // as shown
  CheckResult result;                  // meaningful when `unreadable` is empty; the first finding
  std::vector<CheckResult> findings;   // every finding, in file order; empty when complete
  std::string unreadable;              // why the program could not be read; empty when it was
  std::vector<CheckWarning> warnings;  // of the early checks, in file order
  // The library's one order of both lists: the severity of each finding in
  // turn, the next of `findings` or of `warnings`.
  std::vector<Severity> order;
  bool warnings_cut = false;        // the check kept only the first kMaxWarnings warnings
  bool findings_cut = false;        // the check stopped at --max-findings
  bool warnings_as_errors = false;  // its warnings count for the exit status
};

// Keeps the checker's findings of its latest check in `report`.
void keep_findings(FileReport& report, const Checker& checker);

inline bool has_finding(const FileReport& report) {
  return report.unreadable.empty() && report.result.outcome != Outcome::complete;
}

inline bool has_warning(const FileReport& report) {
  return report.unreadable.empty() && !report.warnings.empty();
}

// One finding as every format prints it: the error that stopped the check,
// or a warning.
struct ShownFinding {
  Severity severity = Severity::error;
  RuleCode rule;
  int number = 0;              // the message number; the warning's number for a warning
  const char* outcome = "";    // outcome_name, or "warning"
  std::string message;         // as one line
  std::string found;           // shown_found; empty for a warning
  std::string catalogue_text;  // the catalogue's text of an error; empty for a warning
  SourcePosition position;
  SourcePosition opening;    // a block left open at the end; line 0: none
  std::string opening_note;  // what is said at `opening`, as the library words it
};

// The errors and the warnings of a report, in the library's order.
std::vector<ShownFinding> findings_of(const FileReport& report);

// What every format says of a report whose warnings were cut; empty when
// none were.
std::string cut_note(const FileReport& report);

// "error" or "warning".
const char* severity_name(Severity severity);

// The offending token as every format shows it, in REXX string notation:
// 'say', "'" or 'a''"b'; a text holding a byte that is not printable ASCII
// in hexadecimal, as '09'x.  Empty when the finding names no token.
std::string shown_found(const char* found);

// The outcome's name in machine-readable output: "syntax_error", ...
const char* outcome_name(Outcome outcome);

}  // namespace talpo::cli
