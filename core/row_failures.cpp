// Failure reports of the row rules, shared by both machines.
#include "core/row_failures.h"

#include "core/run_base.h"

namespace talpo {

bool report_replacement_failure(RunBase& run, ReplaceResult result, int16_t row) {
  switch (result) {
    case ReplaceResult::done:
      break;
    case ReplaceResult::overflow:
      // No room for the pushes: refused like a token request.
      report_message(run, 4);
      return false;
    case ReplaceResult::any_mismatch:
      report_internal(run, 4003, FormatArg{row});
      return false;
    case ReplaceResult::symbol_mismatch:
      report_internal(run, 4005, FormatArg{row});
      return false;
  }
  return false;
}

bool report_next_row_failure(RunBase& run, NextResult result) {
  switch (result) {
    case NextResult::ok:
      break;
    case NextResult::underflow:
      report_message(run, 5);
      return false;
    case NextResult::overflow:
      report_message(run, 6);
      return false;
  }
  return false;
}

}  // namespace talpo
