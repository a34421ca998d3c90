// Placeholder until the action routines land.
#include "actions/action_routines.h"

#include "driver/run.h"
#include "messages/internal_reports.h"

namespace talpo {

void run_action(Run& run, int16_t code) {
  report_internal(run, 4001, FormatArg{code});
  run.statement.running = 0;
}

}  // namespace talpo
