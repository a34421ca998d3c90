// The run's reports: a message of either catalogue printed on the run's
// console and kept as its finding, then the error tone on its speaker.
#pragma once

#include "platform/console.h"

namespace talpo {

struct Run;

// Prints message n (message 4 shows the syntax stack's top index), then the
// error tone.
void report_message(Run& run, int number);

// Message 31 with the text; any other number gives the unknown-number text.
// Never sounds.
void report_with_text(Run& run, int number, const char* text);

// Prints internal report n with `arg` in the placeholder, then the error
// tone.
void report_internal(Run& run, int number, FormatArg arg);

// 200 Hz for 300 ms when the audible alarm is on; the console is flushed
// first, so the message is on screen while the tone sounds.
void sound_error_tone(Run& run);

}  // namespace talpo
