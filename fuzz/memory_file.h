// The fuzzer's bytes as a source file: an in-memory file, opened by name
// like any source, holding the target's prefix and then the input.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace talpo::fuzzing {

#ifdef TALPO_FUZZ_PREFIX
inline constexpr char kPrefix[] = TALPO_FUZZ_PREFIX;
#else
inline constexpr char kPrefix[] = "";
#endif

class MemoryFile {
 public:
  MemoryFile()
      : fd_(memfd_create("talpo-fuzz", 0)), name_("/proc/self/fd/" + std::to_string(fd_)) {}

  // The prefix and `size` bytes at `data`; false when the file cannot hold them.
  bool hold(const uint8_t* data, std::size_t size) {
    if (fd_ < 0 || ftruncate(fd_, 0) != 0) return false;
    write_all(kPrefix, sizeof kPrefix - 1, 0);
    write_all(data, size, static_cast<off_t>(sizeof kPrefix - 1));
    return true;
  }

  const std::string& name() const { return name_; }

 private:
  void write_all(const void* bytes, std::size_t length, off_t offset) {
    const char* at = static_cast<const char*>(bytes);
    while (length > 0) {
      const ssize_t written = pwrite(fd_, at, length, offset);
      if (written <= 0) return;
      at += written;
      offset += written;
      length -= static_cast<std::size_t>(written);
    }
  }

  int fd_;
  std::string name_;
};

}  // namespace talpo::fuzzing
