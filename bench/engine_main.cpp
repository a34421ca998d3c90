// talpo_engine ENGINE DIALECT FILE: the classic check of FILE with the alarm
// off, run by the named engine ("reference" or "compiled") in the named dialect
// ("classic" or "modern"), its output on standard output.  For counting the
// instructions of each engine (bench/instructions.sh); the talpo program
// always runs the compiled engine.
#include <cstdio>
#include <cstring>
#include <memory>

#include "dialects/dialect.h"
#include "check/run.h"
#include "platform/console.h"
#include "platform/speaker.h"

int main(int argc, char** argv) {
  using namespace talpo;
  if (argc != 4) {
    std::fprintf(stderr, "usage: talpo_engine reference|compiled classic|modern FILE\n");
    return 2;
  }
  StdoutConsole console;
  SilentSpeaker speaker;
  auto run = std::make_unique<Run>(console, speaker);
  run->audible_alarm = 0;
  run->engine = std::strcmp(argv[1], "reference") == 0 ? Engine::reference : Engine::compiled;
  run->dialect = std::strcmp(argv[2], "modern") == 0 ? &modern_dialect : &classic_dialect;
  run->source_name = argv[3];
  return check_source(*run);
}
