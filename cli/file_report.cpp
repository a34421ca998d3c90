// Rule codes and outcome names.
#include "cli/file_report.h"

#include <cstdio>

namespace talpo::cli {

std::string rule_code(int message_number) {
  char code[16];
  std::snprintf(code, sizeof code, "TALPO%04d", message_number);
  return code;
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
