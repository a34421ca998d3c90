// Internal error reports: numbered texts that carry one value.  A catalogue
// of its own; 4001 to 4005 mean other things in the user catalogue.
#pragma once

#include <cstdint>

#include "platform/console.h"

namespace talpo {

struct Run;

struct InternalEntry {
  int16_t number;
  const char* text;  // one placeholder: %d, %X, %c or %s
};

constexpr int internal_catalogue_size = 9;
extern const InternalEntry internal_catalogue[internal_catalogue_size];

// Prints report n with `arg` in the placeholder, then the error tone.
void report_internal(Run& run, int number, FormatArg arg);

}  // namespace talpo
