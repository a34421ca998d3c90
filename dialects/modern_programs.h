// The modern dialect's programs: the classic ones, copied at compile time,
// plus the rows below; each added or changed row names the construct it
// serves.  Added rows come after the last classic row, so that classic row
// numbers keep their meaning here.  A header, so that the programs can be
// compiled as well as interpreted.
#pragma once

#include <iterator>

#include "engine/action_codes.h"
#include "engine/production.h"
#include "grammar/scan_program_rows.h"
#include "grammar/statement_program_rows.h"

namespace talpo::modern {

template <int N>
struct Program {
  ProductionRow rows[N];
};

// A classic row that the dialect replaces: its number and the new row.
struct ChangedRow {
  int16_t row;
  ProductionRow replacement;
};

// The base program, its changed rows replaced and the added rows after it.
template <int Base, int Changes, int Added>
constexpr Program<Base + Added> derive(const ProductionRow (&base)[Base],
                                       const ChangedRow (&changed)[Changes],
                                       const ProductionRow (&added)[Added]) {
  Program<Base + Added> program{};
  for (int r = 0; r < Base; ++r) program.rows[r] = base[r];
  for (const ChangedRow& change : changed) program.rows[change.row] = change.replacement;
  for (int r = 0; r < Added; ++r) program.rows[Base + r] = added[r];
  return program;
}

// Each changed row becomes a jump to the added rows that do its work; the
// added rows end by going back to where classic went on.
inline constexpr int16_t kScanAdded = scan_program_row_count;  // first added scan row: 137

// clang-format off
inline constexpr ChangedRow kScanChanges[] = {
    //    pattern                                  replacement                   action          next
    {45, {{1, {TK_ANY}},                         {-1, {}},                       0,              kScanAdded + 0}},  // a clause that begins with a function call
};

inline constexpr ProductionRow kScanAddedRows[] = {
    // pattern                                   replacement                   action          next
    // A clause that begins with a function call: "name(" delivers TK_FUNCTION
    // when the name is no keyword (the keyword test came before row 45).
    {{2, {TK_SYMBOL, TK_LPAREN}},                {1, {TK_FUNCTION}},             SA_DELIVER,     -1},  // 137
    {{2, {TK_SYMBOL, TK_ANY}},                   {-1, {}},                       SA_DELIVER,     -1},  // 138 as classic row 45
    {{1, {TK_ANY}},                              {-1, {}},                       0,              46},  // 139 on at classic row 46
};
// clang-format on

inline constexpr int kModernScanRows =
    scan_program_row_count + static_cast<int>(std::size(kScanAddedRows));
inline constexpr Program<kModernScanRows> kScan =
    derive(scan_program_rows, kScanChanges, kScanAddedRows);

inline constexpr int16_t kStatementAdded =
    statement_program_row_count;  // first added statement row: 512

// clang-format off
inline constexpr ChangedRow kStatementChanges[] = {
    //     pattern                                 replacement                   action          next
    {9,   {{1, {TK_ASSIGN}},                     {0, {}},                        ACTION_REQUEST, kStatementAdded + 2}},  // an assignment with nothing after "="
    {148, {{1, {TK_ANY}},                        {-1, {}},                       0,              kStatementAdded + 0}},  // CALL name(arguments)
    {268, {{1, {TK_ANY}},                        {-1, {}},                       0,              kStatementAdded + 4}},  // DROP and EXPOSE: a (list) among the names
    {271, {{1, {TK_RPAREN}},                     {0, {}},                        ACTION_REQUEST, kStatementAdded + 6}},  // DROP and EXPOSE: names after a (list)
};

inline constexpr ProductionRow kStatementAddedRows[] = {
    // pattern                                   replacement                   action          next
    // CALL name(arguments): the name, then arguments of which the first
    // begins with the parenthesis, as the interpreters of this REXX read it.
    {{1, {TK_FUNCTION}},                         {1, {TK_LPAREN}},               0,              151},  // 512 on at classic row 151
    {{1, {TK_ANY}},                              {-1, {}},                       3014,           -1},  // 513 message, as classic row 148

    // An assignment with nothing after "=" (before a line end, a semicolon or
    // a comment) assigns the null string.
    {{1, {TK_EOL}},                              {2, {NT_CLAUSE, TK_EOL}},       0,              -2},  // 514
    {{1, {TK_ANY}},                              {-1, {}},                       0,              11},  // 515 on at classic row 11

    // DROP (list) and EXPOSE (list) among the names, in any place.
    {{1, {TK_LPAREN}},                           {0, {}},                        ACTION_REQUEST, 269},  // 516 on at classic row 269
    {{1, {TK_ANY}},                              {-1, {}},                       3025,           -1},  // 517 message, as classic row 268
    {{1, {TK_ANY}},                              {-1, {}},                       0,              265},  // 518 on at classic row 265
};
// clang-format on

inline constexpr int kModernStatementRows =
    statement_program_row_count + static_cast<int>(std::size(kStatementAddedRows));
inline constexpr Program<kModernStatementRows> kStatement =
    derive(statement_program_rows, kStatementChanges, kStatementAddedRows);

}  // namespace talpo::modern
