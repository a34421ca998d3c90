// The indentation of the lines the open DO and SELECT blocks begin on,
// watched as the tokens arrive.  An END that closes an indented block but
// lines up with an enclosing block's line was probably meant for that
// enclosing block: when that one is left open at the end of the file, the
// block the END closed is the one more likely to lack its own END.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/statement_state.h"
#include "core/token_codes.h"
#include "core/token_place.h"

namespace talpo {

// An END that closed an indented block while it lined up with an enclosing
// block's line.
struct AstrayEnd {
  TokenPlace inner;               // of the block it closed: the one probably left open
  TokenCode inner_code = TK_ANY;  // NT_DO or NT_SELECT
  int64_t end_line = 0;           // of the END; 0: no such END
  int64_t outer_line = 0;         // of the block whose line it lines up with
};

// How the first clause on a line after a block's own line stands.
enum class BodyIndent : uint8_t { unknown, indented, not_indented };

// A DO or SELECT on the syntax stack, as a clause's start found it.
struct WatchedBlock {
  int16_t entry = 0;        // its index on the syntax stack
  TokenCode code = TK_ANY;  // NT_DO or NT_SELECT
  TokenPlace place;         // of its keyword
  int64_t indent = 0;       // column of its line's first token; 0 unknown
  BodyIndent body = BodyIndent::unknown;
  AstrayEnd astray;  // the first END that lined up with this block
                     // while it closed an inner one
};

struct BlockIndents {
  WatchedBlock blocks[syntax_stack_limit + 1];  // the open ones, bottom first
  int16_t count = 0;
  int64_t line = 0;              // the latest line a token was delivered on
  int64_t line_indent = 0;       // the column of that line's first token
  bool after_clause_end = true;  // the latest token delivered ended a clause
  TokenPlace clause_place;       // of the latest clause's first token
  int64_t clause_indent = 0;     // the indentation of its line; 0 unknown
};

// Ready for a check.
void reset_block_indents(BlockIndents& watch);

// A clause's first token is on top of `stack`: the blocks closed since the
// clause before go, those opened come, the innermost one's body is judged.
void note_block_clause(BlockIndents& watch, const SyntaxStack& stack);

// After every token delivered onto the syntax stack: a line's first token
// gives its indentation; a token that begins a clause, as recovery tells
// clauses apart (after a line end, or asked for as a clause's start),
// moves the watch on.  Inline: it runs for every token.
inline void watch_block_indents(BlockIndents& watch, const StatementMachine& machine) {
  const SyntaxStack& stack = machine.syntax_stack;
  const TokenCode code = stack.codes[stack.top];
  const TokenPlace& place = stack.places[stack.top];
  // A token put in for a failed clause may stand at an earlier place.
  if (place.line > watch.line && code != TK_EOL && code != TK_EOF && code != TK_BLANK) {
    watch.line = place.line;
    watch.line_indent = place.column;
  }
  const bool begins_clause = watch.after_clause_end || machine.clause_start != 0;
  watch.after_clause_end = code == TK_EOL;
  // An empty clause (a blank line, a lone ";") neither opens nor closes.
  if (begins_clause && code != TK_EOL) note_block_clause(watch, stack);
}

// The syntax stack rolled back to a clause's start: the blocks no longer
// on it go without a judgement, and the next token begins a clause.
void forget_closed_blocks(BlockIndents& watch, const SyntaxStack& stack);

// The block probably left open when the one at `entry` of `stack` is open
// at the end of the file: an END that lined up with that block's line
// closed it.  Null when the indentation tells nothing.
const AstrayEnd* astray_end_for(const BlockIndents& watch, const SyntaxStack& stack, int entry);

// "the DO on line 8 is probably the one left open: its body is indented,
// and the END on line 12 lines up with line 5", NUL-terminated and cut to
// `size`.
void write_astray_note(const AstrayEnd& astray, char* note, std::size_t size);

}  // namespace talpo
