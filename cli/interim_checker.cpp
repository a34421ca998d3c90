// THROWAWAY: a stand-in for the library's Checker until the core provides
// it.  Runs the classic check on a fresh run object into a buffer and reads
// the message and the last line shown back out of the text.  Column 1.
// Nothing else may depend on anything in this file; it is deleted when the
// real Checker lands.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "driver/run.h"
#include "messages/internal_reports.h"
#include "messages/message_catalogue.h"
#include "talpo/check.h"

namespace talpo {

namespace {

// Does `text` match `pattern`, a catalogue text with its line ends turned
// into "; " and one placeholder matching anything?
bool matches(const std::string& text, const std::string& pattern) {
  const std::size_t hole = pattern.find('%');
  if (hole == std::string::npos) return text == pattern;
  const std::string head = pattern.substr(0, hole);
  const std::string tail = pattern.substr(hole + 2);
  return text.size() >= head.size() + tail.size() && text.compare(0, head.size(), head) == 0 &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string one_line(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) {
      if (!out.empty()) out += "; ";
      out.append(text, start, end - start);
    }
    start = end + 1;
  }
  return out;
}

void copy_text(char (&target)[kFindingTextSize], const std::string& text) {
  std::snprintf(target, kFindingTextSize, "%s", text.c_str());
}

Outcome classify(int number, bool internal) {
  if (internal)
    return number == 704   ? Outcome::unreadable
           : number <= 702 ? Outcome::lexical_error
                           : Outcome::internal_limit;
  if (number == 3002) return Outcome::not_rexx;
  if (number >= 501 && number <= 505) return Outcome::lexical_error;
  if (number <= 6 || (number >= 307 && number <= 309) || number >= 9000)
    return Outcome::internal_limit;
  return Outcome::syntax_error;
}

CheckResult check_path(const char* path) {
  static thread_local BufferConsole console;
  static thread_local SilentSpeaker speaker;
  console.text.clear();
  auto run = std::make_unique<Run>(console, speaker);
  run->audible_alarm = 0;
  run->source_name = path;
  const int status = run_check(*run);
  run.reset();

  const std::string& out = console.text;
  CheckResult result;
  // The banner ends with an empty line; progress numbers follow "\r".
  std::size_t body = out.find("\n\n");
  body = body == std::string::npos ? 0 : body + 2;
  std::string rest = out.substr(body);
  const std::string progress_head = "Processing Source line:\n";
  if (rest.compare(0, progress_head.size(), progress_head) == 0)
    rest.erase(0, progress_head.size());
  int64_t line = 0;
  std::size_t at = 0;
  while (at < rest.size() && rest[at] == '\r') {
    ++at;
    line = std::strtoll(rest.c_str() + at, nullptr, 10);
    while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9') ++at;
  }
  rest.erase(0, at);
  const std::string end_of_file = "   End of File\n";
  if (rest.compare(0, end_of_file.size(), end_of_file) == 0) rest.erase(0, end_of_file.size());
  const std::string text = one_line(rest);
  if (text.empty()) return result;

  copy_text(result.message, text);
  result.position = {line == 0 ? 1 : line, 1, 1};
  result.outcome = Outcome::syntax_error;
  for (const CatalogueEntry& entry : message_catalogue) {
    std::string pattern = entry.text;
    if (entry.second_text != nullptr) pattern += entry.second_text;
    if (matches(text, one_line(pattern))) {
      result.message_number = entry.number;
      result.outcome = classify(entry.number, false);
      return result;
    }
  }
  if (status != 0) {
    for (const InternalEntry& entry : internal_catalogue) {
      if (matches(text, one_line(entry.text))) {
        result.message_number = entry.number;
        result.outcome = classify(entry.number, true);
        if (result.outcome == Outcome::unreadable) result.position = {};
        return result;
      }
    }
  }
  result.outcome = Outcome::lexical_error;  // the name-length message, which has no number
  return result;
}

}  // namespace

Checker::Checker() = default;
Checker::~Checker() = default;

CheckResult Checker::check_file(const char* path, const CheckOptions&) {
  return check_path(path);
}

CheckResult Checker::check_memory(std::string_view, std::string_view bytes, const CheckOptions&) {
  char name[] = "/tmp/talpo-check-XXXXXX";
  const int fd = mkstemp(name);
  CheckResult result;
  if (fd < 0) {
    result.outcome = Outcome::unreadable;
    return result;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
  result = check_path(name);
  ::unlink(name);
  return result;
}

}  // namespace talpo
