// Fuzz target: a check that goes on after each error, on any bytes, in both
// dialects.  It aborts when the first finding is not the one a check that
// stops at its first error gives, when the findings are more than the
// limit allows or not in file order, or when more findings are given than
// the source has bytes (each recovery reads on).  The fuzzer's time limit
// catches a check that does not end.  Built twice, like check_fuzzer: as
// is, and behind a valid first line.
#include <talpo/check.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "fuzz/memory_file.h"

namespace {

bool same_finding(const talpo::CheckResult& a, const talpo::CheckResult& b) {
  return a.outcome == b.outcome && a.rule == b.rule && std::strcmp(a.message, b.message) == 0 &&
         a.position.line == b.position.line && a.position.column == b.position.column &&
         a.position.end_column == b.position.end_column && std::strcmp(a.found, b.found) == 0 &&
         a.opening.line == b.opening.line && a.ran_to_end == b.ran_to_end;
}

// Findings in file order: each at or after the one before.
bool in_file_order(std::span<const talpo::CheckResult> findings) {
  for (std::size_t i = 1; i < findings.size(); ++i) {
    const talpo::SourcePosition& before = findings[i - 1].position;
    const talpo::SourcePosition& after = findings[i].position;
    if (after.line < before.line || (after.line == before.line && after.column < before.column)) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static talpo::fuzzing::MemoryFile file;
  if (!file.hold(data, size)) return 0;
  static talpo::Checker checker;
  const char* path = file.name().c_str();

  for (const talpo::Dialect dialect : {talpo::Dialect::classic, talpo::Dialect::modern}) {
    const talpo::CheckResult single = checker.check_file(path, {.dialect = dialect});
    for (const int limit : {0, 3}) {
      const talpo::CheckOptions every{
          .dialect = dialect, .all_findings = true, .max_findings = limit};
      const talpo::CheckResult first = checker.check_file(path, every);
      const std::span<const talpo::CheckResult> findings = checker.findings();
      if (!same_finding(first, single)) std::abort();
      if (single.outcome == talpo::Outcome::complete) {
        if (!findings.empty()) std::abort();
        continue;
      }
      if (findings.empty() || !same_finding(findings.front(), single)) std::abort();
      if (limit > 0 && findings.size() > static_cast<std::size_t>(limit)) std::abort();
      if (findings.size() > size + 16) std::abort();
      if (!in_file_order(findings)) std::abort();
    }
  }
  return 0;
}
