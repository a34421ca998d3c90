// The scan machine's compiled engine: the request's progress display and
// start, then the dialect's scan program compiled into C++.
#include "scanner/compiled_scan_machine.h"

#include "scanner/scan_actions.h"
#include "scanner/scan_run.h"

namespace talpo {

int16_t run_compiled_scan_request(ScanRun& run, int16_t start_row) {
  begin_scan_request(run);
  return run.dialect->compiled.scan_request(run, start_row);
}

}  // namespace talpo
