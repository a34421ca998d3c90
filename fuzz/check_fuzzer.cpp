// Fuzz target: one whole check, in process, on the fuzzer's bytes.  Built
// three times: as is, with "/*x*/\n" put in front so that the input gets
// past the first-line check, and in the modern dialect (TALPO_FUZZ_DIALECT).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "check/run.h"
#include "fuzz/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static talpo::fuzzing::MemoryFile file;
  if (!file.hold(data, size)) return 0;

  talpo::NullConsole console;
  talpo::SilentSpeaker speaker;
  auto run = std::make_unique<talpo::Run>(console, speaker);
  run->source_name = file.name().c_str();
#ifdef TALPO_FUZZ_DIALECT
  run->dialect = &talpo::TALPO_FUZZ_DIALECT;
#endif
  int status = talpo::check_source(*run);
  if (status != 0 && status != 1) __builtin_trap();
  return 0;
}
