// The labels of a program and the label a routine name refers to: a light
// scan that knows comments, strings and clause ends, and nothing else of
// the language.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace talpo::lsp {

// A label: a symbol at the start of a clause, directly followed by a colon.
struct Label {
  std::string name;        // as written
  int64_t line = 0;        // 0-based
  std::size_t column = 0;  // 0-based byte column of its first character
  std::size_t end = 0;     // one past its last character, colon excluded
};

std::vector<Label> find_labels(std::string_view text);

// The label named by the symbol at `line`, byte `column` (0-based), when
// that symbol is a routine name: after CALL or SIGNAL (also as the condition
// or the NAME of CALL ON and SIGNAL ON), before "(" of a function call, or
// a label itself.  Labels compare without regard to case; the first wins.
std::optional<Label> find_definition(std::string_view text, int64_t line, std::size_t column);

}  // namespace talpo::lsp
