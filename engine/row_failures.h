// The reports both machines give when a row's replacement or its next-row
// step fails.
#pragma once

#include <cstdint>

#include "engine/production.h"

namespace talpo {

struct Run;

// True when the replacement was done; otherwise reports message 4 (no room,
// nothing pushed) or internal 4003/4005 with the row number, and the
// machine stops.
[[nodiscard]] bool replacement_done(Run& run, ReplaceResult result, int16_t row);

// True when the next row was chosen; otherwise reports message 5 (return
// with an empty subroutine stack) or 6 (call with a full one).
[[nodiscard]] bool next_row_chosen(Run& run, NextResult result);

}  // namespace talpo
