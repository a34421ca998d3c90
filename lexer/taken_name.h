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
  // The latest literal the scanner read.  A literal at a clause start is
  // taken off the scan stack before its ":" comes (it leaves an entry
  // without its text, placed where the clause began), so a string label's
  // name is kept from here.
  char string_text[kTextSize] = {};
  TokenPlace string_place;
};

}  // namespace talpo
