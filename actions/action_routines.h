// The action routines 2003 to 2040 and the state they keep.
#pragma once

#include <cstdint>

#include "core/action_state.h"

namespace talpo {

struct ScanRun;

// Runs routine `code` on the syntax stack.  A routine that ends the run
// clears `running`; a code without a routine is reported as 4001.
void run_action(ScanRun& run, int16_t code);

}  // namespace talpo
