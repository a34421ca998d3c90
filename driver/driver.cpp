// The command line and the run.
#include "driver/driver.h"

#include <memory>

#include "engine/run.h"
#include "messages/message_catalogue.h"

namespace talpo {

namespace {

constexpr const char* kBanner =
    "TALPO -- A REXX syntax checking utility program. Version 1.\n"
    "         Checks a REXX program for syntax errors without running it.\n"
    "\n";

constexpr const char* kUsage =
    "Syntax: TALPO [options] REXXfile [options]\n"
    "Example: talpo myprog.cmd -a-\n"
    "\n"
    "Options summary:  A slash (/) or minus (-) begins an option.\n"
    "No suffix turns on the option; a - suffix turns off the option.\n"
    "-a = audible alarm on completion (default is on)\n"
    "-? = show what TALPO does and end; no program is checked\n"
    "\n";

constexpr const char* kNotice =
    "TALPO -- A REXX syntax checking utility program. Version 1.\n"
    "\n"
    "TALPO reads one REXX source file once, from front to back, and stops at\n"
    "the first syntax error, which it reports with a numbered message.  It\n"
    "runs nothing of the program and writes no files.  The file must begin\n"
    "with a comment (\"/*\").\n"
    "\n"
    "Usage:   talpo [options] REXXfile [options]\n"
    "Example: talpo myprog.cmd -a-\n"
    "\n"
    "Options begin with - or /; a - after the letter turns the option off.\n"
    "  -a-  no tones: neither the error tone nor the completion tones\n"
    "  -a   tones on (the default)\n"
    "  -?   show this notice and end; no program is checked\n"
    "An argument that begins with / and holds another / is a file name.\n"
    "\n"
    "Exit status 0: the check ran to its end, with or without a syntax error.\n"
    "Exit status 1: the command line was unusable, the file could not be\n"
    "opened or read, or a lexical error or an internal limit stopped the check.\n";

enum class Options { go_on, notice_shown };

// An argument that begins with "/" and holds another "/" is a path here.
bool is_option(const char* argument) {
  if (argument[0] == '-') return true;
  if (argument[0] != '/') return false;
  for (const char* at = argument + 1; *at != '\0'; ++at) {
    if (*at == '/') return false;
  }
  return true;
}

Options examine_arguments(Run& run, int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const char* argument = argv[i];
    if (!is_option(argument)) {
      run.source_name = argument;
      continue;
    }
    const char letter = argument[1];
    const char suffix = letter == '\0' ? '\0' : argument[2];
    if (letter == '?') {
      if (suffix == '-') continue;
      print_text(run.console, kNotice);
      return Options::notice_shown;
    }
    if (letter == 'a' || letter == 'A') {
      if (suffix == '-') run.audible_alarm = 0;
      continue;
    }
    report_with_text(run, 31, argument);
  }
  return Options::go_on;
}

}  // namespace

int run_check(Run& run) {
  print_text(run.console, kBanner);
  if (run.source_name == nullptr) {
    report_message(run, 1);
    return 1;
  }
  return check_source(run);
}

int talpo_main(int argc, const char* const* argv, Console& console, Speaker& speaker) {
  if (argc < 2) {
    print_text(console, kBanner);
    print_text(console, kUsage);
    console.flush();
    return 1;
  }
  // The run is large (its stacks and read buffer); keep it off the stack of
  // callers such as threads.  Allocated before the check starts.
  auto run = std::make_unique<Run>(console, speaker);
  int status = examine_arguments(*run, argc, argv) == Options::notice_shown ? 0 : run_check(*run);
  console.flush();
  return status;
}

}  // namespace talpo
