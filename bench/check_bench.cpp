// Whole-file checking throughput on a generated valid program, with the
// progress display going to a file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "check/run.h"
#include "rexx_generator.h"

namespace {

struct GeneratedFile {
  explicit GeneratedFile(std::size_t bytes) {
    char pattern[] = "/tmp/talpo-bench-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    path = pattern;
    text = talpo::bench::generate_rexx(bytes);
    talpo::bench::write_generated_rexx(path, bytes);
  }
  ~GeneratedFile() { unlink(path.c_str()); }
  std::string path;
  std::string text;
};

// Passes the output on to the progress file and keeps its last bytes: a check
// completed only when they are the end-of-file line, since a check stopped by
// a syntax error also ends with status 0.
class CompletionConsole final : public talpo::Console {
 public:
  explicit CompletionConsole(int fd) : out_(fd) {}
  void write(const char* bytes, std::size_t length) override {
    out_.write(bytes, length);
    tail_.append(bytes, length);
    if (tail_.size() > 64) tail_.erase(0, tail_.size() - 64);
  }
  void flush() override { out_.flush(); }
  bool completed() const {
    static constexpr char kEndOfFile[] = "   End of File\n";
    const std::size_t length = std::strlen(kEndOfFile);
    return tail_.size() >= length && tail_.compare(tail_.size() - length, length, kEndOfFile) == 0;
  }

 private:
  talpo::StdoutConsole out_;
  std::string tail_;
};

void BM_CheckGeneratedProgram(benchmark::State& state) {
  GeneratedFile source(static_cast<std::size_t>(state.range(0)));
  std::size_t lines = 0;
  for (char c : source.text) lines += c == '\n';
  int progress_fd = open("/tmp/talpo-bench-progress.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  talpo::SilentSpeaker speaker;
  bool all_completed = true;
  for (auto _ : state) {
    CompletionConsole console(progress_fd);
    auto run = std::make_unique<talpo::Run>(console, speaker);
    run->source_name = source.path.c_str();
    run->audible_alarm = 0;
    all_completed &= talpo::check_source(*run) == 0 && console.completed();
  }
  close(progress_fd);
  if (!all_completed) state.SkipWithError("a check of the generated program did not complete");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.text.size()));
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines * state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckGeneratedProgram)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
