// Console output: the small formatter used by every printed text, and the
// buffered standard-output console.
#include "platform/console.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace talpo {

// Turns text and a format with one argument into Console::write calls, and gives StdoutConsole its
// buffering. Formatting walks the format once, sending plain runs and converted values in order.
// StdoutConsole gathers these small writes in buffer_, with used_ counting the bytes waiting, and
// passes them to the descriptor when one does not fit, on flush or on destruction.
void print_text(Console& console, const char* text) {
  console.write(text, std::strlen(text));
}

static void print_decimal(Console& console, long long value) {
  char digits[24];
  int length = 0;
  // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude has no
  // positive signed form. Digits fill the array from its end, so 305 is stored as 5, 0, 3 and
  // reads forwards.
  unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                           : static_cast<unsigned long long>(value);
  do {
    digits[sizeof digits - 1 - length++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[sizeof digits - 1 - length++] = '-';
  console.write(digits + sizeof digits - length, static_cast<std::size_t>(length));
}

static void print_hex(Console& console, long long value) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  char digits[16];
  int length = 0;
  unsigned long long magnitude = static_cast<unsigned long long>(value);
  // The body runs once even for zero, which prints "0"; -1 fills all 16 places with F.
  do {
    digits[sizeof digits - 1 - length++] = kHexDigits[magnitude % 16];
    magnitude /= 16;
  } while (magnitude != 0 && length < static_cast<int>(sizeof digits));
  console.write(digits + sizeof digits - length, static_cast<std::size_t>(length));
}

void print_formatted(Console& console, const char* format, FormatArg arg) {
  const char* plain = format;
  for (const char* at = format; *at != '\0'; ++at) {
    // A lone % at the end stays in the plain run and is printed as it stands.
    if (*at != '%' || at[1] == '\0') continue;
    console.write(plain, static_cast<std::size_t>(at - plain));
    switch (*++at) {
      case 'd':
        print_decimal(console, arg.number);
        break;
      case 'X':
        print_hex(console, arg.number);
        break;
      case 'c': {
        char c = static_cast<char>(arg.number);
        console.write(&c, 1);
        break;
      }
      case 's':
        print_text(console, arg.text ? arg.text : "");
        break;
      default:
        // %% comes here and prints one percent sign; an unknown letter prints itself without the
        // %.
        console.write(at, 1);
        break;
    }
    plain = at + 1;
  }
  print_text(console, plain);
}

StdoutConsole::~StdoutConsole() {
  flush();
}

namespace {

// Most writes are a few bytes (a line number shown for every line): two
// copies of a fixed size, which may overlap, instead of a call.
void copy_bytes(char* into, const char* from, std::size_t length) {
  // For 11 bytes the copies cover 0 to 7 and 3 to 10.
  if (length >= 8 && length <= 16) {
    std::memcpy(into, from, 8);
    std::memcpy(into + length - 8, from + length - 8, 8);
  } else if (length >= 4 && length < 8) {
    std::memcpy(into, from, 4);
    std::memcpy(into + length - 4, from + length - 4, 4);
  } else {
    std::memcpy(into, from, length);
  }
}

}  // namespace

void StdoutConsole::write(const char* bytes, std::size_t length) {
  if (length > sizeof buffer_ - used_) [[unlikely]] {
    write_past_buffer(bytes, length);
    return;
  }
  copy_bytes(buffer_ + used_, bytes, length);
  used_ += length;
}

void StdoutConsole::write_past_buffer(const char* bytes, std::size_t length) {
  // Earlier bytes must go out first, or a long text written directly would overtake them.
  flush();
  if (length > sizeof buffer_) {
    ssize_t ignored = ::write(fd_, bytes, length);
    (void)ignored;
    return;
  }
  std::memcpy(buffer_, bytes, length);
  used_ = length;
}

void StdoutConsole::flush() {
  std::size_t done = 0;
  while (done < used_) {
    ssize_t written = ::write(fd_, buffer_ + done, used_ - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;  // output errors are ignored
    done += static_cast<std::size_t>(written);
  }
  // Emptied even after a failed write, dropping the rest: write_past_buffer relies on having the
  // whole buffer free.
  used_ = 0;
}

}  // namespace talpo
