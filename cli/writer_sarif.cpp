// SARIF 2.1.0, for code-scanning services: one run, one rule for each
// message number reported (its explanation as help, the messages page as
// helpUri), one result a finding, at level error or warning.  Artifact locations are
// URI references with every byte outside the unreserved set percent-encoded,
// so any path survives; other text replaces bytes that are not UTF-8.
#include <map>
#include <nlohmann/json.hpp>

#include "cli/writer.h"

namespace talpo::cli {

namespace {

using nlohmann::ordered_json;

ordered_json location(const std::string& path, int64_t line, int64_t column, int64_t end_column) {
  ordered_json physical = {{"artifactLocation", {{"uri", path_uri(path)}}}};
  if (line > 0) {
    ordered_json region = {{"startLine", line}, {"startColumn", column}, {"endLine", line}};
    if (end_column > column) region["endColumn"] = end_column;
    physical["region"] = std::move(region);
  }
  return {{"physicalLocation", std::move(physical)}};
}

class SarifWriter final : public Writer {
 public:
  explicit SarifWriter(std::ostream& out) : out_(out), docs_(messages_page_uri()) {}

  void file(const FileReport& report) override {
    for (const ShownFinding& finding : findings_of(report)) add(report.path, finding);
    if (const std::string note = cut_note(report); !note.empty()) {
      notes_.push_back({{"level", "note"},
                        {"message", {{"text", report.path + ": " + note}}},
                        {"locations", ordered_json::array({location(report.path, 0, 0, 0)})}});
    }
  }

  void finish(const std::vector<ReadError>& errors) override {
    ordered_json notifications = std::move(notes_);
    for (const ReadError& error : errors) {
      notifications.push_back(
          {{"level", "error"},
           {"message", {{"text", error.path + ": " + error.reason}}},
           {"locations", ordered_json::array({location(error.path, 0, 0, 0)})}});
    }
    ordered_json invocation = {{"executionSuccessful", errors.empty()}};
    if (!notifications.empty()) invocation["toolExecutionNotifications"] = std::move(notifications);
    ordered_json driver = {
        {"name", "talpo-check"}, {"version", PROJECT_VERSION}, {"rules", std::move(rules_)}};
    ordered_json run = {{"tool", {{"driver", std::move(driver)}}},
                        {"invocations", ordered_json::array({std::move(invocation)})},
                        {"results", std::move(results_)}};
    ordered_json document = {{"$schema", "https://json.schemastore.org/sarif-2.1.0.json"},
                             {"version", "2.1.0"},
                             {"runs", ordered_json::array({std::move(run)})}};
    out_ << document.dump(2, ' ', false, ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
  }

 private:
  void add(const std::string& path, const ShownFinding& result) {
    const std::string code = rule_code_text(result.rule);
    auto [rule, added] = rule_index_.try_emplace(code, rules_.size());
    if (added) {
      ordered_json rule_entry = {{"id", code}};
      if (const Explanation* explanation = find_explanation(result.rule)) {
        rule_entry["shortDescription"] = {{"text", explanation->title}};
        rule_entry["help"] = {{"text", render_text(*explanation)},
                              {"markdown", render_markdown(*explanation)}};
        if (!docs_.empty()) rule_entry["helpUri"] = docs_ + "#" + explanation->anchor;
      } else {
        rule_entry["shortDescription"] = {{"text", result.message}};
      }
      rule_entry["defaultConfiguration"] = {{"level", severity_name(result.severity)}};
      rules_.push_back(std::move(rule_entry));
    }
    ordered_json item = {
        {"ruleId", code},
        {"ruleIndex", rule->second},
        {"level", severity_name(result.severity)},
        {"message", {{"text", result.message}}},
        {"locations",
         ordered_json::array({location(path, result.position.line, result.position.column,
                                       result.position.end_column)})}};
    if (result.opening.line > 0) {
      ordered_json related = location(path, result.opening.line, result.opening.column, 0);
      related["id"] = 1;
      related["message"] = {{"text", result.opening_note}};
      item["relatedLocations"] = ordered_json::array({std::move(related)});
    }
    results_.push_back(std::move(item));
  }

  std::ostream& out_;
  std::string docs_;                               // the messages page the rules link to
  ordered_json notes_ = ordered_json::array();     // of files whose warnings were cut
  std::map<std::string, std::size_t> rule_index_;  // rule code -> index in rules_
  ordered_json rules_ = ordered_json::array();
  ordered_json results_ = ordered_json::array();
};

}  // namespace

std::unique_ptr<Writer> make_sarif_writer(std::ostream& out) {
  return std::make_unique<SarifWriter>(out);
}

}  // namespace talpo::cli
