// The name before a "(" or a ":", kept by the lexeme scanner for the early
// checks: the function or label token the scan layer delivers for it no
// longer carries its text.  Filled only when the early checks are on, so a
// check without them pays one test per parenthesis and colon.
#pragma once

#include "core/production.h"
#include "core/token_place.h"

namespace talpo {

struct TakenName {
  bool enabled = false;       // the early checks are on
  char text[kTextSize] = {};  // a symbol's text, or a literal's without the quotes
  TokenPlace place;           // of the name; line 0 when none was taken
  bool quoted = false;        // a literal: never a built-in's name
};

}  // namespace talpo
