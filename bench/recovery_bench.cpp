// A check that goes on after each error, on a generated 1 MB program: as it
// is (valid), and with an error put on every line.  The second should take
// less than twice the time of the first: a recovery skips what is left of
// the clause and puts back a few stack entries, so that the time stays
// linear in the size of the file whatever the errors.
#include <benchmark/benchmark.h>
#include <talpo/check.h>

#include <cstddef>
#include <string>

#include "rexx_generator.h"

namespace {

constexpr std::size_t kBytes = 1 << 20;

// Each line's last clause made to fail: " +" after its code, before a
// comment that ends the line.  Blank lines and lines that are all comment
// stay as they are.
std::string error_on_every_line(const std::string& program) {
  std::string out;
  std::size_t start = 0;
  while (start < program.size()) {
    std::size_t end = program.find('\n', start);
    if (end == std::string::npos) end = program.size();
    std::string line = program.substr(start, end - start);
    const std::size_t comment = line.find("/*");
    const std::size_t code_end = comment == std::string::npos ? line.size() : comment;
    if (line.find_first_not_of(' ') < code_end && start > 0) line.insert(code_end, " +");
    out += line;
    out += '\n';
    start = end + 1;
  }
  return out;
}

void check_every_finding(benchmark::State& state, const std::string& program) {
  talpo::Checker checker;
  const talpo::CheckOptions options{
      .dialect = talpo::Dialect::classic, .all_findings = true, .max_findings = 0};
  std::size_t findings = 0;
  for (auto _ : state) {
    (void)checker.check_memory("bench.rexx", program, options);
    findings = checker.findings().size();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * program.size()));
  state.counters["findings"] = static_cast<double>(findings);
}

void BM_EveryFindingValidProgram(benchmark::State& state) {
  static const std::string program = talpo::bench::generate_rexx(kBytes);
  check_every_finding(state, program);
}
BENCHMARK(BM_EveryFindingValidProgram)->Unit(benchmark::kMillisecond);

void BM_EveryFindingErrorOnEveryLine(benchmark::State& state) {
  static const std::string program = error_on_every_line(talpo::bench::generate_rexx(kBytes));
  check_every_finding(state, program);
}
BENCHMARK(BM_EveryFindingErrorOnEveryLine)->Unit(benchmark::kMillisecond);

// The first finding only, on the valid program: what a check that stops at
// its first error costs, for comparison.
void BM_FirstFindingValidProgram(benchmark::State& state) {
  static const std::string program = talpo::bench::generate_rexx(kBytes);
  talpo::Checker checker;
  for (auto _ : state) {
    (void)checker.check_memory("bench.rexx", program, {.dialect = talpo::Dialect::classic});
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * program.size()));
}
BENCHMARK(BM_FirstFindingValidProgram)->Unit(benchmark::kMillisecond);

}  // namespace
