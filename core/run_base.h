// The ground floor of the run object: what every machine's functions may
// use whatever their floor (the console and speaker, the display options,
// the finding, the engine), and the reports, which the run at the top prints
// and sounds.  Each floor above adds the state of its own machines
// (LexerRun, ScanRun); the run at the top (Run) gathers them all.
#pragma once

#include <cstdint>

#include "core/engine_choice.h"
#include "core/finding.h"
#include "platform/console.h"
#include "platform/speaker.h"

namespace talpo {

class RunBase {
 public:
  RunBase(const RunBase&) = delete;
  RunBase& operator=(const RunBase&) = delete;

  // Prints message `number` from the catalogue and keeps it as the finding,
  // then the error tone.
  virtual void print_message(int number) = 0;
  // The same for internal report `number`, with `arg` in its placeholder.
  virtual void print_internal(int number, FormatArg arg) = 0;
  // The error tone, when the alarm is on.
  virtual void sound_error() = 0;

 protected:
  // A run that prints and sounds through what its front-end hands in.
  RunBase(Console& run_console, Speaker& run_speaker)
      : console(run_console), speaker(run_speaker) {}
  // A quiet run: no output, no tones, no progress display.
  RunBase() : console(quiet_console), speaker(quiet_speaker), audible_alarm(0), show_progress(0) {}
  ~RunBase() = default;

 private:
  NullConsole quiet_console;  // stateless; the targets of a quiet run
  SilentSpeaker quiet_speaker;

 public:
  Console& console;
  Speaker& speaker;
  int16_t audible_alarm = 1;          // error and completion tones
  int16_t show_progress = 1;          // the line numbers shown while reading
  const char* source_name = nullptr;  // the file name as given; not owned
  Finding finding;                    // what stopped the check, for callers that want a value
  Engine engine = Engine::compiled;   // the reference loops or the compiled programs
};

// The reports as every floor calls them.
inline void report_message(RunBase& run, int number) {
  run.print_message(number);
}
inline void report_internal(RunBase& run, int number, FormatArg arg) {
  run.print_internal(number, arg);
}
inline void sound_error_tone(RunBase& run) {
  run.sound_error();
}

}  // namespace talpo
