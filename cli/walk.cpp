// The walk over files and folders, with std::filesystem.
#include "cli/walk.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace talpo::cli {

namespace {

namespace fs = std::filesystem;

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(static_cast<unsigned char>(x)) == lower(static_cast<unsigned char>(y));
         });
}

bool wanted(const fs::path& name, const std::vector<std::string>& extensions) {
  const std::string extension = name.extension().native();
  if (extension.size() < 2) return false;
  const std::string bare = extension.substr(1);
  return std::any_of(extensions.begin(), extensions.end(),
                     [&](const std::string& e) { return equal_ignoring_case(bare, e); });
}

class Walker {
 public:
  Walker(const std::vector<std::string>& extensions, WalkResult& result)
      : extensions_(extensions), result_(result) {}

  void given(const std::string& path, bool named) {
    if (path == "-" && named) {
      result_.targets.push_back({path, true});
      return;
    }
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
      folder(path);
    } else if (!named && !wanted(fs::path(path).filename(), extensions_)) {
      return;
    } else if (error) {
      result_.errors.push_back({path, error.message()});
    } else {
      result_.targets.push_back({path, false});
    }
  }

 private:
  void folder(const fs::path& path) {
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
      entries.push_back(*it);
    }
    if (error) {
      result_.errors.push_back({path.native(), error.message()});
      return;
    }
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) {
                return a.path().filename().native() < b.path().filename().native();
              });
    for (const fs::directory_entry& entry : entries) {
      const fs::path name = entry.path().filename();
      const fs::file_status own = entry.symlink_status(error);
      if (error) continue;  // gone since the folder was read
      if (fs::is_directory(own)) {
        if (name.native().front() != '.') folder(entry.path());
        continue;
      }
      if (!wanted(name, extensions_)) continue;
      // A link is followed to a file, never to a folder.  Only regular
      // files are taken: a pipe named "x.rexx" would wait for ever.
      const fs::file_status target = fs::is_symlink(own) ? fs::status(entry.path(), error) : own;
      if (error) {
        result_.errors.push_back({entry.path().native(), error.message()});
        continue;
      }
      if (!fs::is_regular_file(target)) continue;
      result_.targets.push_back({entry.path().native(), false});
    }
  }

  const std::vector<std::string>& extensions_;
  WalkResult& result_;
};

}  // namespace

WalkResult walk(const std::vector<std::string>& paths, const std::vector<std::string>& listed,
                const std::vector<std::string>& extensions) {
  WalkResult result;
  Walker walker(extensions, result);
  for (const std::string& path : paths) walker.given(path, true);
  for (const std::string& path : listed) walker.given(path, false);
  return result;
}

}  // namespace talpo::cli
