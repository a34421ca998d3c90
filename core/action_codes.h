// Action codes of the statement program: one name for every code a row's
// action field may hold below the messages.  The list is action_codes.def.
#pragma once

#include <cstdint>

namespace talpo {

// Unscoped so that the statement program reads like the grammar it encodes.
enum ActionCode : int16_t {
#define ACTION(name, code) name = code,
#include "core/action_codes.def"
#undef ACTION
};

static_assert(AR_KEYWORD == 2003 && AR_CONNECTION_WORDS == 2042, "action routine range");
static_assert(ACTION_REQUEST == 2101 && ACTION_ASSIGNMENT_TEST == 2103, "machine action range");

// An action of this code or above reports the message of that number; the
// scan program's error actions follow the same rule.
constexpr int16_t ACTION_FIRST_MESSAGE = 3000;

// The code's name ("AR_KEYWORD"), or nullptr for a number without one.
const char* action_name(int code);

}  // namespace talpo
