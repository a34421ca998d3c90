// The production programs compiled into C++ at build time
// (engine/generate/compile_programs.cpp): the compiled engine's machines.  Each
// gives the same results, output and tones as the reference loop running
// the same program.
#pragma once

#include <cstdint>

namespace talpo {

struct Run;

// A dialect's two programs, compiled.
struct CompiledMachines {
  // One scan request from `start_row`, after the request's progress display.
  int16_t (*scan_request)(Run& run, int16_t start_row);
  // The statement program from the prepared state, as run_statement_machine.
  int (*statement_machine)(Run& run);
};

int16_t compiled_classic_scan_request(Run& run, int16_t start_row);
int compiled_classic_statement_machine(Run& run);
int16_t compiled_modern_scan_request(Run& run, int16_t start_row);
int compiled_modern_statement_machine(Run& run);

}  // namespace talpo
