// The run's reports: the catalogues' texts printed on its console and kept
// as its finding, then the error tone on its speaker.
#include "check/reports.h"

#include "check/run.h"
#include "messages/internal_reports.h"
#include "messages/message_catalogue.h"

namespace talpo {

namespace {

constexpr const char* kUnknownNumber = "\nTALPO error: Unknown error number %d\n";

}  // namespace

// The report is noted in the run's finding before it is printed, and the tone comes last on both
// branches. A number the catalogue lacks is still noted under that number, with the unknown-number
// text in place of its own.
void Run::print_message(int number) {
  const CatalogueEntry* entry = find_message(number);
  if (entry == nullptr) {
    note_report(finding, number, false, kUnknownNumber, nullptr, FormatArg{number});
    print_formatted(console, kUnknownNumber, FormatArg{number});
  } else {
    // Each catalogued text gets the stack's top index as its argument, whatever its number; a
    // second text is printed without one.
    const FormatArg arg{statement.syntax_stack.top};
    note_report(finding, number, false, entry->text, entry->second_text, arg);
    print_formatted(console, entry->text, arg);
    if (entry->second_text != nullptr) print_text(console, entry->second_text);
  }
  sound_error();
}

void report_with_text(Run& run, int number, const char* text) {
  if (number == 31) {
    print_formatted(run.console, "\nUnknown option ignored: %s\n", FormatArg{0, text});
  } else {
    print_formatted(run.console, "\nTALPO error: Unknown message number %d\n", FormatArg{number});
  }
}

void Run::sound_error() {
  // With the alarm off this returns before the flush, so the console is not flushed here either.
  if (!audible_alarm) return;
  console.flush();
  speaker.tone_on(200);
  speaker.wait_ms(300);
  speaker.tone_off();
}

void Run::print_internal(int number, FormatArg arg) {
  const InternalEntry* entry = find_internal(number);
  if (entry == nullptr) {
    note_report(finding, number, true, kUnknownNumber, nullptr, FormatArg{number});
    print_formatted(console, kUnknownNumber, FormatArg{number});
  } else {
    // The true passed here, where print_message passes false, keeps internal numbers apart from
    // catalogue numbers in the finding.
    note_report(finding, number, true, entry->text, nullptr, arg);
    print_formatted(console, entry->text, arg);
  }
  sound_error();
}

}  // namespace talpo
