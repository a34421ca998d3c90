// The file read with read(2) into anonymous pages, grown by a new mapping
// when the file grows while it is read.
#include "platform/file_bytes.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace talpo {

namespace {

constexpr std::size_t kLeastRoom = 4096;

}  // namespace

FileBytes::FileBytes(const char* path) {
  if (path == nullptr) return;
  int fd;
  do {
    fd = ::open(path, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    loaded_ = read_all(fd, static_cast<std::size_t>(info.st_size));
  }
  ::close(fd);
}

FileBytes::~FileBytes() {
  if (data_ != nullptr) ::munmap(data_, capacity_);
}

// Room for `capacity` bytes, the bytes read kept.
bool FileBytes::make_room(std::size_t capacity) {
  void* room =
      ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return false;
  if (data_ != nullptr) {
    std::memcpy(room, data_, size_);
    ::munmap(data_, capacity_);
  }
  data_ = room;
  capacity_ = capacity;
  return true;
}

// Reads to the end of the file; one byte of room more than the size
// expected shows the end without a second mapping.
bool FileBytes::read_all(int fd, std::size_t expected) {
  if (!make_room(expected < kLeastRoom ? kLeastRoom : expected + 1)) return false;
  for (;;) {
    if (size_ == capacity_ && !make_room(capacity_ * 2)) return false;
    const ssize_t got = ::read(fd, static_cast<char*>(data_) + size_, capacity_ - size_);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) return true;
    if (got < 0) {
      read_failed_ = true;
      return true;
    }
    size_ += static_cast<std::size_t>(got);
  }
}

}  // namespace talpo
