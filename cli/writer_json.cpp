// The json format: one document listing every checked file with its
// findings (an empty list for a clean file), the paths that could not be
// read, and a summary.  Bytes of a path that are not UTF-8 are replaced with
// U+FFFD, so the document is always valid JSON.
#include <nlohmann/json.hpp>

#include "cli/writer.h"

namespace talpo::cli {

namespace {

using nlohmann::ordered_json;

ordered_json finding(const ShownFinding& shown) {
  ordered_json item;
  item["code"] = shown.number;
  item["rule"] = rule_code_text(shown.rule);
  item["severity"] = severity_name(shown.severity);
  item["outcome"] = shown.outcome;
  item["message"] = shown.message;
  item["line"] = shown.position.line;
  item["column"] = shown.position.column;
  item["end_column"] = shown.position.end_column;
  item["found"] = shown.found;  // as the other formats show it
  if (!shown.catalogue_text.empty()) item["catalogue_text"] = shown.catalogue_text;
  if (shown.opening.line > 0) {
    item["opening"] = {{"line", shown.opening.line},
                       {"column", shown.opening.column},
                       {"note", shown.opening_note}};
  }
  return item;
}

class JsonWriter final : public Writer {
 public:
  explicit JsonWriter(std::ostream& out) : out_(out) {}

  void file(const FileReport& report) override {
    if (!report.unreadable.empty()) return;
    ordered_json findings = ordered_json::array();
    for (const ShownFinding& shown : findings_of(report)) {
      findings.push_back(finding(shown));
      if (shown.severity == Severity::warning) ++warnings_;
    }
    if (!findings.empty()) ++with_findings_;
    findings_ += findings.size();
    ordered_json file = {{"path", report.path}, {"findings", std::move(findings)}};
    if (const std::string note = cut_note(report); !note.empty()) file["note"] = note;
    files_.push_back(std::move(file));
  }

  void finish(const std::vector<ReadError>& errors) override {
    ordered_json unread = ordered_json::array();
    for (const ReadError& error : errors)
      unread.push_back({{"path", error.path}, {"reason", error.reason}});
    ordered_json document;
    document["tool"] = {{"name", "talpo-check"}, {"version", PROJECT_VERSION}};
    const std::size_t checked = files_.size();
    document["files"] = std::move(files_);
    document["errors"] = std::move(unread);
    document["summary"] = {{"files", checked},
                           {"files_with_findings", with_findings_},
                           {"findings", findings_},
                           {"warnings", warnings_},
                           {"unreadable", errors.size()}};
    out_ << document.dump(2, ' ', false, ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
  }

 private:
  std::ostream& out_;
  ordered_json files_ = ordered_json::array();
  std::size_t with_findings_ = 0;  // files with an error or a warning
  std::size_t findings_ = 0;       // the errors and warnings of every file
  std::size_t warnings_ = 0;       // of them, the warnings
};

}  // namespace

std::unique_ptr<Writer> make_json_writer(std::ostream& out) {
  return std::make_unique<JsonWriter>(out);
}

}  // namespace talpo::cli
