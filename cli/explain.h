// --explain CODE: the explanation of one message, as the messages page
// gives it, for the terminal.
#pragma once

#include <ostream>
#include <string_view>

namespace talpo::cli {

// Prints the explanation of the message `code` names ("TALPO3024",
// "talpo3024" or "3024") to `out`; both entries when the number is in both
// lists.  Returns the exit status: 0, or 2 with a message on standard error
// when no message has that code.
int explain(std::string_view code, std::ostream& out);

}  // namespace talpo::cli
