// The run object: all state of one check, in fixed-size members.  Several
// runs may live side by side; nothing here is shared between them.
#pragma once

#include <cstdint>

#include "actions/action_routines.h"
#include "check/engine_choice.h"
#include "check/recovery.h"
#include "check/statement_machine.h"
#include "core/finding.h"
#include "dialects/dialect.h"
#include "lexer/lexeme_scanner.h"
#include "lexer/source_reader.h"
#include "platform/console.h"
#include "platform/speaker.h"
#include "scanner/scan_machine.h"

namespace talpo {

struct Run {
  // A run that prints and sounds through what its front-end hands in.
  Run(Console& run_console, Speaker& run_speaker) : console(run_console), speaker(run_speaker) {}
  // A quiet run: no output, no tones, no progress display.
  Run() : console(quiet_console), speaker(quiet_speaker), audible_alarm(0), show_progress(0) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { close_source(*this); }

  NullConsole quiet_console;  // stateless; the targets of a quiet run
  SilentSpeaker quiet_speaker;
  Console& console;
  Speaker& speaker;
  int16_t audible_alarm = 1;                        // error and completion tones
  int16_t show_progress = 1;                        // the line numbers shown while reading
  const char* source_name = nullptr;                // the file name as given; not owned
  const DialectTables* dialect = &classic_dialect;  // the REXX accepted; kept across checks

  StatementMachine statement;
  ScanMachine scan;
  SourceReader reader;
  LexemeScanner lexer;
  ActionState actions;
  Finding finding;                   // what stopped the check, for callers that want a value
  Engine engine = Engine::compiled;  // the reference loops or the compiled programs
  Recovery recovery;                 // going on after an error, when every finding is wanted
};

// Makes a used run ready for the next check: every machine back to its
// starting state, the options and the file name kept.
void reset_run(Run& run);

// The check of the run's source (file name or bytes set): open, then the
// statement machine.  0 when it ran to its end (with or without a syntax
// error), 1 when a lexical error or a limit stopped it.  A run with
// recovery enabled hands every finding to its sink and goes on after each
// one it can go past; the result is then that of the last stop.
[[nodiscard]] int check_source(Run& run);

}  // namespace talpo
