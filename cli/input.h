// Reading standard input and lists of paths with calls whose every error is
// seen: a closed or unreadable input is an error, never an empty one.
#pragma once

#include <functional>
#include <string>

namespace talpo::cli {

// Whether standard input (descriptor 0) was closed when the program
// started; when it was, /dev/null now holds the descriptor, so that no file
// opened later takes it and is read as standard input.  Call it first,
// before any file is opened.
bool claim_closed_stdin();

// Reads `fd` to its end into `bytes`.  Returns 0, or the errno of the read
// that failed (EISDIR for a folder, EBADF for a closed descriptor).
int read_all(int fd, std::string& bytes);

// Reads `fd` to its end and calls `line` with each line, its line end
// ("\n" or "\r\n") taken off; a last line without a line end counts.
// Returns 0 or the errno of the read that failed.
int read_lines(int fd, const std::function<void(std::string&&)>& line);

}  // namespace talpo::cli
