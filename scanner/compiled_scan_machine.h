// The scan machine's compiled engine: a request runs the dialect's scan program
// compiled into C++ (engine/compiled_programs.h).
#pragma once

#include <cstdint>

namespace talpo {

struct ScanRun;

// Shared with the reference loop (scan_machine.cpp): the progress line.  A
// predicate row's test and a row's scan action are inline, in
// scanner/scan_actions.h.
void show_scan_progress(ScanRun& run);
#ifndef NDEBUG
void note_scan_row(ScanRun& run, int16_t r, int16_t action);  // row hits and trace
#endif

// One request from `start_row`; the same result, output and tones as
// run_scan_request over the dialect's scan program.
[[nodiscard]] int16_t run_compiled_scan_request(ScanRun& run, int16_t start_row);

}  // namespace talpo
