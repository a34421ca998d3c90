// Fuzz target: the compiled engine against the reference on the same bytes, in
// process and in every dialect; any difference in output, tones or exit
// status, or in any field of the library's result, or in any of the
// findings of a check that goes on after each error, aborts.  Built twice,
// like check_fuzzer: as is, and behind a valid first line.
#include <talpo/check.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "check/check_run.h"
#include "check/run.h"
#include "fuzz/memory_file.h"

namespace {

struct Outcome {
  std::string out;
  std::vector<std::string> tones;
  int status;
};

// The reference runs move their texts to the arena's other half every few
// lexemes, so that a text lost in a move shows as a difference.
constexpr std::size_t kSmallArena = 512;

constexpr const talpo::DialectTables* kDialects[] = {&talpo::classic_dialect,
                                                     &talpo::modern_dialect};

Outcome check_with(talpo::Engine engine, const talpo::DialectTables& dialect,
                   const std::string& name) {
  talpo::BufferConsole console;
  talpo::RecordingSpeaker speaker;
  auto run = std::make_unique<talpo::Run>(console, speaker);
  run->source_name = name.c_str();
  run->engine = engine;
  run->dialect = &dialect;
  if (engine == talpo::Engine::reference) run->text_arena.set_fill_limit(kSmallArena);
  const int status = talpo::check_source(*run);
  return {console.text, speaker.log, status};
}

bool same_place(const talpo::SourcePosition& a, const talpo::SourcePosition& b) {
  return a.line == b.line && a.column == b.column && a.end_column == b.end_column;
}

bool same_result(const talpo::CheckResult& a, const talpo::CheckResult& b) {
  return a.outcome == b.outcome && a.message_number == b.message_number &&
         std::strcmp(a.message, b.message) == 0 && same_place(a.position, b.position) &&
         std::strcmp(a.found, b.found) == 0 && same_place(a.opening, b.opening);
}

// Quiet runs kept from input to input, as a Checker keeps its run.
talpo::Run& quiet_run(talpo::Engine engine, const talpo::DialectTables& dialect) {
  static talpo::Run* runs[2] = {new talpo::Run(), new talpo::Run()};
  talpo::Run& run = *runs[engine == talpo::Engine::compiled ? 1 : 0];
  run.engine = engine;
  run.dialect = &dialect;
  if (engine == talpo::Engine::reference) run.text_arena.set_fill_limit(kSmallArena);
  return run;
}

// Both engines in one dialect: the classic command's whole output, then
// the library's result.
bool engines_agree(const talpo::DialectTables& dialect, const std::string& name) {
  const Outcome reference = check_with(talpo::Engine::reference, dialect, name);
  const Outcome compiled = check_with(talpo::Engine::compiled, dialect, name);
  if (compiled.status != reference.status || compiled.tones != reference.tones ||
      compiled.out != reference.out) {
    return false;
  }
  const char* path = name.c_str();
  if (!same_result(talpo::check_file_on(quiet_run(talpo::Engine::compiled, dialect), path),
                   talpo::check_file_on(quiet_run(talpo::Engine::reference, dialect), path))) {
    return false;
  }
  // Every finding, in both engines.
  static std::vector<talpo::CheckResult> by_compiled;
  static std::vector<talpo::CheckResult> by_reference;
  const talpo::CheckOptions every{.dialect = &dialect == &talpo::modern_dialect
                                                 ? talpo::Dialect::modern
                                                 : talpo::Dialect::classic,
                                  .all_findings = true,
                                  .max_findings = 0};
  (void)talpo::check_all_on(quiet_run(talpo::Engine::compiled, dialect), {}, path, every,
                            by_compiled);
  (void)talpo::check_all_on(quiet_run(talpo::Engine::reference, dialect), {}, path, every,
                            by_reference);
  if (by_compiled.size() != by_reference.size()) return false;
  for (std::size_t i = 0; i < by_compiled.size(); ++i) {
    if (!same_result(by_compiled[i], by_reference[i])) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static talpo::fuzzing::MemoryFile file;
  if (!file.hold(data, size)) return 0;

  for (const talpo::DialectTables* dialect : kDialects) {
    if (!engines_agree(*dialect, file.name())) std::abort();
  }
  return 0;
}
