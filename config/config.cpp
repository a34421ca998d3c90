// The configuration file, parsed with toml++: every key checked for its
// type and values, and every fault named by file, line and key.
#include "config/config.h"

#include <fnmatch.h>
#include <toml++/toml.h>

#include <filesystem>

namespace talpo {

namespace {

namespace fs = std::filesystem;

struct ConfigFault {
  int64_t line;
  std::string key;
  std::string what;
};

int64_t line_of(const toml::node& node) {
  return node.source().begin.line;
}

std::vector<std::string> strings_of(const toml::node& node, const std::string& key) {
  const toml::array* array = node.as_array();
  if (array == nullptr) throw ConfigFault{line_of(node), key, "must be an array of strings"};
  std::vector<std::string> values;
  for (const toml::node& item : *array) {
    const auto value = item.value<std::string>();
    if (!value) throw ConfigFault{line_of(item), key, "must be an array of strings"};
    values.push_back(*value);
  }
  return values;
}

void read_key(Config& config, const std::string& key, const toml::node& node) {
  if (key == "dialect") {
    const auto value = node.value<std::string>();
    if (value == "modern") {
      config.dialect = Dialect::modern;
    } else if (value == "classic") {
      config.dialect = Dialect::classic;
    } else {
      throw ConfigFault{line_of(node), key, "must be \"modern\" or \"classic\""};
    }
  } else if (key == "extensions") {
    std::vector<std::string> extensions = strings_of(node, key);
    for (std::string& extension : extensions) {
      if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
    }
    config.extensions = std::move(extensions);
  } else if (key == "exclude") {
    config.exclude = strings_of(node, key);
  } else if (key == "disable") {
    for (const std::string& code : strings_of(node, key)) {
      const auto warning = parse_warning_code(code);
      if (!warning) throw ConfigFault{line_of(node), key, "unknown code " + code};
      config.disabled |= uint32_t{1} << (static_cast<int>(*warning) - 1);
    }
  } else if (key == "warnings-as-errors") {
    const auto value = node.value<bool>();
    if (!value) throw ConfigFault{line_of(node), key, "must be true or false"};
    config.warnings_as_errors = *value;
  } else {
    throw ConfigFault{line_of(node), key, "unknown key"};
  }
}

}  // namespace

std::optional<std::string> find_config(const std::string& folder) {
  std::error_code error;
  fs::path at = fs::absolute(folder.empty() ? "." : folder, error);
  if (error) return std::nullopt;
  for (;;) {
    const fs::path candidate = at / kConfigName;
    if (fs::is_regular_file(candidate, error)) return candidate.string();
    if (!at.has_parent_path() || at.parent_path() == at) return std::nullopt;
    at = at.parent_path();
  }
}

std::optional<Config> load_config(const std::string& path, std::string& error) {
  Config config;
  config.path = path;
  config.folder = fs::path(path).parent_path().string();
  try {
    const toml::table table = toml::parse_file(path);
    for (const auto& [key, node] : table) read_key(config, std::string(key.str()), node);
  } catch (const toml::parse_error& fault) {
    error = path + ":" + std::to_string(fault.source().begin.line) + ": " +
            std::string(fault.description());
    return std::nullopt;
  } catch (const ConfigFault& fault) {
    error = path + ":" + std::to_string(fault.line) + ": key " + fault.key + ": " + fault.what;
    return std::nullopt;
  }
  return config;
}

bool excluded(const Config& config, const std::string& file) {
  if (config.exclude.empty()) return false;
  std::error_code error;
  const fs::path absolute = fs::absolute(file, error);
  if (error) return false;
  const std::string relative =
      absolute.lexically_relative(fs::absolute(config.folder, error)).generic_string();
  for (const std::string& pattern : config.exclude) {
    if (::fnmatch(pattern.c_str(), relative.c_str(), FNM_PATHNAME) == 0) return true;
    // A pattern without a slash names a file or a folder at any depth.
    if (pattern.find('/') == std::string::npos) {
      for (const auto& part : fs::path(relative)) {
        if (::fnmatch(pattern.c_str(), part.c_str(), 0) == 0) return true;
      }
    }
  }
  return false;
}

}  // namespace talpo
