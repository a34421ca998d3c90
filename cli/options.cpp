// The command line, through CLI11.
#include "cli/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <map>
#include <thread>

#include "cli/exit_status.h"
#include "cli/explain.h"

namespace talpo::cli {

namespace {

constexpr const char* kDescription =
    "Checks REXX programs for syntax errors without running them: files, whole\n"
    "folders (walked in sorted order, hidden folders and links to folders\n"
    "skipped) or a program on standard input (\"-\").";

constexpr const char* kFooter =
    "Formats:\n"
    "  gnu     path:line:column: error: text [TALPO3024] (found 'say'), one line\n"
    "          a finding\n"
    "  json    one document listing every checked file and its findings\n"
    "  sarif   SARIF 2.1.0, for code-scanning services\n"
    "  github  GitHub Actions workflow commands (::error ...)\n"
    "Rule codes are TALPO and the message number; TALPO0000 is the message\n"
    "without a number (a name longer than 250 characters).  --explain CODE\n"
    "prints what a message means and how to fix it.\n"
    "(found ...) is the token the check stopped at, in REXX string notation\n"
    "('say', \"'\"), or in hexadecimal when it holds a byte that is not\n"
    "printable ASCII ('09'x is a tab); json has the same text as \"found\".\n"
    "In json and sarif, bytes of a path that are not UTF-8 are replaced with\n"
    "U+FFFD; sarif URIs keep them, percent-encoded.\n"
    "Exit status: 0 every file is complete; 1 at least one finding; 2 a usage\n"
    "error, a code --explain does not know, or a path that cannot be read (the\n"
    "others are still checked).\n";

}  // namespace

std::optional<int> parse_options(int argc, char** argv, Options& options) {
  CLI::App app{kDescription, "talpo-check"};
  app.footer(kFooter);
  app.set_version_flag("--version", std::string("talpo-check ") + PROJECT_VERSION);
  options.jobs = std::max(1U, std::thread::hardware_concurrency());

  const std::map<std::string, Format> formats{{"gnu", Format::gnu},
                                              {"json", Format::json},
                                              {"sarif", Format::sarif},
                                              {"github", Format::github}};
  const std::map<std::string, Dialect> dialects{{"classic", Dialect::classic},
                                                {"modern", Dialect::modern}};

  CLI::Option* paths =
      app.add_option("paths", options.paths,
                     "Files and folders to check; \"-\" reads a program from standard input");
  app.add_option("--format", options.format, "Output format: gnu (default), json, sarif, github")
      ->transform(CLI::CheckedTransformer(formats, CLI::ignore_case))
      ->option_text("FORMAT");
  app.add_option("--ext", options.extensions,
                 "File extensions checked in folders, ASCII case ignored (default: rexx,rex,rx)")
      ->delimiter(',')
      ->allow_extra_args(false)  // one list an occurrence: the paths after it stay paths
      ->option_text("LIST");
  CLI::Option* files_from =
      app.add_option(
             "--files-from", options.files_from,
             "Also check the paths listed in FILE, one a line (\"-\": standard input); files "
             "without one of the extensions are skipped")
          ->option_text("FILE");
  app.add_option("--stdin-name", options.stdin_name,
                 "The name of the program read from standard input (default: <stdin>)")
      ->option_text("NAME");
  app.add_option("-j,--jobs", options.jobs, "Files checked at once (default: the number of cores)")
      ->check(CLI::Range(1U, 256U))
      ->option_text("N");
  app.add_option("-o,--output", options.output,
                 "Write the report to FILE instead of standard output")
      ->option_text("FILE");
  app.add_flag("-q,--quiet", options.quiet, "No summary and no progress line on standard error");
  app.add_option("--dialect", options.check.dialect,
                 "The REXX accepted: classic (default) or modern")
      ->transform(CLI::CheckedTransformer(dialects))
      ->option_text("NAME");

  CLI::Option* explain_code =
      app.add_option("--explain", options.explain,
                     "Explain message CODE (TALPO3024 or 3024) and check nothing")
          ->excludes(paths)
          ->excludes(files_from)
          ->option_text("CODE");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return kUsageOrUnreadable;
  }
  if (explain_code->count() > 0) return explain(options.explain, std::cout);
  for (std::string& extension : options.extensions) {
    if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
  }
  if (options.paths.empty() && options.files_from.empty()) {
    std::fprintf(stderr,
                 "talpo-check: no paths to check; give files or folders, or --files-from\n");
    std::fprintf(stderr, "Run with --help for more information.\n");
    return kUsageOrUnreadable;
  }
  const bool stdin_path =
      std::find(options.paths.begin(), options.paths.end(), "-") != options.paths.end();
  if (stdin_path && options.files_from == "-") {
    std::fprintf(stderr, "talpo-check: \"-\" and --files-from - both want standard input\n");
    return kUsageOrUnreadable;
  }
  if (std::count(options.paths.begin(), options.paths.end(), "-") > 1) {
    std::fprintf(stderr, "talpo-check: \"-\" given more than once\n");
    return kUsageOrUnreadable;
  }
  return std::nullopt;
}

}  // namespace talpo::cli
