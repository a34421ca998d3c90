// The console beeper backend: KIOCSOUND on the first console that accepts it.
#include "platform/speaker.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace talpo {

namespace {
// Drives the beeper through one console descriptor, which the constructor finds and the destructor
// silences and closes; while fd_ is negative, tones and waits do nothing.
constexpr long kTimerClock = 1193180;  // the beeper's input clock in Hz
}

ConsoleBeeper::ConsoleBeeper() {
  for (const char* device : {"/dev/tty0", "/dev/console"}) {
    int fd = ::open(device, O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    // Opening is not enough: turning the sound off tests whether this console accepts the request.
    if (::ioctl(fd, KIOCSOUND, 0) == 0) {
      fd_ = fd;
      return;
    }
    ::close(fd);
  }
}

ConsoleBeeper::~ConsoleBeeper() {
  if (fd_ >= 0) {
    ::ioctl(fd_, KIOCSOUND, 0);
    ::close(fd_);
  }
}

void ConsoleBeeper::tone_on(int hertz) {
  // The request takes a clock divisor, so 440 Hz passes 2711.
  if (fd_ >= 0 && hertz > 0) ::ioctl(fd_, KIOCSOUND, kTimerClock / hertz);
}

void ConsoleBeeper::tone_off() {
  if (fd_ >= 0) ::ioctl(fd_, KIOCSOUND, 0);
}

void ConsoleBeeper::wait_ms(int milliseconds) {
  if (fd_ < 0 || milliseconds <= 0) return;
  timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
  // An interrupted sleep leaves the remaining time in pause, so the retry waits only that.
  while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

}  // namespace talpo
