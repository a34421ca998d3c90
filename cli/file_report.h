// What the check of one program gives the format writers.
#pragma once

#include <string>

#include "talpo/check.h"

namespace talpo::cli {

struct FileReport {
  std::string path;        // as shown
  CheckResult result;      // meaningful when `unreadable` is empty
  std::string unreadable;  // why the program could not be read; empty when it was
};

inline bool has_finding(const FileReport& report) {
  return report.unreadable.empty() && report.result.outcome != Outcome::complete;
}

// "TALPO3024"; "TALPO0000" for the one message without a number.
std::string rule_code(int message_number);

// The outcome's name in machine-readable output: "syntax_error", ...
const char* outcome_name(Outcome outcome);

}  // namespace talpo::cli
