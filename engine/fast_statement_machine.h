// The statement machine's fast engine: the same machine as
// run_statement_machine, replaying whole steps from a cache in the run
// where the row-by-row walk has already worked them out.
#pragma once

#include "engine/step_cache.h"

namespace talpo {

struct Run;

// 4,096 steps of 78 bytes: the commonest states of real programs fit.
using StatementStepCache = StepCache<4096>;

// Runs the statement program with the real hooks from the prepared state;
// the same result, output and tones as run_statement_machine(run).
[[nodiscard]] int run_fast_statement_machine(Run& run);

}  // namespace talpo
