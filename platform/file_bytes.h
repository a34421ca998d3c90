// A file's bytes mapped for reading, for a second look at a file already
// checked.
#pragma once

#include <cstddef>
#include <string_view>

namespace talpo {

class MappedFile {
 public:
  // Maps the regular file at `path`, unless it cannot.
  explicit MappedFile(const char* path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  bool mapped() const { return mapped_; }  // an empty file too
  std::string_view bytes() const { return {static_cast<const char*>(data_), size_}; }

 private:
  void* data_ = nullptr;
  std::size_t size_ = 0;
  bool mapped_ = false;
};

}  // namespace talpo
