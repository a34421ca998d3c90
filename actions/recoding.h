// Re-coding by text: the word lists of the re-coding routines and the
// trace-setting rule.  Pure functions of a text; the routines apply the
// result to the top syntax-stack entry.
#pragma once

#include <cstdint>

#include "core/production.h"
#include "core/token_codes.h"

namespace talpo {

// The code of the first word in the list of routine `action` (2006 to
// 2038) that equals `text` folded to upper case, or `code` when none does.
// `work_text` receives the folded copy: at most 250 characters, with only
// the letters a to z changed.
TokenCode recode_by_word(int16_t action, const char* text, TokenCode code,
                         char (&work_text)[kTextSize]);

// Routine 2005: VALUE gives SK_VALUE; else the first character after any
// leading "?" decides whether the text is a trace setting.
TokenCode recode_trace(const char* text, TokenCode code, char (&work_text)[kTextSize]);

}  // namespace talpo
