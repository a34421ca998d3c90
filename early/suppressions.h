// Suppression comments: "/* talpo: disable=CODE[,CODE...] */" silences the
// warnings of those codes on its own line, on the next line when the
// comment stands alone on its line, and in the whole file when it is the
// program's first comment (below a "#!" line, if the file has one).
#pragma once

#include <string_view>

namespace talpo {

struct DialectTables;
struct EarlyRecord;

// Reads the comments of `source` (the bytes checked in `dialect`) into the
// record before its check, so that the warnings they silence never take
// room in the table (see silenced_at), and warns of each code a comment
// does not know.  A source without "talpo:" costs one search.
void read_suppressions(EarlyRecord& early, std::string_view source, const DialectTables& dialect);

}  // namespace talpo
