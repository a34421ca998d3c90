// The explanation of a message, in Markdown, for hovers.
#pragma once

#include <string>

namespace talpo::lsp {

// Empty when the message has no entry.
std::string explanation_markdown(int number);

}  // namespace talpo::lsp
