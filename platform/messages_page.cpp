// Where the messages page is: the address a build was given, or the page
// that exists for the running program, found from the program's own path so
// that any install prefix (and a package's) links to the page it installed,
// and a program in its build tree to the source tree's page.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "talpo/check.h"

// A build that does not say where its trees are (the playground's) has no
// build tree to recognise.
#ifndef TALPO_BUILD_TREE
#define TALPO_BUILD_TREE ""
#define TALPO_SOURCE_DOCDIR ""
#endif

namespace talpo {

namespace {

std::filesystem::path running_program() {
  std::error_code error;
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program;
}

// Whether `program` lies under the build tree it was built in, where
// nothing is installed.
bool in_build_tree(const std::filesystem::path& program) {
  const std::string_view tree = TALPO_BUILD_TREE;
  const std::string& path = program.native();
  return !tree.empty() && path.size() > tree.size() && path.starts_with(tree) &&
         path[tree.size()] == '/';
}

// `page` when it is a file; empty otherwise.
std::string existing(const std::filesystem::path& page) {
  std::error_code error;
  const std::filesystem::path canonical = std::filesystem::weakly_canonical(page, error);
  if (error || !std::filesystem::is_regular_file(canonical, error)) return {};
  return canonical.native();
}

// The page for the running program: the source tree's for a program in its
// build tree, else the one an install put beside it, else the one an
// install under the configured prefix put there; empty when none exists.
std::string local_page() {
  const std::filesystem::path program = running_program();
  if (!program.empty() && in_build_tree(program)) {
    return existing(std::filesystem::path(TALPO_SOURCE_DOCDIR) / "messages.md");
  }
  if (!program.empty()) {
    std::string beside = existing(program.parent_path() / TALPO_DOCDIR_FROM_BINDIR / "messages.md");
    if (!beside.empty()) return beside;
  }
  return existing(std::filesystem::path(TALPO_CONFIGURED_DOCDIR) / "messages.md");
}

}  // namespace

std::string messages_page_uri() {
  if (*TALPO_DOCS_URL != '\0') return TALPO_DOCS_URL;
  const std::string page = local_page();
  return page.empty() ? std::string() : path_uri(page);
}

std::string path_uri(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = path.starts_with('/') ? "file://" : "";
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                       (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                       c == '~' || c == '/';
    if (plain) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  return uri;
}

}  // namespace talpo
