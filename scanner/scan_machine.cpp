// Placeholder until the scan machine lands.
#include "scanner/scan_machine.h"

#include "driver/run.h"

namespace talpo {

int16_t scan_token(Run&, int16_t) { return 1; }

}  // namespace talpo
