// The program: command line, banner, usage and notice texts, the run, and
// the exit status.
#pragma once

#include "platform/console.h"
#include "platform/speaker.h"

namespace talpo {

struct Run;

// The classic check, on a run whose options and file name are set: the
// banner, then the core's check.  Returns the exit status.  Allocates
// nothing.
int run_check(Run& run);

// Runs the program with its arguments (argv[0] is the program name) and
// returns the exit status.  All output goes to `console`.
int talpo_main(int argc, const char* const* argv, Console& console, Speaker& speaker);

}  // namespace talpo
