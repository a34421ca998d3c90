// A file's bytes, read once before it is checked: the check reads them, and
// so do the offsets of its places and its suppression comments, so that a
// file changed on disk meanwhile cannot put a finding in the wrong place.
#pragma once

#include <cstddef>
#include <string_view>

namespace talpo {

class FileBytes {
 public:
  // Reads the regular file at `path` whole into pages of its own (not the
  // heap: a check allocates nothing there).  Anything else is left to the
  // source reader, which streams it or reports why it cannot: a null path,
  // a file that does not open, a folder, a pipe or a device.
  explicit FileBytes(const char* path);
  ~FileBytes();
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(const FileBytes&) = delete;

  bool loaded() const { return loaded_; }  // an empty file too
  // A read failed: the bytes are those before the failure.
  bool read_failed() const { return read_failed_; }
  std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  bool read_all(int fd, std::size_t expected);
  bool make_room(std::size_t capacity);

  void* data_ = nullptr;
  std::size_t size_ = 0;      // bytes read
  std::size_t capacity_ = 0;  // bytes mapped
  bool loaded_ = false;
  bool read_failed_ = false;
};

}  // namespace talpo
