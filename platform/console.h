// The console every byte of output goes through: standard output in the
// program, a string in tests.  Output errors are ignored.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace talpo {

class Console {
 public:
  virtual ~Console() = default;
  virtual void write(const char* bytes, std::size_t length) = 0;
  virtual void flush() {}
};

// The one argument a formatted text can carry.
struct FormatArg {
  long long number = 0;  // 64 bits: a line number may pass 2^31
  const char* text = nullptr;
};

// Prints `format` with %d, %X (upper-case hex of the unsigned byte or word
// value), %c and %s taking `arg`; %% prints a percent sign.
void print_formatted(Console& console, const char* format, FormatArg arg = {});
void print_text(Console& console, const char* text);

// Standard output (or another open descriptor) through a buffer of its own;
// flushed on request and when destroyed.
class StdoutConsole final : public Console {
 public:
  explicit StdoutConsole(int fd = 1) : fd_(fd) {}
  StdoutConsole(const StdoutConsole&) = delete;
  StdoutConsole& operator=(const StdoutConsole&) = delete;
  ~StdoutConsole() override;
  void write(const char* bytes, std::size_t length) override;
  void flush() override;

 private:
  // Out of line, so that the common write saves no registers.
  [[gnu::noinline]] void write_past_buffer(const char* bytes, std::size_t length);

  int fd_;
  char buffer_[8192];
  std::size_t used_ = 0;
};

// Collects the output in a string; for tests and in-process checks.
class BufferConsole final : public Console {
 public:
  void write(const char* bytes, std::size_t length) override { text.append(bytes, length); }
  std::string text;
};

// Collects text into a fixed buffer, NUL-terminated, cutting what does
// not fit: for reports made during a check, which allocates nothing.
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

// Swallows everything.
class NullConsole final : public Console {
 public:
  void write(const char*, std::size_t) override {}
};

}  // namespace talpo
