// The internal report catalogue.
#include "messages/internal_reports.h"

namespace talpo {

const InternalEntry internal_catalogue[internal_catalogue_size] = {
    {701, "\nInvalid character {'%X'x}\n"},
    {702, "\nUnmatched %c\n"},
    {703, "\nTALPO error: Scan argument was %d\n"},
    {704, "\nTALPO error: Unable to open %s\n"},
    {705, "\nTALPO error: Unable to read %s\n"},
    {4001, "\nTALPO error: Invalid action routine %d\n"},
    {4003, "\nTALPO error: PL any mis-match at %d\n"},
    {4004, "\nTALPO error: Unknown token left on stack: %d\n"},
    {4005, "\nTALPO error: PL symbol mis-match at %d\n"},
};

const InternalEntry* find_internal(int number) {
  for (const InternalEntry& entry : internal_catalogue) {
    if (entry.number == number) return &entry;
  }
  return nullptr;
}

}  // namespace talpo
