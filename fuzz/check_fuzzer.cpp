// Fuzz target: one whole check, in process, on the fuzzer's bytes.  Built
// three times: as is, with "/*x*/\n" put in front so that the input gets
// past the first-line check, and in the modern dialect (TALPO_FUZZ_DIALECT).
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "engine/run.h"

namespace {

#ifdef TALPO_FUZZ_PREFIX
constexpr char kPrefix[] = TALPO_FUZZ_PREFIX;
#else
constexpr char kPrefix[] = "";
#endif

// The input lives in an in-memory file, opened by name like any source.
struct MemoryFile {
  MemoryFile() : fd(memfd_create("talpo-fuzz", 0)), name("/proc/self/fd/" + std::to_string(fd)) {}
  int fd;
  std::string name;
};

void write_all(int fd, const void* bytes, std::size_t length, off_t offset) {
  const char* at = static_cast<const char*>(bytes);
  while (length > 0) {
    ssize_t written = pwrite(fd, at, length, offset);
    if (written <= 0) return;
    at += written;
    offset += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static MemoryFile file;
  if (file.fd < 0) return 0;
  if (ftruncate(file.fd, 0) != 0) return 0;
  write_all(file.fd, kPrefix, sizeof kPrefix - 1, 0);
  write_all(file.fd, data, size, static_cast<off_t>(sizeof kPrefix - 1));

  talpo::NullConsole console;
  talpo::SilentSpeaker speaker;
  auto run = std::make_unique<talpo::Run>(console, speaker);
  run->source_name = file.name.c_str();
#ifdef TALPO_FUZZ_DIALECT
  run->dialect = &talpo::TALPO_FUZZ_DIALECT;
#endif
  int status = talpo::run_check(*run);
  if (status != 0 && status != 1) __builtin_trap();
  return 0;
}
