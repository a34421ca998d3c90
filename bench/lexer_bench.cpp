// Lexing throughput: get_lexeme over a generated multi-megabyte REXX source.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "check/run.h"
#include "lexer/lexeme_scanner.h"

namespace talpo {
namespace {

// Ordinary clauses, comments and strings, as a program of some size has.
std::string generate_source(std::size_t at_least) {
  // The table is appended as a whole, so the two-line comment and every string are closed again
  // before the next repetition begins.
  static const char* const kLines[] = {
      "/* Compute the totals of the report; a comment of ordinary length. */\n",
      "parse arg input_file output_file . , options\n",
      "total.0 = 0; count = count + 1\n",
      "do i = 1 to words(line_text) by 1\n",
      "  word_value = translate(word(line_text, i), 'abcdefghijklmnopqrstuvwxyz', "
      "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\")\n",
      "  if word_value \\= '' & length(word_value) >= 3 then total.i = total.i + 1.5e3 * rate\n",
      "  else call log_line 'Skipped word' i 'of' words(line_text) || '.'\n",
      "end\n",
      "say 'Processed' count 'lines; total' format(total.0, 10, 2) /* inline note */\n",
      "    /* An indented comment\n       that runs over two lines */\n",
      "select; when x == 'It''s' then nop; otherwise result = (a + b) // 7 ** 2; end\n",
      "\n",
  };
  std::string source = "/* Generated source for the lexing benchmark */\n";
  // The size is tested only between repetitions, so the result reaches at_least and may pass it by
  // less than one whole table.
  while (source.size() < at_least) {
    for (const char* line : kLines) source += line;
  }
  return source;
}

// Owns a temporary file from construction to destruction; copying is deleted because two owners
// would remove the same path.
class SourceFile {
 public:
  explicit SourceFile(const std::string& contents) {
    char pattern[] = "/tmp/talpo-bench-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd < 0) throw std::runtime_error("mkstemp failed");
    // Copied only now, since mkstemp puts the real name in place of the X characters.
    path_ = pattern;
    std::size_t done = 0;
    // One write may take only part of the data, so each pass resumes at the first byte not yet
    // written.
    while (done < contents.size()) {
      ssize_t wrote = ::write(fd, contents.data() + done, contents.size() - done);
      if (wrote <= 0) throw std::runtime_error("write failed");
      done += static_cast<std::size_t>(wrote);
    }
    ::close(fd);
    size_ = contents.size();
  }
  ~SourceFile() { std::remove(path_.c_str()); }
  SourceFile(const SourceFile&) = delete;
  SourceFile& operator=(const SourceFile&) = delete;
  const std::string& path() const { return path_; }
  std::size_t size() const { return size_; }

 private:
  std::string path_;
  std::size_t size_ = 0;
};

void BM_LexWholeFile(benchmark::State& state) {
  // Static, so the 8,388,608 bytes or slightly more are generated and written once, outside the
  // timed loop, even when the library calls this function again.
  static const SourceFile file(generate_source(8u << 20));
  NullConsole console;
  SilentSpeaker speaker;
  std::size_t lexemes = 0;
  for (auto _ : state) {
    // A new Run for each iteration starts the file from its beginning; its construction is part of
    // the measured time.
    auto run = std::make_unique<Run>(console, speaker);
    run->source_name = file.path().c_str();
    // Mode 0 opens the source; the calls with 1 below each read a lexeme.
    if (get_lexeme(*run, 0) != 0) {
      state.SkipWithError("open failed");
      break;
    }
    for (;;) {
      run->scan.Gsynk() = 0;
      if (get_lexeme(*run, 1) != 0) {
        state.SkipWithError("lexical error in the generated source");
        // A break here would leave only the inner loop.
        return;
      }
      // Counted before the end test, so TK_EOF is included.
      ++lexemes;
      if (run->scan.scan_stack.codes[1] == TK_EOF) break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
  // The count runs over all iterations, and kIsRate divides it by the elapsed time.
  state.counters["lexemes"] =
      benchmark::Counter(static_cast<double>(lexemes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LexWholeFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talpo
