// The writer for a format.
#include "cli/writer.h"

namespace talpo::cli {

std::unique_ptr<Writer> make_writer(Format format, std::ostream& out) {
  switch (format) {
    case Format::gnu:
      return make_gnu_writer(out);
    case Format::json:
      return make_json_writer(out);
    case Format::sarif:
      return make_sarif_writer(out);
    case Format::github:
      return make_github_writer(out);
  }
  return make_gnu_writer(out);
}

}  // namespace talpo::cli
