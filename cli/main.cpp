// talpo-check: checks files, folders and standard input, and reports the
// findings in one of several formats.  The checks are the library's; this
// program only gathers paths, runs checks side by side and writes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "cli/exit_status.h"
#include "cli/options.h"
#include "cli/progress.h"
#include "cli/runner.h"
#include "cli/walk.h"
#include "cli/writer.h"

namespace talpo::cli {

namespace {

// Adds the lines of `source` ("-": standard input) to `paths`; false with a
// message when it cannot be read.  Only a line end is taken off a line:
// names may begin or end with blanks.
bool read_path_list(const std::string& source, std::vector<std::string>& paths) {
  std::ifstream file;
  if (source != "-") {
    std::error_code error;
    if (std::filesystem::is_directory(source, error)) {
      std::fprintf(stderr, "talpo-check: --files-from %s: is a folder, not a list of paths\n",
                   source.c_str());
      return false;
    }
    file.open(source);
    if (!file) {
      std::fprintf(stderr, "talpo-check: --files-from %s: cannot be read\n", source.c_str());
      return false;
    }
  }
  std::istream& in = source == "-" ? std::cin : file;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) paths.push_back(line);
  }
  return true;
}

void print_summary(std::size_t checked, std::size_t with_findings, std::size_t unreadable,
                   double seconds) {
  std::fprintf(stderr, "talpo-check: %zu file%s checked, %zu with errors", checked,
               checked == 1 ? "" : "s", with_findings);
  if (unreadable > 0) std::fprintf(stderr, ", %zu not readable", unreadable);
  std::fprintf(stderr, ", %.2f s\n", seconds);
}

int run(int argc, char** argv) {
  Options options;
  if (const std::optional<int> status = parse_options(argc, argv, options)) return *status;

  std::vector<std::string> listed;
  if (!options.files_from.empty() && !read_path_list(options.files_from, listed))
    return kUsageOrUnreadable;

  std::ofstream file;
  if (!options.output.empty()) {
    std::error_code error;
    if (std::filesystem::is_directory(options.output, error)) {
      std::fprintf(stderr, "talpo-check: --output %s: is a folder\n", options.output.c_str());
      return kUsageOrUnreadable;
    }
    file.open(options.output, std::ios::binary | std::ios::trunc);
    if (!file) {
      std::fprintf(stderr, "talpo-check: --output %s: cannot be written\n", options.output.c_str());
      return kUsageOrUnreadable;
    }
  }
  std::ostream& out = options.output.empty() ? std::cout : file;

  WalkResult walked = walk(options.paths, listed, options.extensions);
  for (const ReadError& error : walked.errors) {
    std::fprintf(stderr, "talpo-check: %s: %s\n", error.path.c_str(), error.reason.c_str());
  }

  const std::unique_ptr<Writer> writer = make_writer(options.format, out);
  Progress progress(!options.quiet, walked.targets.size());
  std::vector<ReadError> unread = walked.errors;
  std::size_t checked = 0;
  std::size_t with_findings = 0;
  const RunnerSettings settings{options.jobs, options.stdin_name, options.check};
  check_all(
      walked.targets, settings,
      [&](FileReport&& report) {
        if (has_finding(report) || !report.unreadable.empty()) progress.clear();
        if (!report.unreadable.empty()) {
          std::fprintf(stderr, "talpo-check: %s: %s\n", report.path.c_str(),
                       report.unreadable.c_str());
          unread.push_back({report.path, report.unreadable});
        } else {
          ++checked;
          if (has_finding(report)) ++with_findings;
        }
        writer->file(report);
      },
      [&](std::size_t done) {
        out.flush();
        progress.update(done);
      });
  writer->finish(unread);
  progress.clear();
  if (!out) {
    std::fprintf(stderr, "talpo-check: the report could not be written\n");
    return kUsageOrUnreadable;
  }
  if (!options.quiet) print_summary(checked, with_findings, unread.size(), progress.seconds());
  if (!unread.empty()) return kUsageOrUnreadable;
  return with_findings > 0 ? kFindings : kAllComplete;
}

}  // namespace

}  // namespace talpo::cli

int main(int argc, char** argv) {
  return talpo::cli::run(argc, argv);
}
