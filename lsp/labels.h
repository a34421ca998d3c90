// The labels of a program and the label a routine name refers to, found
// in the lexemes the checker cuts the program into for its dialect.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "talpo/check.h"

namespace talpo::lsp {

// A label: a symbol at the start of a clause, directly followed by a colon.
struct Label {
  std::string name;        // as written
  std::size_t offset = 0;  // byte offset of its first character
  std::size_t end = 0;     // one past its last character, colon excluded
};

std::vector<Label> find_labels(std::string_view text, Dialect dialect);

// The label named by the symbol at byte `offset`, when that symbol is a
// routine name: after CALL or SIGNAL (also as the condition or the NAME of
// CALL ON and SIGNAL ON), before "(" of a function call, or a label
// itself.  Labels compare without regard to case; the first wins.
std::optional<Label> find_definition(std::string_view text, Dialect dialect, std::size_t offset);

}  // namespace talpo::lsp
