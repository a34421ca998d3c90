// Shared helpers of the tests.
#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "driver/driver.h"
#include "check/run.h"
#include "platform/console.h"
#include "platform/speaker.h"

namespace talpo::testing {

// Gives the tests two ways to run the checker: as a separate process through run_talpo, or inside
// the test process through run_in_process. check_source builds on the second by first writing the
// program text to a temporary file. Temporary files and folders share one root folder, created on
// first use. Failures to set up a folder, file, pipe or child are thrown as exceptions, so they
// are not mistaken for a result of the checker.
const char* const kBannerText =
    "TALPO -- A REXX syntax checking utility program. Version 1.\n"
    "         Checks a REXX program for syntax errors without running it.\n"
    "\n";

// The qualified call selects the checker that takes a Run, not the helper of the same name in this
// namespace, which takes source text.
int classic_check(Run& run) {
  print_text(run.console, kBannerText);
  return talpo::check_source(run);
}

namespace {

// One folder per test process, removed when the process ends; every
// temporary folder of the tests lives inside it.
class TempRoot {
 public:
  TempRoot() {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and is
    // copied to path_ only afterwards.
    char pattern[] = "/tmp/talpo-test-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempRoot() {
    // The overload with an error code reports a failed removal without throwing, which a
    // destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

std::string make_temp_dir() {
  // Constructed by the first call and destroyed at normal process exit, so later calls share the
  // same root.
  static TempRoot root;
  std::string pattern = root.path() + "/XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::string write_temp_file(const std::string& name, const std::string& contents) {
  std::string path = make_temp_dir() + "/" + name;
  // Binary mode and an explicit size write the contents unchanged, including any NUL bytes.
  std::ofstream file(path, std::ios::binary);
  file.write(contents.data(), static_cast<std::streamsize>(contents.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
  return path;
}

ProcessResult run_talpo(const std::vector<std::string>& arguments) {
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) throw std::runtime_error("pipe failed");
  // Standard error goes to a file, which leaves only one pipe to drain while the child runs.
  const std::string err_path = make_temp_dir() + "/stderr";
  pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // Set in the child only, so the test process keeps its own environment.
    setenv("ASAN_OPTIONS", "exitcode=86:detect_leaks=1", 1);
    setenv("UBSAN_OPTIONS", "exitcode=87:print_stacktrace=1:halt_on_error=1", 1);
    if (FILE* err = std::fopen(err_path.c_str(), "w")) dup2(fileno(err), STDERR_FILENO);
    dup2(pipe_fds[1], STDOUT_FILENO);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(TALPO_BINARY));
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The pending alarm survives exec: a binary that hangs is killed by it.
    alarm(kBinaryTimeLimitSeconds);
    execv(TALPO_BINARY, argv.data());
    // Reached only if execv fails. Plain exit would run static destructors in the child and remove
    // the temporary root the parent is still using.
    _exit(127);
  }
  // The read loop ends only when no write end is open, so the parent must close its own copy
  // first.
  close(pipe_fds[1]);
  ProcessResult result{"", -1, ""};
  char buffer[65536];
  ssize_t got;
  while ((got = read(pipe_fds[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, got);
  close(pipe_fds[0]);
  int wait_status = 0;
  // Waiting comes after the reading: a child that fills the pipe would block, and waiting for it
  // first would never end.
  waitpid(child, &wait_status, 0);
  if (WIFEXITED(wait_status)) result.status = WEXITSTATUS(wait_status);
  if (WIFSIGNALED(wait_status) && WTERMSIG(wait_status) == SIGALRM) {
    result.err += "killed after " + std::to_string(kBinaryTimeLimitSeconds) + " s\n";
  }
  std::ifstream err(err_path, std::ios::binary);
  result.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  return result;
}

CheckResult run_in_process(const std::vector<std::string>& arguments) {
  // The pointers borrow from the arguments, which outlive the call to talpo_main.
  std::vector<const char*> argv{"talpo"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  BufferConsole console;
  RecordingSpeaker speaker;
  int status = talpo_main(static_cast<int>(argv.size()), argv.data(), console, speaker);
  return {console.text, status, speaker.log};
}

CheckResult check_source(const std::string& source, bool alarm) {
  std::string path = write_temp_file("prog.rexx", source);
  std::vector<std::string> arguments{path};
  // With alarm false, the option is passed after the file name, as on a command line.
  if (!alarm) arguments.push_back("-a-");
  return run_in_process(arguments);
}

}  // namespace talpo::testing
