// The configuration file (.talpo.toml) that governs a document, as
// talpo-check finds it: the nearest one above the document's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "talpo/check.h"

namespace talpo::lsp {

// The path of a file: URI, percent-decoded; nothing for any other URI.
std::optional<std::string> path_of_uri(std::string_view uri);

// `options` with the configuration of the document at `uri` applied: its
// disabled warnings always, its dialect unless `keep_dialect` (the client
// chose one).  `error` says why a configuration file could not be read.
CheckOptions options_for_document(std::string_view uri, CheckOptions options, bool keep_dialect,
                                  std::string& error);

}  // namespace talpo::lsp
