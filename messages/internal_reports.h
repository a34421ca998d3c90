// Internal error reports: numbered texts that carry one value.  A catalogue
// of its own; 4001 to 4005 mean other things in the user catalogue.
#pragma once

#include <cstdint>

namespace talpo {

struct InternalEntry {
  int16_t number;
  const char* text;  // one placeholder: %d, %X, %c or %s
};

constexpr int internal_catalogue_size = 9;
extern const InternalEntry internal_catalogue[internal_catalogue_size];

// The entry with this number, or nullptr.
const InternalEntry* find_internal(int number);

}  // namespace talpo
