// The statement machine's compiled engine: the dialect's statement program
// compiled into C++.
#pragma once

namespace talpo {

struct Run;

// Runs the statement program with the real hooks from the prepared state;
// the same result, output and tones as run_statement_machine(run).
[[nodiscard]] int run_compiled_statement_machine(Run& run);

}  // namespace talpo
