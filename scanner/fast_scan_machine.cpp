// The scan machine's fast engine: the request's progress display and
// start, then the dialect's scan program compiled into C++.
#include "scanner/fast_scan_machine.h"

#include "engine/run.h"

namespace talpo {

int16_t run_fast_scan_request(Run& run, int16_t start_row) {
  ScanMachine& scan = run.scan;
  if (scan.progress_pending) {
    scan.progress_pending = 0;
    show_scan_progress(run);
  }
  scan.subroutine_stack.top = -1;
  scan.scan_running = 1;
  return run.dialect->compiled.scan_request(run, start_row);
}

}  // namespace talpo
