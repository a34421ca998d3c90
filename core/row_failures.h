// The reports both machines give when a row's replacement or its next-row
// step fails.
#pragma once

#include <cstdint>

#include "core/production.h"

namespace talpo {

class RunBase;

// Report a failed step and return false: message 4 (no room, nothing
// pushed) or internal 4003/4005 with the row number; message 5 (return with
// an empty subroutine stack) or 6 (call with a full one).
bool report_replacement_failure(RunBase& run, ReplaceResult result, int16_t row);
bool report_next_row_failure(RunBase& run, NextResult result);

// True when the step succeeded; otherwise it is reported and the machine
// stops.  Inline: both run once for every matched row.
[[nodiscard]] inline bool replacement_done(RunBase& run, ReplaceResult result, int16_t row) {
  return result == ReplaceResult::done || report_replacement_failure(run, result, row);
}

[[nodiscard]] inline bool next_row_chosen(RunBase& run, NextResult result) {
  return result == NextResult::ok || report_next_row_failure(run, result);
}

}  // namespace talpo
