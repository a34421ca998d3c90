// The early checks' last step: the checks that need the whole file, run on
// the record the scan layer kept (scanner/early_record.h).
#pragma once

#include <talpo/check.h>

#include <string_view>

namespace talpo {

struct Run;

// The checks on the record, once the check has ended; `whole` when the
// file was read to its end without an error.  `source` (may be empty) is
// read for suppression comments.
void finish_early_checks(Run& run, bool whole, std::string_view source,
                         const SourcePosition& error_at);

}  // namespace talpo
