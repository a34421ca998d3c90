// GitHub Actions workflow commands: "::error file=...,line=...,col=...::text"
// ("::warning" for a warning),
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
    for (const ShownFinding& finding : findings_of(report)) print(report.path, finding);
    if (const std::string note = cut_note(report); !note.empty())
      out_ << "::notice file=" << escaped(report.path, true) << "::" << escaped(note, false)
           << '\n';
  }

  void finish(const std::vector<ReadError>&) override { out_.flush(); }

 private:
  void print(const std::string& path, const ShownFinding& finding) {
    out_ << "::" << severity_name(finding.severity) << " file=" << escaped(path, true);
    if (finding.position.line > 0) {
      out_ << ",line=" << finding.position.line << ",col=" << finding.position.column;
      if (finding.position.end_column > finding.position.column)
        out_ << ",endColumn=" << finding.position.end_column;
    }
    out_ << ",title=" << rule_code_text(finding.rule) << "::" << escaped(finding.message, false)
         << '\n';
    // Where the block left open begins, or the one probably left open, as gnu's note.
    if (finding.opening.line > 0) {
      out_ << "::notice file=" << escaped(path, true) << ",line=" << finding.opening.line
           << ",col=" << finding.opening.column << "::" << escaped(finding.opening_note, false)
           << '\n';
    }
  }

  std::ostream& out_;
};

}  // namespace

std::unique_ptr<Writer> make_github_writer(std::ostream& out) {
  return std::make_unique<GithubWriter>(out);
}

}  // namespace talpo::cli
