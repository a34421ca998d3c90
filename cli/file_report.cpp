// Rule codes and outcome names.
#include "cli/file_report.h"

#include <algorithm>
#include <string_view>

namespace talpo::cli {

std::string shown_found(const char* found) {
  const std::string_view text = found;
  if (text.empty()) return "";
  const bool printable = std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
  });
  if (printable) {
    // REXX notation: the other quote around a text holding only one kind,
    // a doubled quote otherwise.
    const char quote =
        text.find('\'') != std::string_view::npos && text.find('"') == std::string_view::npos
            ? '"'
            : '\'';
    std::string shown(1, quote);
    for (const char c : text) {
      shown += c;
      if (c == quote) shown += c;
    }
    return shown + quote;
  }
  std::string shown = "'";
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    shown += kHex[byte >> 4];
    shown += kHex[byte & 15];
  }
  return shown + "'x";
}

std::string found_suffix(const CheckResult& result) {
  // The long-name message already ends with the name.
  if (std::string_view(result.message).ends_with(result.found)) return "";
  return " (found " + shown_found(result.found) + ")";
}

const char* outcome_name(Outcome outcome) {
  switch (outcome) {
    case Outcome::complete:
      return "complete";
    case Outcome::syntax_error:
      return "syntax_error";
    case Outcome::lexical_error:
      return "lexical_error";
    case Outcome::internal_limit:
      return "internal_limit";
    case Outcome::not_rexx:
      return "not_rexx";
    case Outcome::unreadable:
      return "unreadable";
  }
  return "unknown";
}

}  // namespace talpo::cli
