// The lexer's floor of the run object: the dialect, the source reader, the
// lexeme scanner and the scan machine's state, whose stack the lexer builds
// each lexeme on.  The lexer's functions take this floor and no more.
#pragma once

#include "core/run_base.h"
#include "core/scan_state.h"
#include "dialects/dialect.h"
#include "lexer/lexeme_scanner.h"
#include "lexer/source_reader.h"

namespace talpo {

struct LexerRun : RunBase {
  const DialectTables* dialect = &classic_dialect;  // the REXX accepted; kept across checks
  SourceReader reader;
  LexemeScanner lexer;
  ScanMachine scan;

 protected:
  using RunBase::RunBase;
  ~LexerRun() { close_source(*this); }
};

}  // namespace talpo
