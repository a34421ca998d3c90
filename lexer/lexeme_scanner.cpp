// Placeholder until the lexeme scanner lands.
#include "lexer/lexeme_scanner.h"

#include "driver/run.h"

namespace talpo {

int16_t get_lexeme(Run&, int16_t) { return 1; }

bool is_symbol_char(int16_t ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
         ch == '.' || ch == '!' || ch == '?' || ch == '_';
}

}  // namespace talpo
