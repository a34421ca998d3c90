// Drives the lexeme scanner over a file and collects what it delivers, what
// it prints and what it sounds.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "check/run.h"
#include "core/token_codes.h"
#include "lexer/lexeme_scanner.h"
#include "support/test_support.h"

namespace talpo::testing {

struct Lexeme {
  Lexeme(TokenCode lexeme_code, std::string lexeme_text = "")
      : code(lexeme_code), text(std::move(lexeme_text)) {}
  TokenCode code;
  std::string text;
  bool operator==(const Lexeme&) const = default;
};

inline void PrintTo(const Lexeme& lexeme, std::ostream* out) {
  const char* name = token_name(lexeme.code);
  *out << (name ? name : "?") << ' ';
  ::testing::internal::UniversalPrint(lexeme.text, out);
}

inline const std::vector<std::string> kErrorTone{"on 200", "wait 300", "off"};

// n error tones in a row.
inline std::vector<std::string> tones(int count) {
  std::vector<std::string> log;
  for (int i = 0; i < count; ++i) log.insert(log.end(), kErrorTone.begin(), kErrorTone.end());
  return log;
}

struct LexHarness {
  BufferConsole console;
  RecordingSpeaker speaker;
  Run run{console, speaker};
};

struct LexResult {
  int16_t status = 0;  // the last result of get_lexeme: 0 after TK_EOF
  std::vector<Lexeme> lexemes;
  std::string out;
  std::vector<std::string> tones;
  int64_t line_number = 0;
};

// Opens `path` as the scan machine would and pulls lexemes until TK_EOF or
// a stop, emptying the scan stack down to its bottom entry before each pull.
inline LexResult lex_file(const std::string& path, std::size_t limit = 1000000,
                          const DialectTables& dialect = classic_dialect) {
  auto harness = std::make_unique<LexHarness>();
  Run& run = harness->run;
  run.dialect = &dialect;
  run.source_name = path.c_str();
  run.scan.line_number = 1;
  LexResult result;
  result.status = get_lexeme(run, 0);
  while (result.status == 0 && result.lexemes.size() < limit) {
    run.scan.Gsynk() = 0;
    result.status = get_lexeme(run, 1);
    if (result.status != 0) {
      EXPECT_EQ(run.scan.Gsynk(), 0) << "a stopped call pushed nothing";
      break;
    }
    EXPECT_EQ(run.scan.Gsynk(), 1);
    const char* text = run.scan.scan_stack.texts[1];
    EXPECT_LE(std::strlen(text), 250u);
    result.lexemes.emplace_back(run.scan.scan_stack.codes[1], text);
    if (run.scan.scan_stack.codes[1] == TK_EOF) break;
  }
  result.out = harness->console.text;
  result.tones = harness->speaker.log;
  result.line_number = run.scan.line_number;
  return result;
}

inline LexResult lex_source(const std::string& source,
                            const DialectTables& dialect = classic_dialect) {
  return lex_file(write_temp_file("lex.rexx", source), 1000000, dialect);
}

}  // namespace talpo::testing
