// The user message catalogue and its printers.
#pragma once

#include <cstdint>

namespace talpo {

struct Run;

struct CatalogueEntry {
  int16_t number;
  const char* text;
  const char* second_text;  // printed right after `text`; nullptr for most
};

constexpr int message_catalogue_size = 86;
extern const CatalogueEntry message_catalogue[message_catalogue_size];

// The entry with this number, or nullptr.
const CatalogueEntry* find_message(int number);

// Prints message n (message 4 shows the syntax stack's top index), then the
// error tone.
void report_message(Run& run, int number);

// Message 31 with the text; any other number gives the unknown-number text.
// Never sounds.
void report_with_text(Run& run, int number, const char* text);

// 200 Hz for 300 ms when the audible alarm is on; the console is flushed
// first, so the message is on screen while the tone sounds.
void sound_error_tone(Run& run);

}  // namespace talpo
