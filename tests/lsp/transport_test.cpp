// The message reader on well-formed and damaged frames.
#include "lsp/transport.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace talpo::lsp {
namespace {

// Reads `input` to its end; "M:<body>" per message, "B" per skipped frame.
std::string read_all(const std::string& input, std::size_t max_body = MessageReader::kMaxBody) {
  std::istringstream in(input);
  MessageReader reader(in, max_body);
  std::string out;
  std::string body;
  // Caps the calls at 100, so a reader that never reports its end fails the comparison with "no
  // end" instead of hanging the test.
  for (int guard = 0; guard < 100; ++guard) {
    switch (reader.read(body)) {
      case MessageReader::Status::message:
        out += "M:" + body + " ";
        break;
      case MessageReader::Status::bad_frame:
        out += "B ";
        break;
      case MessageReader::Status::end:
        // The E follows the last entry's space, so two messages read as "M:a M:b E". Input cut off
        // inside a frame adds neither M nor B and gives just "E".
        return out + "E";
    }
  }
  return out + "no end";
}

TEST(MessageReader, Frames) {
  struct Case {
    const char* name;
    // A std::string, because the NUL case needs an explicit length: 21 bytes of header and blank
    // line plus 4 of body make 25. A plain literal would stop at the NUL.
    std::string input;
    std::string expected;
  };
  const Case cases[] = {
      {"one message", "Content-Length: 2\r\n\r\n{}", "M:{} E"},
      {"two in a row", "Content-Length: 1\r\n\r\naContent-Length: 1\r\n\r\nb", "M:a M:b E"},
      {"other headers and any case",
       "content-length:3\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\nabc",
       "M:abc E"},
      {"bare line feeds", "Content-Length: 1\n\nx", "M:x E"},
      {"empty body", "Content-Length: 0\r\n\r\n", "M: E"},
      {"blank lines between frames", "\r\n\r\nContent-Length: 1\r\n\r\nx", "M:x E"},
      {"body with NUL and CRLF", std::string("Content-Length: 4\r\n\r\n\0\r\n!", 25),
       std::string("M:\0\r\n! E", 8)},
      {"no Content-Length", "Content-Type: x\r\n\r\nContent-Length: 1\r\n\r\nx", "B M:x E"},
      {"not a number", "Content-Length: 1x\r\n\r\nContent-Length: 1\r\n\r\nx", "B M:x E"},
      {"negative", "Content-Length: -1\r\n\r\nContent-Length: 1\r\n\r\nx", "B M:x E"},
      {"empty value", "Content-Length:\r\n\r\nContent-Length: 1\r\n\r\nx", "B M:x E"},
      {"header without colon", "garbage\r\nContent-Length: 2\r\n\r\nabContent-Length: 1\r\n\r\nx",
       "B M:x E"},
      {"twice", "Content-Length: 1\r\nContent-Length: 1\r\n\r\nyContent-Length: 1\r\n\r\nx",
       "B M:x E"},
      {"too large: its body is skipped", "Content-Length: 5\r\n\r\n12345Content-Length: 1\r\n\r\nx",
       "B M:x E"},
      {"a header line too long", std::string(10000, 'h') + "\r\n\r\nContent-Length: 1\r\n\r\nx",
       "B M:x E"},
      {"a length beyond any limit", "Content-Length: 99999999999999999999999\r\n\r\n", "B E"},
      {"truncated body", "Content-Length: 3\r\n\r\nab", "E"},
      {"truncated headers", "Content-Length: 10\r\n", "E"},
      {"nothing", "", "E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The limit of 4 is inclusive: the 4-byte body with the NUL is delivered, while a length of 5
    // gives B. The reader must still step over "12345", or the next header would not be found.
    EXPECT_EQ(read_all(c.input, 4), c.expected) << "input: " << c.input;
  }
}

TEST(MessageReader, LargeBody) {
  const std::string body(5 << 20, 'x');
  std::istringstream in("Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
  // No limit is passed, so this holds only while the reader's own default admits 5 << 20, that is
  // 5242880, bytes.
  MessageReader reader(in);
  std::string read;
  // Asserts, since comparing the body means nothing unless a message was read.
  ASSERT_EQ(reader.read(read), MessageReader::Status::message);
  EXPECT_EQ(read, body);
}

TEST(MessageWriter, Frames) {
  std::ostringstream out;
  MessageWriter writer(out);
  writer.write("{\"a\":1}");
  // The length counts the bytes written, not the escapes in the literal: {"a":1} is 7. Nothing
  // follows the body, not even a line break.
  EXPECT_EQ(out.str(), "Content-Length: 7\r\n\r\n{\"a\":1}");
}

}  // namespace
}  // namespace talpo::lsp
