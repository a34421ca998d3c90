// The early checks' last step: the checks that need the whole file, run on
// the record the scan layer kept (scanner/early_record.h).
#pragma once

#include <talpo/check.h>

#include <string_view>

namespace talpo {

struct EarlyRecord;
struct DialectTables;

// Before the check, once the record is reset: the suppression comments of
// `source` (may be empty), the bytes about to be checked in `dialect`.
void start_early_checks(EarlyRecord& early, std::string_view source, const DialectTables& dialect);

// The checks on the record, once the check has ended; `whole` when the
// file was read to its end without an error.  The warnings at `error_at`
// go when it is not whole: the error says it already.
void finish_early_checks(EarlyRecord& early, bool whole, const SourcePosition& error_at);

}  // namespace talpo
