// Counts allocations at the allocator, for the no-allocation tests: every
// malloc, calloc and realloc in the process, whether it comes from operator
// new, the C library or the check itself.  Linked into each binary that
// counts; never into the main test binary, whose allocator stays untouched.
#pragma once

namespace talpo::testing {

// The allocations made so far in this process, on any thread.
long allocations_so_far();

}  // namespace talpo::testing
