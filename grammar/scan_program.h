// The scan program: the production rows that turn lexemes into tokens.
#pragma once

#include "core/production.h"

namespace talpo {

// Scan actions, X(name, code).  The SA_IF_ codes are predicates that decide
// the match.
#define TALPO_SCAN_ACTIONS(X)                                                                   \
  X(SA_DELIVER, 2200)                    /* deliver scan entry 0, end the request */            \
  X(SA_PULL, 2201)                       /* read the next lexeme */                             \
  X(SA_SUBKEYWORD, 2204)                 /* sub-keyword conversion of the top entry */          \
  X(SA_NEWLINE_PULL, 2205)               /* count and show a line, then read */                 \
  X(SA_NO_DELIVERY, 2206)                /* end the request, deliver nothing */                 \
  X(SA_NEWLINE, 2207)                    /* count and show a line */                            \
  X(SA_FUNCTION_NAME, 2208)              /* the top entry names a function; its text stays */   \
  X(SA_IF_KEYWORD_BELOW_TOP, 2300)       /* the entry below the top is a keyword */             \
  X(SA_IF_CLAUSE_START, 2301)            /* the requested token begins a clause */              \
  X(SA_IF_KEYWORD_AT_BOTTOM, 2302)       /* the bottom entry is a keyword */                    \
  X(SA_IF_CONSTANT_AT_BOTTOM, 2303)      /* the bottom entry begins with a digit or a period */ \
  X(SA_IF_EQUAL_COMPARISON_ON_TOP, 2304) /* the top entry is a comparison that begins with "=" */

enum ScanAction : int16_t {
#define TALPO_SCAN_ACTION_ENUM(name, code) name = code,
  TALPO_SCAN_ACTIONS(TALPO_SCAN_ACTION_ENUM)
#undef TALPO_SCAN_ACTION_ENUM
};

// The action's name ("SA_DELIVER"), or nullptr for a code without one.
constexpr const char* scan_action_name(int code) {
#define TALPO_SCAN_ACTION_NAME(name, value) \
  if (code == (value)) return #name;
  TALPO_SCAN_ACTIONS(TALPO_SCAN_ACTION_NAME)
#undef TALPO_SCAN_ACTION_NAME
  return nullptr;
}

constexpr int scan_program_row_count = 137;
extern const ProductionRow* const scan_program;
// The first row worth examining, by row and top code (see index_rows).
extern const RowIndexLine* const scan_program_index;

// Predicate rows are decided by their predicate, whatever the stack holds.
constexpr bool decided_by_predicate(int16_t action) {
  return action == SA_IF_KEYWORD_BELOW_TOP || action == SA_IF_CLAUSE_START ||
         action == SA_IF_KEYWORD_AT_BOTTOM || action == SA_IF_CONSTANT_AT_BOTTOM ||
         action == SA_IF_EQUAL_COMPARISON_ON_TOP;
}
// The machine applies a row's replacement even when the row's pattern did not
// match, so a predicate row must keep the stack as it is.
template <std::size_t N>
constexpr bool predicate_rows_keep_the_stack(const ProductionRow (&rows)[N]) {
  for (const ProductionRow& row : rows) {
    if (decided_by_predicate(row.action) && row.replacement.count != -1) return false;
  }
  return true;
}

}  // namespace talpo
