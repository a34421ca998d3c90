// The lexeme scanner: cuts the source into lexemes and pushes each onto the
// scan stack.
#pragma once

#include <cstdint>

#include "core/production.h"
#include "core/token_codes.h"
#include "lexer/character_table.h"

namespace talpo {

struct LexerRun;

struct LexemeScanner {
  int16_t lexeme_code = 0;      // code of the lexeme being built; 0 while unknown
  int16_t previous_code = 0;    // code of the lexeme delivered before; ends the file
  char* lexeme_text = nullptr;  // built in place, at the end of the run's text arena
  int lexeme_length = 0;        // characters stored in lexeme_text
  int16_t seen_period = 0;      // of the number being scanned
  int16_t seen_exponent = 0;
  int64_t start_line = 0;  // of the lexeme's first character
  int64_t start_column = 0;
  int64_t end_column = 0;     // one past its last, when blanks were skipped after it; else 0
  TokenPlace last_line_end;   // of the latest line end; the end of the file is shown there
  CharacterTable characters;  // the run's dialect, derived when a source is opened
};

// Mode 0 opens the source, mode 1 pushes the next lexeme onto the scan
// stack; 0 to go on, 1 to stop (a message has been shown, or the program
// must end at once after a fatal lexical error).
[[nodiscard]] int16_t get_lexeme(LexerRun& run, int16_t mode);

// Mode 1 of get_lexeme, for the callers that pull lexemes one after another.
[[nodiscard]] int16_t pull_lexeme(LexerRun& run);

// pull_lexeme for a caller that has made sure the scan stack has room for
// one more entry.
[[nodiscard]] int16_t pull_lexeme_with_room(LexerRun& run);

// A copy of `text`, its first 250 characters, in the run's text arena, for
// an entry whose text is made outside the lexer (a test's scripted lexemes).
const char* keep_text(LexerRun& run, const char* text);

}  // namespace talpo
