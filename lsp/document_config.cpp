// A document's configuration: its URI to a path, the path to the nearest
// .talpo.toml, read as talpo-check reads it.
#include "lsp/document_config.h"

#include <filesystem>

#include "config/config.h"

namespace talpo::lsp {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> path_of_uri(std::string_view uri) {
  constexpr std::string_view kScheme = "file://";
  if (!uri.starts_with(kScheme)) return std::nullopt;
  uri.remove_prefix(kScheme.size());
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    if (uri[i] == '%' && i + 2 < uri.size() && hex_value(uri[i + 1]) >= 0 &&
        hex_value(uri[i + 2]) >= 0) {
      path += static_cast<char>(hex_value(uri[i + 1]) * 16 + hex_value(uri[i + 2]));
      i += 2;
    } else {
      path += uri[i];
    }
  }
  return path;
}

CheckOptions options_for_document(std::string_view uri, CheckOptions options, bool keep_dialect,
                                  std::string& error) {
  const std::optional<std::string> path = path_of_uri(uri);
  if (!path) return options;
  const std::optional<std::string> found =
      find_config(std::filesystem::path(*path).parent_path().string());
  if (!found) return options;
  const std::optional<Config> config = load_config(*found, error);
  if (!config) return options;
  if (!keep_dialect && config->dialect) options.dialect = *config->dialect;
  options.disabled_warnings |= config->disabled;
  return options;
}

}  // namespace talpo::lsp
