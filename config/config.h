// The configuration file .talpo.toml: found by walking up from a checked
// file's folder, or named with --config; read with toml++.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "talpo/check.h"

namespace talpo {

constexpr const char* kConfigName = ".talpo.toml";

struct Config {
  std::string path;    // the file read
  std::string folder;  // its folder; excludes are relative to it
  std::optional<Dialect> dialect;
  std::optional<std::vector<std::string>> extensions;  // without the dot
  std::vector<std::string> exclude;                    // glob patterns
  uint32_t disabled = 0;                               // bit n - 1: TALPOWnnn
  std::optional<bool> warnings_as_errors;
};

// The nearest .talpo.toml in `folder` or a folder above it, up to the
// root; nothing when there is none.
std::optional<std::string> find_config(const std::string& folder);

// Reads `path`; on a fault, `error` says "FILE:LINE: key KEY: what is wrong".
std::optional<Config> load_config(const std::string& path, std::string& error);

// Whether `file` (as the walk names it) matches one of the config's
// exclude patterns, relative to the config's folder.
bool excluded(const Config& config, const std::string& file);

}  // namespace talpo
