// JSON-RPC framing: "Content-Length: n" headers, a blank line, n bytes of
// body.  The reader survives any bytes: a frame it cannot use is skipped and
// reported, and it never holds more than the largest body it accepts.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace talpo::lsp {

class MessageReader {
 public:
  enum class Status {
    message,    // `body` holds one message
    bad_frame,  // headers without a usable Content-Length, or a body too large; skipped
    end,        // end of input, possibly inside a frame
  };

  static constexpr std::size_t kMaxBody = std::size_t{1} << 28;  // 256 MiB
  static constexpr std::size_t kMaxHeaderLine = 4096;

  explicit MessageReader(std::istream& in, std::size_t max_body = kMaxBody)
      : in_(in), max_body_(max_body) {}

  Status read(std::string& body);

 private:
  enum class Line { ok, too_long, end };
  Line read_line(std::string& line);

  std::istream& in_;
  std::size_t max_body_;
};

class MessageWriter {
 public:
  explicit MessageWriter(std::ostream& out) : out_(out) {}
  void write(std::string_view body);

 private:
  std::ostream& out_;
};

}  // namespace talpo::lsp
