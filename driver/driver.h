// The program: command line, banner, usage and notice texts, the check
// through the library, and the exit status.
#pragma once

#include "platform/console.h"
#include "platform/speaker.h"

namespace talpo {

// Runs the program with its arguments (argv[0] is the program name) and
// returns the exit status.  All output goes to `console`.
int talpo_main(int argc, const char* const* argv, Console& console, Speaker& speaker);

}  // namespace talpo
