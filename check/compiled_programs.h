// The production programs compiled into C++ at build time
// (check/generate/compile_programs.cpp): the compiled engine's machines.  Each
// gives the same results, output and tones as the reference loop running
// the same program.
#pragma once

#include <cstdint>

#include "core/compiled_machines.h"

namespace talpo {

struct Run;
struct ScanRun;

int16_t compiled_classic_scan_request(ScanRun& run, int16_t start_row);
int compiled_classic_statement_machine(Run& run);
int16_t compiled_modern_scan_request(ScanRun& run, int16_t start_row);
int compiled_modern_statement_machine(Run& run);

}  // namespace talpo
