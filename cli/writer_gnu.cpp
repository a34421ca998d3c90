// The gnu format, as compilers print diagnostics and editors' quickfix lists
// read them: "path:line:column: error: expected THEN after the condition,
// found 'say' [TALPO3024]" or
// "path:line:column: warning: text [TALPOW001]", one line a finding.
#include "cli/writer.h"

namespace talpo::cli {

namespace {

class GnuWriter final : public Writer {
 public:
  explicit GnuWriter(std::ostream& out) : out_(out) {}

  void file(const FileReport& report) override {
    for (const ShownFinding& finding : findings_of(report)) print(report.path, finding);
    if (const std::string note = cut_note(report); !note.empty())
      out_ << report.path << ": note: " << note << '\n';
  }

  void finish(const std::vector<ReadError>&) override { out_.flush(); }

 private:
  void print(const std::string& path, const ShownFinding& finding) {
    out_ << path << ':';
    if (finding.position.line > 0)
      out_ << finding.position.line << ':' << finding.position.column << ':';
    out_ << ' ' << severity_name(finding.severity) << ": " << finding.message << " ["
         << rule_code_text(finding.rule) << "]" << '\n';
    if (finding.opening.line > 0) {
      out_ << path << ':' << finding.opening.line << ':' << finding.opening.column
           << ": note: " << finding.opening_note << '\n';
    }
  }

  std::ostream& out_;
};

}  // namespace

std::unique_ptr<Writer> make_gnu_writer(std::ostream& out) {
  return std::make_unique<GnuWriter>(out);
}

}  // namespace talpo::cli
