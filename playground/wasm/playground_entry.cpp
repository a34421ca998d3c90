// The page's way into the checker: check a program held in memory and hand
// back its findings as JSON text, each with its rule's explanation, for the
// page's script to show.  A list even though a check reports one finding
// today, so that the page need not change when it reports more.
#include <talpo/check.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "messages/explanations.h"

namespace {

// `text` as a JSON string: quotes, backslashes and control bytes escaped,
// every other byte (UTF-8 included) as it is.
void append_json_string(std::string& json, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  json += '"';
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (byte < 0x20) {
      json += "\\u00";
      json += kHex[byte >> 4];
      json += kHex[byte & 15];
    } else {
      json += c;
    }
  }
  json += '"';
}

void append_json_field(std::string& json, std::string_view name, std::string_view text) {
  append_json_string(json, name);
  json += ':';
  append_json_string(json, text);
}

void append_json_field(std::string& json, std::string_view name, long long number) {
  append_json_string(json, name);
  json += ':';
  json += std::to_string(number);
}

std::string explanation_of(talpo::RuleCode rule) {
  const talpo::Explanation* explanation = talpo::find_explanation(rule);
  return explanation != nullptr ? talpo::render_text(*explanation) : std::string();
}

// One finding; every finding the checker reports today is an error.
void append_finding(std::string& json, const talpo::CheckResult& result) {
  json += '{';
  append_json_field(json, "severity", "error");
  json += ',';
  append_json_field(json, "code", talpo::rule_code_text(result.rule));
  json += ',';
  append_json_field(json, "message", result.message);
  json += ',';
  append_json_field(json, "line", result.position.line);
  json += ',';
  append_json_field(json, "column", result.position.column);
  json += ',';
  append_json_field(json, "endColumn", result.position.end_column);
  json += ',';
  append_json_field(json, "explanation", explanation_of(result.rule));
  json += '}';
}

talpo::Dialect dialect_of(int number) {
  return number == static_cast<int>(talpo::Dialect::modern) ? talpo::Dialect::modern
                                                            : talpo::Dialect::classic;
}

}  // namespace

// Checks `length` bytes of UTF-8 at `bytes` in dialect `dialect` (0 classic,
// 1 modern) and returns {"findings":[{severity, code, message, line,
// column, endColumn, explanation}, ...]}.  Lines are 1-based and columns
// are byte columns, as the checker counts them; the text stays valid until
// the next call.
extern "C" const char* talpo_check(const char* bytes, std::size_t length, int dialect) {
  static talpo::Checker checker;  // quiet: prints nothing, sounds nothing
  static std::string json;
  const talpo::CheckResult result =
      checker.check_memory("playground", {bytes, length}, {.dialect = dialect_of(dialect)});
  json = "{\"findings\":[";
  if (result.outcome != talpo::Outcome::complete) append_finding(json, result);
  json += "]}";
  return json.c_str();
}
