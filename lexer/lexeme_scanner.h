// The lexeme scanner: cuts the source into lexemes and pushes each onto the
// scan stack.
#pragma once

#include <cstdint>

#include "engine/production.h"
#include "engine/token_codes.h"

namespace talpo {

struct Run;

struct LexemeScanner {
  int16_t lexeme_code = 0;     // code of the lexeme being built
  int16_t previous_code = 0;   // code of the lexeme delivered before
  char lexeme_text[kTextSize] = {};
  int lexeme_length = 0;       // characters stored in lexeme_text
  int16_t quote_char = 0;
  int16_t seen_period = 0;
  int16_t seen_exponent = 0;
};

// Mode 0 opens the source, mode 1 pushes the next lexeme onto the scan
// stack; 0 to go on, 1 to stop (a message has been shown).
[[nodiscard]] int16_t get_lexeme(Run& run, int16_t mode);

bool is_symbol_char(int16_t ch);

}  // namespace talpo
