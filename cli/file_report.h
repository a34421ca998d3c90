// What the check of one program gives the format writers.
#pragma once

#include <talpo/explanations.h>

#include <string>
#include <vector>

#include "talpo/check.h"

namespace talpo::cli {

struct FileReport {
  std::string path;                   // as shown
  CheckResult result;                 // meaningful when `unreadable` is empty; the first finding
  std::vector<CheckResult> findings;  // every finding, in file order; empty when complete
  std::string unreadable;             // why the program could not be read; empty when it was
};

inline bool has_finding(const FileReport& report) {
  return report.unreadable.empty() && report.result.outcome != Outcome::complete;
}

// The offending token as every format shows it, in REXX string notation:
// 'say', "'" or 'a''"b'; a text holding a byte that is not printable ASCII
// in hexadecimal, as '09'x.  Empty when the finding names no token.
std::string shown_found(const char* found);

// " (found 'say')" after a message; empty when the finding names no token
// or the message already ends with it.
std::string found_suffix(const CheckResult& result);

// The outcome's name in machine-readable output: "syntax_error", ...
const char* outcome_name(Outcome outcome);

}  // namespace talpo::cli
