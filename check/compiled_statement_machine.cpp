/*
 * Hands the run to its dialect's compiled statement machine; both must be set.
 */
#include "check/compiled_statement_machine.h"

#include "check/run.h"

namespace talpo {

int run_compiled_statement_machine(Run& run) {
  return run.dialect->compiled.statement_machine(run);
}

}  // namespace talpo
