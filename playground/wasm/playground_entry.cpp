// The page's way into the checker: check a program held in memory and hand
// back its findings as JSON text, each with its rule's explanation, for the
// page's script to show.  A list even though a check reports one finding
// today, so that the page need not change when it reports more.
#include <talpo/check.h>
#include <talpo/explanations.h>

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace {

std::string explanation_of(talpo::RuleCode rule) {
  const talpo::Explanation* explanation = talpo::find_explanation(rule);
  return explanation != nullptr ? talpo::render_text(*explanation) : std::string();
}

// One finding; every finding the checker reports today is an error.
nlohmann::json finding_json(const talpo::CheckResult& result) {
  return {{"severity", "error"},
          {"code", talpo::rule_code_text(result.rule)},
          {"message", result.message},
          {"line", result.position.line},
          {"column", result.position.column},
          {"endColumn", result.position.end_column},
          {"explanation", explanation_of(result.rule)}};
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
  nlohmann::json findings = nlohmann::json::array();
  if (result.outcome != talpo::Outcome::complete) findings.push_back(finding_json(result));
  // Bytes that are not UTF-8 (the checker's texts quote the program) become
  // U+FFFD rather than an exception.
  json = nlohmann::json{{"findings", findings}}.dump(-1, ' ', false,
                                                     nlohmann::json::error_handler_t::replace);
  return json.c_str();
}
