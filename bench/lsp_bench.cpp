// The language server's work per keystroke: open and edit a generated
// document of 100 KB and of 4 MB, as features (store, check, labels) and
// through the protocol (JSON in, framed diagnostics out).
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "lsp/diagnostics.h"
#include "lsp/documents.h"
#include "lsp/labels.h"
#include "lsp/server.h"
#include "lsp/transport.h"
#include "rexx_generator.h"

namespace talpo::lsp {
namespace {

const std::string& program(std::size_t bytes) {
  static std::string small = bench::generate_rexx(100 << 10);
  static std::string large = bench::generate_rexx(4 << 20);
  return bytes <= (100 << 10) ? small : large;
}

// One keystroke in the middle of the document: a blank typed, then taken
// back, so the document stays the same from one iteration to the next.
TextChange keystroke(const Document& document, int iteration) {
  const int64_t line = document.line_count() / 2;
  if (iteration % 2 == 0) return {Range{{line, 0}, {line, 0}}, " "};
  return {Range{{line, 0}, {line, 1}}, ""};
}

// As the server checks a document: every finding, the warnings among them.
constexpr CheckOptions kServerOptions{.warnings = true, .all_findings = true};

void BM_LspOpen(benchmark::State& state) {
  const std::string& text = program(static_cast<std::size_t>(state.range(0)));
  Checker checker;
  DocumentStore store;
  for (auto _ : state) {
    Document& document = store.open("file:///bench.rexx", text);
    const auto diagnostics =
        diagnose_all(checker, kServerOptions, "bench.rexx", document, "file:///messages.md");
    for (const Diagnostic& diagnostic : diagnostics) {
      if (diagnostic.severity == Severity::error) state.SkipWithError(diagnostic.message.c_str());
    }
    benchmark::DoNotOptimize(find_labels(document.text(), Dialect::classic));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LspOpen)->Arg(100 << 10)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

void BM_LspEdit(benchmark::State& state) {
  const std::string& text = program(static_cast<std::size_t>(state.range(0)));
  Checker checker;
  DocumentStore store;
  store.open("file:///bench.rexx", text);
  int iteration = 0;
  for (auto _ : state) {
    Document* document = store.change("file:///bench.rexx",
                                      {keystroke(*store.find("file:///bench.rexx"), iteration++)});
    auto diagnostics =
        diagnose_all(checker, kServerOptions, "bench.rexx", *document, "file:///messages.md");
    benchmark::DoNotOptimize(diagnostics);
  }
}
BENCHMARK(BM_LspEdit)->Arg(100 << 10)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

// The same through the server: didOpen, then didChange, as JSON bodies.
void BM_LspServerOpenAndEdit(benchmark::State& state) {
  const std::string& text = program(static_cast<std::size_t>(state.range(0)));
  std::ostringstream out;
  MessageWriter writer(out);
  Server server(writer, {"0", "file:///messages.md"});
  server.handle(R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}})");
  const std::string open =
      Json{
          {"jsonrpc", "2.0"},
          {"method", "textDocument/didOpen"},
          {"params",
           {{"textDocument",
             {{"uri", "file:///b.rexx"}, {"languageId", "rexx"}, {"version", 1}, {"text", text}}}}}}
          .dump();
  const std::string change = Json{
      {"jsonrpc", "2.0"},
      {"method", "textDocument/didChange"},
      {"params",
       {{"textDocument", {{"uri", "file:///b.rexx"}, {"version", 2}}},
        {"contentChanges",
         {{{"range",
            {{"start", {{"line", 3}, {"character", 0}}}, {"end", {{"line", 3}, {"character", 0}}}}},
           {"text", " "}}}}}}}.dump();
  for (auto _ : state) {
    server.handle(open);
    server.handle(change);
    out.str("");
  }
}
BENCHMARK(BM_LspServerOpenAndEdit)->Arg(100 << 10)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talpo::lsp
