// The program entry: messages from standard input to the server until exit
// or end of input.
#include <iostream>

#include "lsp/server.h"
#include "lsp/transport.h"

int main() {
  std::ios::sync_with_stdio(false);
  talpo::lsp::MessageReader reader(std::cin);
  talpo::lsp::MessageWriter writer(std::cout);
  talpo::lsp::Server server(writer, {TALPO_LSP_VERSION, talpo::messages_page_uri()});
  std::string body;
  for (;;) {
    switch (reader.read(body)) {
      case talpo::lsp::MessageReader::Status::message:
        if (!server.handle(body)) return server.exit_status();
        break;
      case talpo::lsp::MessageReader::Status::bad_frame:
        std::cerr << "talpo-lsp: skipped a message without a usable Content-Length\n";
        break;
      case talpo::lsp::MessageReader::Status::end:
        return server.exit_status();
    }
  }
}
