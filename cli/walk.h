// The walk: turns the paths given into the list of programs to check, in a
// stable order.
#pragma once

#include <string>
#include <vector>

namespace talpo::cli {

// One program to check.
struct Target {
  std::string path;         // as shown: a folder as given joined with the path below it
  bool from_stdin = false;  // "-": the program is read from standard input
};

// A path that could not be read, and why.
struct ReadError {
  std::string path;
  std::string reason;
};

struct WalkResult {
  std::vector<Target> targets;  // in walk order
  std::vector<ReadError> errors;
};

// Folders are walked recursively, their entries in byte order of their
// names; hidden folders (".git") are skipped unless named, links to folders
// are not followed, and only files whose extension is in `extensions` (ASCII
// case ignored) are taken.  A file named in `paths` is always taken; a file
// in `listed` (read from --files-from) only with one of the extensions, so
// that the list of every file of a repository can be given.
WalkResult walk(const std::vector<std::string>& paths, const std::vector<std::string>& listed,
                const std::vector<std::string>& extensions);

}  // namespace talpo::cli
