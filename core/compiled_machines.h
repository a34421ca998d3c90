// A dialect's two programs compiled into C++ at build time, as the dialect
// holds them: the compiled engine's entry points (check/compiled_programs.h
// declares the functions themselves).
#pragma once

#include <cstdint>

namespace talpo {

struct Run;
struct ScanRun;

struct CompiledMachines {
  // One scan request from `start_row`, after the request's progress display.
  int16_t (*scan_request)(ScanRun& run, int16_t start_row);
  // The statement program from the prepared state, as run_statement_machine.
  int (*statement_machine)(Run& run);
};

}  // namespace talpo
