// The explanation of a message, in Markdown, for hovers.
#pragma once

#include <string>

#include "talpo/check.h"

namespace talpo::lsp {

// Empty when the message has no entry.
std::string explanation_markdown(RuleCode rule);

}  // namespace talpo::lsp
