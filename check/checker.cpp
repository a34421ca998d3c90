// The library API: a quiet run per Checker, reset for every check, and the
// finding the reports kept turned into a CheckResult.
#include <talpo/check.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "check/check_run.h"
#include "check/early_checks.h"
#include "check/reports.h"
#include "check/run.h"
#include "lexer/source_offsets.h"
#include "messages/message_catalogue.h"
#include "platform/mapped_file.h"

namespace talpo {

namespace {

// Collects formatted text into a fixed buffer, cutting what does not fit.
class FixedConsole final : public Console {
 public:
  FixedConsole(char* buffer, std::size_t size) : buffer_(buffer), size_(size) { buffer_[0] = '\0'; }
  void write(const char* bytes, std::size_t length) override {
    const std::size_t room = size_ - 1 - used_;
    if (length > room) length = room;
    std::memcpy(buffer_ + used_, bytes, length);
    used_ += length;
    buffer_[used_] = '\0';
  }

 private:
  char* buffer_;
  std::size_t size_;
  std::size_t used_ = 0;
};

// The reports print a message between line ends; as one line, the outer
// ones go and each inner run of them becomes "; ".
void format_message(const Finding& finding, char (&message)[kFindingTextSize]) {
  char printed[kFindingTextSize];
  FixedConsole console(printed, sizeof printed);
  if (finding.text != nullptr) print_formatted(console, finding.text, finding.arg);
  if (finding.second_text != nullptr) print_text(console, finding.second_text);
  const char* from = printed;
  std::size_t used = 0;
  const std::size_t last = sizeof message - 1;
  while (*from == '\n') ++from;
  while (*from != '\0' && used < last) {
    if (*from != '\n') {
      message[used++] = *from++;
      continue;
    }
    while (*from == '\n') ++from;
    if (*from == '\0') break;
    for (char c : {';', ' '}) {
      if (used < last) message[used++] = c;
    }
  }
  message[used] = '\0';
}

Outcome outcome_of(const Finding& finding) {
  const int number = finding.number;
  if (finding.internal) {
    if (number == 701 || number == 702) return Outcome::lexical_error;
    if (number == 704 || number == 705) return Outcome::unreadable;
    return Outcome::internal_limit;
  }
  if (number == kUnnumberedMessage || (number >= 501 && number <= 505)) {
    return Outcome::lexical_error;
  }
  if (number == 3002) return Outcome::not_rexx;
  if (find_message(number) == nullptr || number < 300 || (number >= 307 && number <= 309) ||
      number >= 9000) {
    return Outcome::internal_limit;
  }
  return Outcome::syntax_error;
}

SourcePosition position_of(const TokenPlace& place) {
  return {place.line, place.column, place.end_column};
}

void copy_found(const char* text, char (&found)[kFindingTextSize]) {
  std::size_t length = std::strlen(text);
  if (length >= sizeof found) length = sizeof found - 1;
  std::memcpy(found, text, length);
  found[length] = '\0';
}

bool opens_block(TokenCode code) {
  return code == NT_DO || code == NT_SELECT || code == NT_IF;
}

// A check stopped by the scan machine's rows stopped at the top of the scan
// stack; any other at the token the statement machine has on top.  At the
// end of the file, the nearest block still open is named too.
void place_at_token(const Run& run, CheckResult& result) {
  const bool in_scan = run.scan.scan_error != 0;
  const auto& scan = run.scan.scan_stack;
  const auto& syntax = run.statement.syntax_stack;
  const int top = in_scan ? scan.top : syntax.top;
  if (top < 0) return;
  const TokenCode code = in_scan ? scan.codes[top] : syntax.codes[top];
  if (code == TK_BOTTOM) {
    // The clause was taken off whole: it began where to look.
    result.position = position_of(run.statement.clause_place);
    return;
  }
  result.position = position_of(in_scan ? scan.places[top] : syntax.places[top]);
  // An entry a grammar row pushed anew (a construct, a comma put back)
  // holds only the blank it was pushed with, at the place of the token it
  // begins at: the blank stays as a mark until that token's bytes are
  // found in the source (tokens_of_constructs).
  copy_found(in_scan ? scan.texts[top] : syntax.texts[top], result.found);
  if (code != TK_EOF) return;
  for (int entry = syntax.top - (in_scan ? 0 : 1); entry >= 0; --entry) {
    if (opens_block(syntax.codes[entry])) {
      result.opening = position_of(syntax.places[entry]);
      return;
    }
  }
}

CheckResult result_of(const Run& run, int status) {
  CheckResult result;
  result.ran_to_end = status == 0;
  const Finding& finding = run.finding;
  if (!finding.reported) {
    // A check that stopped without a report met a malformed program row.
    result.outcome = status == 0 ? Outcome::complete : Outcome::internal_limit;
    return result;
  }
  result.outcome = outcome_of(finding);
  result.message_number = finding.number;
  result.rule = {finding.number, finding.internal ? Catalogue::internal : Catalogue::message};
  format_message(finding, result.message);
  if (finding.placed) {
    result.position = position_of(finding.place);
    copy_found(finding.found, result.found);
  } else {
    place_at_token(run, result);
  }
  return result;
}

// The byte offsets of a place in `source`, the bytes checked in the run's
// dialect.  The cursor only moves forward: it starts again from the top
// for a place behind it.
void locate_place(SourceCursor& cursor, std::string_view source, SourcePosition& where) {
  if (where.line <= 0) return;
  if (where.line < cursor.line || (where.line == cursor.line && where.column < cursor.column)) {
    const bool carriage_return_ends_line = cursor.carriage_return_ends_line;
    cursor = SourceCursor{};
    cursor.carriage_return_ends_line = carriage_return_ends_line;
  }
  advance_to(cursor, source, where.line, where.column);
  skip_carriage_returns(cursor, source);
  where.offset = static_cast<int64_t>(cursor.offset);
  advance_to(cursor, source, where.line, where.end_column);
  where.end_offset = static_cast<int64_t>(cursor.offset);
}

// The byte offsets of the results' places, in one pass over the source for
// results in file order.
void locate_bytes(const Run& run, std::string_view source, std::span<CheckResult> results) {
  SourceCursor cursor;
  cursor.carriage_return_ends_line = run.dialect->carriage_return_ends_line;
  for (CheckResult& result : results) locate_place(cursor, source, result.position);
  for (CheckResult& result : results) {
    if (result.opening.line <= 0) continue;
    SourceCursor from_top;
    from_top.carriage_return_ends_line = cursor.carriage_return_ends_line;
    locate_place(from_top, source, result.opening);
  }
}

void locate_bytes(const Run& run, std::string_view source, CheckResult& result) {
  locate_bytes(run, source, std::span<CheckResult>(&result, 1));
}

// A finding at a construct names the token the construct begins with, as
// the source has it; without the source's bytes, none.
void tokens_of_constructs(std::string_view source, std::span<CheckResult> results) {
  for (CheckResult& result : results) {
    if (std::strcmp(result.found, kBlankText) != 0) continue;
    const SourcePosition& at = result.position;
    result.found[0] = '\0';
    if (at.offset < 0 || at.end_offset <= at.offset ||
        static_cast<std::size_t>(at.end_offset) > source.size())
      continue;
    const std::string_view token = source.substr(
        static_cast<std::size_t>(at.offset), static_cast<std::size_t>(at.end_offset - at.offset));
    if (token.size() >= sizeof result.found || token.find('\0') != std::string_view::npos) continue;
    token.copy(result.found, token.size());
    result.found[token.size()] = '\0';
  }
}

bool any_placed(std::span<const CheckResult> results) {
  for (const CheckResult& result : results) {
    if (result.position.line > 0) return true;
  }
  return false;
}

// The warnings' byte offsets: they are in file order, so one cursor finds
// them all.
void locate_warnings(Run& run, std::string_view source) {
  SourceCursor cursor;
  cursor.carriage_return_ends_line = run.dialect->carriage_return_ends_line;
  EarlyRecord& early = run.early;
  for (std::size_t i = 0; i < early.warning_count; ++i) {
    SourcePosition& where = early.warnings[i].position;
    if (where.line <= 0) continue;
    advance_to(cursor, source, where.line, where.column);
    skip_carriage_returns(cursor, source);
    where.offset = static_cast<int64_t>(cursor.offset);
    SourceCursor end = cursor;
    advance_to(end, source, where.line, where.end_column);
    where.end_offset = static_cast<int64_t>(end.offset);
  }
}

// The early checks' last step, on the bytes checked; a check that stopped
// at an error, a limit or an unreadable file has read only a part.
void finish_warnings(Run& run, const CheckResult& result, std::string_view source) {
  if (!run.early.enabled) return;
  const bool whole = result.outcome == Outcome::complete;
  finish_early_checks(run, whole, source, result.position);
  locate_warnings(run, source);
}

}  // namespace

CheckResult check_file_on(Run& run, const char* path) {
  reset_run(run);
  run.source_name = path;
  const int status = check_source(run);
  close_source(run);
  CheckResult result = result_of(run, status);
  if (result.position.line > 0 || run.early.enabled) {
    const MappedFile file(path);
    const std::string_view bytes = file.mapped() ? file.bytes() : std::string_view{};
    if (result.position.line > 0 && file.mapped()) locate_bytes(run, bytes, result);
    finish_warnings(run, result, bytes);
    tokens_of_constructs(bytes, std::span<CheckResult>(&result, 1));
  } else {
    tokens_of_constructs({}, std::span<CheckResult>(&result, 1));
  }
  return result;
}

// Room for the default number of findings, made once.
constexpr std::size_t kFindingRoom = 100;

Checker::Checker() : run_(std::make_unique<Run>()) {
  findings_.reserve(kFindingRoom);
}

Checker::Checker(Console& console, Speaker& speaker, Display display)
    : run_(std::make_unique<Run>(console, speaker)) {
  findings_.reserve(kFindingRoom);
  set_display(display);
}

void Checker::set_display(Display display) {
  run_->audible_alarm = display.alarm ? 1 : 0;
  run_->show_progress = display.progress ? 1 : 0;
}

void Checker::show_message(int number, const char* text) {
  if (text != nullptr) {
    report_with_text(*run_, number, text);
  } else {
    report_message(*run_, number);
  }
}

Checker::~Checker() = default;

const DialectTables* tables_of(Dialect dialect) {
  constexpr const DialectTables* kTables[] = {&classic_dialect, &modern_dialect};
  const auto index = static_cast<std::size_t>(dialect);
  return index < std::size(kTables) ? kTables[index] : &classic_dialect;
}

void set_early_checks(Run& run, const CheckOptions& options) {
  run.early.enabled = options.warnings;
  run.taken_name.enabled = options.warnings;
  run.early.disabled = options.disabled_warnings;
}

std::span<const CheckWarning> Checker::warnings() const {
  const EarlyRecord& early = run_->early;
  return {early.warnings, early.enabled ? early.warning_count : 0};
}

namespace {

// Where a check with recovery keeps its findings: the list's room is made
// before the check; a finding past it is counted as cut.
struct FindingList {
  std::vector<CheckResult>& results;
  bool cut = false;
};

void take_into_list(void* context, const Run& run, int status) {
  FindingList& list = *static_cast<FindingList*>(context);
  if (list.results.size() == list.results.capacity()) {
    list.cut = true;
    return;
  }
  list.results.push_back(result_of(run, status));
}

// The early checks after a check with recovery: it read the whole file
// when it ran to the end with every finding kept.  The warnings at a
// finding's place go: the error says it already.
void finish_all_warnings(Run& run, int status, std::size_t limit,
                         const std::vector<CheckResult>& findings, std::string_view source) {
  if (!run.early.enabled) return;
  const bool whole = status == 0 && (limit == 0 || findings.size() < limit);
  finish_early_checks(run, whole, source, {});
  EarlyRecord& early = run.early;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < early.warning_count; ++i) {
    const SourcePosition& at = early.warnings[i].position;
    const bool on_finding =
        std::any_of(findings.begin(), findings.end(), [&](const CheckResult& f) {
          return f.position.line == at.line && f.position.column == at.column;
        });
    if (!on_finding) early.warnings[kept++] = early.warnings[i];
  }
  early.warning_count = kept;
  locate_warnings(run, source);
}

// The early checks of a program that checked clean, read in memory or from
// its file.
void finish_clean_warnings(Run& run, int status, std::size_t limit,
                           const std::vector<CheckResult>& findings, std::string_view bytes,
                           const char* path) {
  if (!run.early.enabled) return;
  if (path == nullptr) {
    finish_all_warnings(run, status, limit, findings, bytes);
    return;
  }
  const MappedFile file(path);
  finish_all_warnings(run, status, limit, findings,
                      file.mapped() ? file.bytes() : std::string_view{});
}

// One check with recovery of the file at `path`, or of `bytes` when `path`
// is null; the status of its last stop.
int check_once_with_recovery(Run& run, std::string_view bytes, const char* path,
                             const CheckOptions& options, FindingList& list) {
  reset_run(run);
  run.dialect = tables_of(options.dialect);
  run.source_name = path;
  if (path == nullptr) {
    SourceReader& reader = run.reader;
    reader.from_memory = true;
    reader.memory = reinterpret_cast<const unsigned char*>(bytes.data());
    reader.memory_size = bytes.size();
  }
  Recovery& recovery = run.recovery;
  recovery.enabled = true;
  recovery.max_findings = options.max_findings > 0 ? options.max_findings : 0;
  recovery.sink = {&list, take_into_list};
  const int status = check_source(run);
  recovery.enabled = false;
  close_source(run);
  if (path == nullptr) reset_source(run.reader);  // the bytes are the caller's
  return status;
}

}  // namespace

CheckResult check_all_on(Run& run, std::string_view bytes, const char* path,
                         const CheckOptions& options, std::vector<CheckResult>& findings) {
  set_early_checks(run, options);
  const auto limit = static_cast<std::size_t>(options.max_findings > 0 ? options.max_findings : 0);
  if (limit > findings.capacity()) findings.reserve(limit);
  if (findings.capacity() == 0) findings.reserve(1);
  int status = 0;
  // A check that found more than there was room for, with more allowed, is
  // made again with twice the room, so that no check allocates while it runs.
  for (;;) {
    findings.clear();
    FindingList list{findings};
    status = check_once_with_recovery(run, bytes, path, options, list);
    const bool more_allowed = limit == 0 || limit > findings.capacity();
    if (!list.cut || !more_allowed) break;
    findings.reserve(findings.capacity() * 2);
  }
  if (findings.empty()) {
    const CheckResult result = result_of(run, status);
    if (result.outcome == Outcome::complete) {
      finish_clean_warnings(run, status, limit, findings, bytes, path);
      return result;
    }
    findings.push_back(result);  // a stop with no report: a malformed program row
  }
  if (path == nullptr) {
    locate_bytes(run, bytes, std::span<CheckResult>(findings));
    finish_all_warnings(run, status, limit, findings, bytes);
  } else if (any_placed(findings) || run.early.enabled) {
    const MappedFile file(path);
    const std::string_view mapped = file.mapped() ? file.bytes() : std::string_view{};
    if (file.mapped()) locate_bytes(run, mapped, std::span<CheckResult>(findings));
    finish_all_warnings(run, status, limit, findings, mapped);
    tokens_of_constructs(mapped, std::span<CheckResult>(findings));
  }
  tokens_of_constructs(bytes, std::span<CheckResult>(findings));
  return findings.front();
}

namespace {

// A check without recovery keeps its one finding in the list too.
void keep_only(std::vector<CheckResult>& findings, const CheckResult& result) {
  findings.clear();
  if (result.outcome != Outcome::complete) findings.push_back(result);
}

}  // namespace

CheckResult Checker::check_file(const char* path, const CheckOptions& options) {
  if (options.all_findings) return check_all_on(*run_, {}, path, options, findings_);
  run_->dialect = tables_of(options.dialect);
  set_early_checks(*run_, options);
  const CheckResult result = check_file_on(*run_, path);
  keep_only(findings_, result);
  return result;
}

CheckResult Checker::check_memory(std::string_view, std::string_view bytes,
                                  const CheckOptions& options) {
  if (options.all_findings) return check_all_on(*run_, bytes, nullptr, options, findings_);
  Run& run = *run_;
  reset_run(run);
  run.dialect = tables_of(options.dialect);
  set_early_checks(run, options);
  run.source_name = nullptr;
  SourceReader& reader = run.reader;
  reader.from_memory = true;
  reader.memory = reinterpret_cast<const unsigned char*>(bytes.data());
  reader.memory_size = bytes.size();
  const int status = check_source(run);
  CheckResult result = result_of(run, status);
  locate_bytes(run, bytes, result);
  finish_warnings(run, result, bytes);
  tokens_of_constructs(bytes, std::span<CheckResult>(&result, 1));
  reset_source(reader);  // the bytes are the caller's; hold no pointer to them
  keep_only(findings_, result);
  return result;
}

}  // namespace talpo
