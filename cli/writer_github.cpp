// GitHub Actions workflow commands: "::error file=...,line=...,col=...::text",
// which the runner turns into annotations on the lines named, and a
// "::notice" where a block left open begins.
#include "cli/writer.h"

namespace talpo::cli {

namespace {

// The workflow-command escapes: %, CR and LF in the message; also ":" and
// "," in property values, which would otherwise end the value.
std::string escaped(const std::string& text, bool property) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '%':
        out += "%25";
        break;
      case '\r':
        out += "%0D";
        break;
      case '\n':
        out += "%0A";
        break;
      case ':':
        out += property ? "%3A" : ":";
        break;
      case ',':
        out += property ? "%2C" : ",";
        break;
      default:
        out += c;
    }
  }
  return out;
}

class GithubWriter final : public Writer {
 public:
  explicit GithubWriter(std::ostream& out) : out_(out) {}

  void file(const FileReport& report) override {
    if (!has_finding(report)) return;
    for (const CheckResult& result : report.findings) finding(report, result);
  }

  void finish(const std::vector<ReadError>&) override { out_.flush(); }

 private:
  void finding(const FileReport& report, const CheckResult& result) {
    out_ << "::error file=" << escaped(report.path, true);
    if (result.position.line > 0) {
      out_ << ",line=" << result.position.line << ",col=" << result.position.column;
      if (result.position.end_column > result.position.column)
        out_ << ",endColumn=" << result.position.end_column;
    }
    out_ << ",title=" << rule_code_text(result.rule)
         << "::" << escaped(result.message + found_suffix(result), false) << '\n';
    // Where the block left open begins, as gnu's note.
    if (result.opening.line > 0) {
      out_ << "::notice file=" << escaped(report.path, true) << ",line=" << result.opening.line
           << ",col=" << result.opening.column << "::the block left open begins here\n";
    }
  }

  std::ostream& out_;
};

}  // namespace

std::unique_ptr<Writer> make_github_writer(std::ostream& out) {
  return std::make_unique<GithubWriter>(out);
}

}  // namespace talpo::cli
