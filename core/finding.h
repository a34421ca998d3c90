// What stopped a check, kept as a value beside what the reports print: the
// message, the place in the source and the text found there.
#pragma once

#include <cstdint>

#include "core/production.h"
#include "platform/console.h"

namespace talpo {

struct Finding {
  int16_t number = 0;                 // 0 until a report; also the name-length report's
  bool reported = false;              // the first report is kept; later ones add nothing
  bool internal = false;              // from the internal catalogue (its numbers overlap)
  bool placed = false;                // the lexer or the reader set `place` and `found`
  const char* text = nullptr;         // the report's format, as printed
  const char* second_text = nullptr;  // printed after `text`; nullptr for most
  FormatArg arg;                      // the value in the placeholder
  TokenPlace place;
  char found[kTextSize] = {};  // set with `place`
};

// Keeps the first report of a check.
inline void note_report(Finding& finding, int number, bool internal, const char* text,
                        const char* second_text, FormatArg arg) {
  if (finding.reported) return;
  finding.reported = true;
  finding.number = static_cast<int16_t>(number);
  finding.internal = internal;
  finding.text = text;
  finding.second_text = second_text;
  finding.arg = arg;
}

// Sets the place of a report still to come (or just made), unless one is
// already kept; `found` holds `length` bytes.
void note_place(Finding& finding, TokenPlace place, const char* found, int length);

}  // namespace talpo
