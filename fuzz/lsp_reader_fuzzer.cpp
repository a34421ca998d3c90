// libFuzzer target: arbitrary bytes as the language server's input stream,
// read frame by frame and handed to an initialized server whose output is
// discarded.  Any crash, sanitizer report or hang is a finding.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "lsp/server.h"
#include "lsp/transport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::ostringstream out;
  talpo::lsp::MessageReader reader(in, std::size_t{1} << 20);
  talpo::lsp::MessageWriter writer(out);
  talpo::lsp::Server server(writer, {"0", "file:///messages.md"});
  server.handle(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"capabilities":{}}})");
  std::string body;
  for (;;) {
    const auto status = reader.read(body);
    if (status == talpo::lsp::MessageReader::Status::end) break;
    if (status == talpo::lsp::MessageReader::Status::message && !server.handle(body)) break;
  }
  return 0;
}
