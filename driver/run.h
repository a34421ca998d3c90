// The run object: all state of one check, in fixed-size members.  Several
// runs may live side by side; nothing here is shared between them.
#pragma once

#include <cstdint>

#include "actions/action_routines.h"
#include "engine/fast_engine.h"
#include "engine/statement_machine.h"
#include "lexer/lexeme_scanner.h"
#include "lexer/source_reader.h"
#include "platform/console.h"
#include "platform/speaker.h"
#include "scanner/scan_machine.h"

namespace talpo {

struct Run {
  Run(Console& run_console, Speaker& run_speaker) : console(run_console), speaker(run_speaker) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() { close_source(*this); }

  Console& console;
  Speaker& speaker;
  int16_t audible_alarm = 1;          // error and completion tones
  const char* source_name = nullptr;  // the file name as given; not owned

  StatementMachine statement;
  ScanMachine scan;
  SourceReader reader;
  LexemeScanner lexer;
  ActionState actions;
  FastEngine fast;  // the engine chosen and its step caches
};

}  // namespace talpo
