// Generates valid REXX source of ordinary statements for benchmarks.
#pragma once

#include <cstddef>
#include <string>

namespace talpo::bench {

// A program of at least `bytes` bytes: a header comment, then numbered units
// of loops, IF/SELECT, CALL with arguments, PARSE, string and arithmetic
// expressions and comments, ending with its subroutines.
std::string generate_rexx(std::size_t bytes);

// Writes generate_rexx(bytes) to `path`; false on failure.
bool write_generated_rexx(const std::string& path, std::size_t bytes);

}  // namespace talpo::bench
