// The internal report catalogue and its printer.
#include "messages/internal_reports.h"

#include "engine/run.h"
#include "messages/message_catalogue.h"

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

void report_internal(Run& run, int number, FormatArg arg) {
  const InternalEntry* found = nullptr;
  for (const InternalEntry& entry : internal_catalogue) {
    if (entry.number == number) found = &entry;
  }
  if (found == nullptr) {
    constexpr const char* kUnknown = "\nTALPO error: Unknown error number %d\n";
    note_report(run.finding, number, true, kUnknown, nullptr, FormatArg{number});
    print_formatted(run.console, kUnknown, FormatArg{number});
  } else {
    note_report(run.finding, number, true, found->text, nullptr, arg);
    print_formatted(run.console, found->text, arg);
  }
  sound_error_tone(run);
}

}  // namespace talpo
