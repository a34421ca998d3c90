// Shared helpers of the tests: temporary source files, the real binary, and
// in-process checks with a buffer console and a recording speaker.
#pragma once

#include <string>
#include <vector>

namespace talpo {
struct Run;
}  // namespace talpo

namespace talpo::testing {

// A file with these contents in a fresh temporary folder; returns its path.
std::string write_temp_file(const std::string& name, const std::string& contents);

// A fresh temporary folder for the calling test.
std::string make_temp_dir();

struct ProcessResult {
  std::string out;  // standard output
  int status;       // exit status, or -1 when the process did not exit normally
  std::string err;  // standard error: the program writes none; sanitizers do
};

// The longest a run of the real binary may take before it is killed.
constexpr unsigned kBinaryTimeLimitSeconds = 30;

// Runs the real talpo binary with these arguments.  A sanitizer report makes
// it exit with 86 (address) or 87 (undefined behaviour), never 0 or 1; a run
// killed at the time limit has status -1 and says so in `err`.
ProcessResult run_talpo(const std::vector<std::string>& arguments);

struct CheckResult {
  std::string out;
  int status;
  std::vector<std::string> tones;  // the recording speaker's log
};

// Checks `source` in process, as "talpo <file> [-a-]" would.
CheckResult check_source(const std::string& source, bool alarm = true);

// Runs the program in process with these arguments (argv[0] is added).
CheckResult run_in_process(const std::vector<std::string>& arguments);

// The banner that precedes every check's output.
extern const char* const kBannerText;

// The classic command's check on a run the caller has set up (its engine,
// dialect, reads): the banner, then the check; returns the exit status.
int classic_check(Run& run);

}  // namespace talpo::testing
