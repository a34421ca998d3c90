// A place in the source, as the lexeme scanner measures it.
#pragma once

#include <cstdint>

namespace talpo {

// 1-based line and byte columns (a tab is one column); `end_column` is one
// past the last byte.  Line 0: no place.
struct TokenPlace {
  int64_t line = 0;
  int64_t column = 0;
  int64_t end_column = 0;
};

}  // namespace talpo
