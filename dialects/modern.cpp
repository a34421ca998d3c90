// The modern dialect: the REXX that current interpreters accept.  Its
// programs are the classic ones, copied at compile time, plus the rows
// below; each added or changed row names the construct it serves.  Added
// rows come after the last classic row, so that classic row numbers keep
// their meaning here.
#include <iterator>

#include "dialects/dialect.h"
#include "engine/action_codes.h"
#include "grammar/scan_program_rows.h"
#include "grammar/statement_program_rows.h"

namespace talpo {

namespace {

// Characters: "@", "#" and "$" are valid and stand wherever letters may.
constexpr CharacterSet with_name_characters(CharacterSet set) {
  for (int ch : {'@', '#', '$'}) set.has[ch] = true;
  return set;
}

// The tilde sends messages to objects, which this dialect does not have: it
// is an invalid character here, as it is to the interpreters of this REXX.
constexpr CharacterSet without_tilde(CharacterSet set) {
  set.has[static_cast<unsigned char>('~')] = false;
  return set;
}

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
constexpr int16_t kScanAdded = scan_program_row_count;  // first added scan row: 137

// clang-format off
constexpr ChangedRow kScanChanges[] = {
    //    pattern                                  replacement                   action          next
    {45, {{1, {TK_ANY}},                         {-1, {}},                       0,              kScanAdded + 0}},  // a clause that begins with a function call
};

constexpr ProductionRow kScanAddedRows[] = {
    // pattern                                   replacement                   action          next
    // A clause that begins with a function call: "name(" delivers TK_FUNCTION
    // when the name is no keyword (the keyword test came before row 45).
    {{2, {TK_SYMBOL, TK_LPAREN}},                {1, {TK_FUNCTION}},             SA_DELIVER,     -1},  // 137
    {{2, {TK_SYMBOL, TK_ANY}},                   {-1, {}},                       SA_DELIVER,     -1},  // 138 as classic row 45
    {{1, {TK_ANY}},                              {-1, {}},                       0,              46},  // 139 on at classic row 46
};
// clang-format on

constexpr int kModernScanRows =
    scan_program_row_count + static_cast<int>(std::size(kScanAddedRows));
constexpr Program<kModernScanRows> kScan = derive(scan_program_rows, kScanChanges, kScanAddedRows);

constexpr int16_t kStatementAdded = statement_program_row_count;  // first added statement row: 512

// clang-format off
constexpr ChangedRow kStatementChanges[] = {
    //     pattern                                 replacement                   action          next
    {9,   {{1, {TK_ASSIGN}},                     {0, {}},                        ACTION_REQUEST, kStatementAdded + 2}},  // an assignment with nothing after "="
    {148, {{1, {TK_ANY}},                        {-1, {}},                       0,              kStatementAdded + 0}},  // CALL name(arguments)
    {268, {{1, {TK_ANY}},                        {-1, {}},                       0,              kStatementAdded + 4}},  // DROP and EXPOSE: a (list) among the names
    {271, {{1, {TK_RPAREN}},                     {0, {}},                        ACTION_REQUEST, kStatementAdded + 6}},  // DROP and EXPOSE: names after a (list)
};

constexpr ProductionRow kStatementAddedRows[] = {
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

constexpr int kModernStatementRows =
    statement_program_row_count + static_cast<int>(std::size(kStatementAddedRows));
constexpr Program<kModernStatementRows> kStatement =
    derive(statement_program_rows, kStatementChanges, kStatementAddedRows);

constexpr RowIndex<kModernScanRows> kScanIndex = index_rows(kScan.rows, decided_by_predicate);
constexpr RowIndex<kModernStatementRows> kStatementIndex =
    index_rows(kStatement.rows, never_tried_regardless);

static_assert(kModernScanRows <= kMaxScanRows, "the row-hit counter is too short");
static_assert(kScanAdded == 137 && kStatementAdded == 512,
              "the added rows' comments number them from the classic row counts");
static_assert(program_targets_valid(kScan.rows), "modern scan program jumps outside itself");
static_assert(counts_in_range(kScan.rows), "modern scan program row with a count out of range");
static_assert(predicate_rows_keep_the_stack(kScan.rows),
              "modern scan program predicate row with a replacement");
static_assert(program_targets_valid(kStatement.rows),
              "modern statement program jumps outside itself");
static_assert(counts_in_range(kStatement.rows),
              "modern statement program row with a count out of range");

// Words the re-coding routines take in this dialect besides their own.
// clang-format off
constexpr DialectWord kAddedWords[] = {
    {AR_PARSE_WORDS, {"LOWER", SK_UPPER}},                          // PARSE LOWER: a case option, as UPPER
    {AR_PARSE_WORDS, {"CASELESS", SK_UPPER}},                       // PARSE CASELESS: likewise
    {AR_PARSE_WORDS, {"EXTERNAL", SK_LINEIN}},                      // PARSE EXTERNAL: a source with no operand
    {AR_SIGNAL_CONDITION_WORDS, {"LOSTDIGITS", SK_SIGNAL_CONDITION}},  // SIGNAL ON LOSTDIGITS
};
// clang-format on

}  // namespace

constinit const DialectTables modern_dialect = {
    .name = "modern",
    .valid = without_tilde(with_name_characters(classic_valid_characters())),
    .symbol_continues = with_name_characters(classic_symbol_characters()),
    .first_line_comment = false,  // a program need not begin with a comment
    .line_comments = true,        // "--" to the line end
    .constant_symbols = true,     // 1.2.3, 0..65, ..
    .cut_long_texts = true,       // no 250-character limit on literals and names
    .argument_comma_limit =
        30000,  // no limit that a real program reaches; the count stays in range
    .added_words = kAddedWords,
    .added_word_count = static_cast<int16_t>(std::size(kAddedWords)),
    .scan_program = kScan.rows,
    .scan_row_count = kModernScanRows,
    .scan_index = kScanIndex.first_candidate,
    .statement_program = kStatement.rows,
    .statement_row_count = kModernStatementRows,
    .statement_index = kStatementIndex.first_candidate,
};

}  // namespace talpo
