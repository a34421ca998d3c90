// The scan program: the production rows that turn lexemes into tokens.
#pragma once

#include "engine/production.h"

namespace talpo {

// Scan actions.  The SA_IF_ codes are predicates that decide the match.
enum ScanAction : int16_t {
  SA_DELIVER = 2200,               // deliver scan entry 0, end the request
  SA_PULL = 2201,                  // read the next lexeme
  SA_SUBKEYWORD = 2204,            // sub-keyword conversion of the top entry
  SA_NEWLINE_PULL = 2205,          // count and show a line, then read
  SA_NO_DELIVERY = 2206,           // end the request, deliver nothing
  SA_NEWLINE = 2207,               // count and show a line
  SA_IF_KEYWORD_BELOW_TOP = 2300,  // the entry below the top is a keyword
  SA_IF_CLAUSE_START = 2301,       // the requested token begins a clause
  SA_IF_KEYWORD_AT_BOTTOM = 2302,  // the bottom entry is a keyword
};

constexpr int scan_program_row_count = 137;
extern const ProductionRow* const scan_program;
// The first row worth examining, by row and top code (see index_rows).
extern const RowIndexLine* const scan_program_index;

}  // namespace talpo
