// The fast engine's part of a run: which engine the run uses and the step
// caches of both machines.  Filled while a check runs; nothing allocated.
#pragma once

#include "engine/fast_statement_machine.h"
#include "engine/step_cache.h"

namespace talpo {

struct FastEngine {
  Engine choice = Engine::fast;
  StatementStepCache statement_steps;            // whole steps between two token requests
  const ProductionRow* steps_program = nullptr;  // the statement program the steps are of
};

}  // namespace talpo
