// read(2) on a descriptor, retried when interrupted, waited on when the
// descriptor does not block (a descriptor inherited in that mode would
// otherwise look like an early end).
#include "cli/input.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace talpo::cli {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// One read of up to `size` bytes: the count read (0 at the end), or -1 with
// errno set.
ssize_t read_some(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd, buffer, size);
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
      pollfd wait{fd, POLLIN, 0};
      if (::poll(&wait, 1, -1) >= 0 || errno == EINTR) continue;
    }
    return -1;
  }
}

}  // namespace

bool claim_closed_stdin() {
  if (::fcntl(STDIN_FILENO, F_GETFD) != -1 || errno != EBADF) return false;
  // The lowest free descriptor: 0.
  const int fd = ::open("/dev/null", O_RDONLY);
  if (fd > STDIN_FILENO) ::close(fd);
  return true;
}

int read_all(int fd, std::string& bytes) {
  for (;;) {
    const std::size_t size = bytes.size();
    bytes.resize(size + kChunk);
    const ssize_t got = read_some(fd, bytes.data() + size, kChunk);
    const int error = got < 0 ? errno : 0;
    bytes.resize(size + (got > 0 ? static_cast<std::size_t>(got) : 0));
    if (got <= 0) return error;
  }
}

int read_lines(int fd, const std::function<void(std::string&&)>& line) {
  std::string pending;
  std::string chunk(kChunk, '\0');
  for (;;) {
    const ssize_t got = read_some(fd, chunk.data(), chunk.size());
    if (got < 0) return errno;
    if (got == 0) break;
    std::size_t start = 0;
    for (std::size_t end; (end = chunk.find('\n', start)) < static_cast<std::size_t>(got);
         start = end + 1) {
      pending.append(chunk, start, end - start);
      if (!pending.empty() && pending.back() == '\r') pending.pop_back();
      line(std::move(pending));
      pending.clear();
    }
    pending.append(chunk, start, static_cast<std::size_t>(got) - start);
  }
  if (!pending.empty()) {
    if (pending.back() == '\r') pending.pop_back();
    line(std::move(pending));
  }
  return 0;
}

}  // namespace talpo::cli
