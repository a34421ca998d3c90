// Printable names of the action codes, for traces and test output.
#include "core/action_codes.h"

namespace talpo {

const char* action_name(int code) {
  switch (code) {
#define ACTION(name, number) \
  case number:               \
    return #name;
#include "core/action_codes.def"
#undef ACTION
    default:
      return nullptr;
  }
}

}  // namespace talpo
