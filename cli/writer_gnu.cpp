// The gnu format, as compilers print diagnostics and editors' quickfix lists
// read them: "path:line:column: error: text [TALPO3024] (found 'say')", one
// line a finding.
#include "cli/writer.h"

namespace talpo::cli {

namespace {

class GnuWriter final : public Writer {
 public:
  explicit GnuWriter(std::ostream& out) : out_(out) {}

  void file(const FileReport& report) override {
    if (!has_finding(report)) return;
    for (const CheckResult& result : report.findings) finding(report, result);
  }

  void finish(const std::vector<ReadError>&) override { out_.flush(); }

 private:
  void finding(const FileReport& report, const CheckResult& result) {
    out_ << report.path << ':';
    if (result.position.line > 0)
      out_ << result.position.line << ':' << result.position.column << ':';
    out_ << " error: " << result.message << " [" << rule_code_text(result.rule) << "]"
         << found_suffix(result) << '\n';
    if (result.opening.line > 0) {
      out_ << report.path << ':' << result.opening.line << ':' << result.opening.column
           << ": note: the block left open begins here\n";
    }
  }

  std::ostream& out_;
};

}  // namespace

std::unique_ptr<Writer> make_gnu_writer(std::ostream& out) {
  return std::make_unique<GnuWriter>(out);
}

}  // namespace talpo::cli
