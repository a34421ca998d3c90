// Whole-file checking throughput on a generated valid program, with the
// progress display going to a file.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "driver/driver.h"
#include "driver/run.h"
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

void BM_CheckGeneratedProgram(benchmark::State& state) {
  GeneratedFile source(static_cast<std::size_t>(state.range(0)));
  std::size_t lines = 0;
  for (char c : source.text) lines += c == '\n';
  int progress_fd = open("/tmp/talpo-bench-progress.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  talpo::SilentSpeaker speaker;
  int status = 0;
  for (auto _ : state) {
    talpo::StdoutConsole console(progress_fd);
    auto run = std::make_unique<talpo::Run>(console, speaker);
    run->source_name = source.path.c_str();
    run->audible_alarm = 0;
    status |= talpo::run_check(*run);
  }
  close(progress_fd);
  if (status != 0) state.SkipWithError("the generated program did not check cleanly");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * source.text.size()));
  state.counters["lines/s"] = benchmark::Counter(static_cast<double>(lines * state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CheckGeneratedProgram)->Arg(8 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
