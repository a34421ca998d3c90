// Printable names of the token codes, for traces and test output.
#include "core/token_codes.h"

namespace talpo {

const char* token_name(int code) {
  switch (code) {
#define TOKEN(name, number) \
  case number:              \
    return #name;
#include "core/token_codes.def"
#undef TOKEN
    default:
      return nullptr;
  }
}

}  // namespace talpo
