// The run's reports, from the catalogues' texts.
#include "check/reports.h"

#include "check/run.h"
#include "messages/internal_reports.h"
#include "messages/message_catalogue.h"

namespace talpo {

namespace {

constexpr const char* kUnknownNumber = "\nTALPO error: Unknown error number %d\n";

}  // namespace

void report_message(Run& run, int number) {
  const CatalogueEntry* entry = find_message(number);
  if (entry == nullptr) {
    note_report(run.finding, number, false, kUnknownNumber, nullptr, FormatArg{number});
    print_formatted(run.console, kUnknownNumber, FormatArg{number});
  } else {
    const FormatArg arg{run.statement.syntax_stack.top};
    note_report(run.finding, number, false, entry->text, entry->second_text, arg);
    print_formatted(run.console, entry->text, arg);
    if (entry->second_text != nullptr) print_text(run.console, entry->second_text);
  }
  sound_error_tone(run);
}

void report_with_text(Run& run, int number, const char* text) {
  if (number == 31) {
    print_formatted(run.console, "\nUnknown option ignored: %s\n", FormatArg{0, text});
  } else {
    print_formatted(run.console, "\nTALPO error: Unknown message number %d\n", FormatArg{number});
  }
}

void sound_error_tone(Run& run) {
  if (!run.audible_alarm) return;
  run.console.flush();
  run.speaker.tone_on(200);
  run.speaker.wait_ms(300);
  run.speaker.tone_off();
}

void report_internal(Run& run, int number, FormatArg arg) {
  const InternalEntry* entry = find_internal(number);
  if (entry == nullptr) {
    note_report(run.finding, number, true, kUnknownNumber, nullptr, FormatArg{number});
    print_formatted(run.console, kUnknownNumber, FormatArg{number});
  } else {
    note_report(run.finding, number, true, entry->text, nullptr, arg);
    print_formatted(run.console, entry->text, arg);
  }
  sound_error_tone(run);
}

}  // namespace talpo
