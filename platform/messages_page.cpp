// Where the messages page is: the address a build was given, or the page
// installed with the running program, found from the program's own path so
// that any install prefix (and a package's) links to the page it installed.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "talpo/check.h"

namespace talpo {

namespace {

// The page beside the running program, where an install puts it; empty when
// the program runs from elsewhere (a build tree).
std::string installed_page() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path page = std::filesystem::weakly_canonical(
      program.parent_path() / TALPO_DOCDIR_FROM_BINDIR / "messages.md", error);
  if (error || !std::filesystem::is_regular_file(page, error)) return {};
  return page.native();
}

}  // namespace

std::string messages_page_uri() {
  if (*TALPO_DOCS_URL != '\0') return TALPO_DOCS_URL;
  const std::string installed = installed_page();
  return path_uri(installed.empty() ? TALPO_CONFIGURED_DOCDIR "/messages.md" : installed);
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
