// A throwaway Checker until the library's own lands: runs the classic check
// on a temporary copy of the program and reads the message and its line
// from the progress output.  Column 1; no opening keyword.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "driver/run.h"
#include "messages/message_catalogue.h"
#include "talpo/check.h"

namespace talpo {

Checker::Checker() = default;
Checker::~Checker() = default;

CheckResult Checker::check_file(const char* path, const CheckOptions&) {
  BufferConsole console;
  SilentSpeaker speaker;
  int status = 0;
  {
    Run run(console, speaker);
    run.source_name = path;
    run.audible_alarm = 0;
    status = run_check(run);
  }
  CheckResult result;
  const std::string& out = console.text;
  const std::size_t progress = out.find("Processing Source line:\n");
  if (progress == std::string::npos) {
    result.outcome = Outcome::unreadable;
    return result;
  }
  const std::size_t progress_end = out.find('\n', progress + 24);
  const std::string line_text = out.substr(progress + 24, progress_end - progress - 24);
  std::string message =
      progress_end == std::string::npos ? std::string() : out.substr(progress_end + 1);
  while (!message.empty() && (message.front() == '\n')) message.erase(0, 1);
  while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
  if (message.empty()) return result;
  const std::size_t last_cr = line_text.rfind('\r');
  long line = last_cr == std::string::npos ? 1 : std::atol(line_text.c_str() + last_cr + 1);
  if (line_text.find("End of File") != std::string::npos) ++line;
  result.outcome = status == 0 ? Outcome::syntax_error : Outcome::lexical_error;
  std::size_t matched = 0;
  for (const CatalogueEntry& entry : message_catalogue) {
    std::string_view text = entry.text;
    while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
    const std::size_t length = text.size();
    if (length > matched && message.rfind(text, 0) == 0) {
      result.message_number = entry.number;
      matched = length;
    }
  }
  std::snprintf(result.message, sizeof result.message, "%s", message.c_str());
  for (char& c : result.message) {
    if (c == '\n') c = ' ';
  }
  result.position = {line, 1, 2};
  return result;
}

CheckResult Checker::check_memory(std::string_view, std::string_view bytes,
                                  const CheckOptions& options) {
  char path[] = "/tmp/talpo-lsp-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) {
    CheckResult unreadable;
    unreadable.outcome = Outcome::unreadable;
    return unreadable;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  close(fd);
  CheckResult result = check_file(path, options);
  unlink(path);
  return result;
}

}  // namespace talpo
