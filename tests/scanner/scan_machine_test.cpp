// The scan machine, driven request by request over scripted lexemes: the
// tokens it delivers, its progress display, its tones and its failures.
#include "scanner/scan_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "check/run.h"
#include "check/statement_machine.h"
#include "core/token_codes.h"
#include "grammar/scan_program.h"
#include "support/test_support.h"

namespace talpo {
namespace {

// What the speaker records for one alarm: tone on, wait, tone off. The REGET errors in
// ErrorActions sound it twice, the "TALPO error" messages once.
const std::vector<std::string> kErrorTone{"on 200", "wait 300", "off"};
const std::vector<std::string> kTwoErrorTones{"on 200", "wait 300", "off",
                                              "on 200", "wait 300", "off"};
// Printed by a successful mode 0 request. run_case puts it in front of each case's display, so the
// tables leave it out.
constexpr const char* kOpened = "Processing Source line:\n";

// ---------------------------------------------------------------------------
// Notation.  An entry is written CODE'text' with the TK_ prefix left off
// (other prefixes stay: SK_THEN'then').  In a lexeme script a code without
// a text gets the text the lexeme scanner gives it (":" for COLON, empty for
// BLANK).

struct Entry {
  // One lexeme of a script or one entry of the scan stack; the text is owned here, and keep_text
  // is called before a stack refers to it.
  TokenCode code;
  std::string text;
};

// Tries each name in the code range as written and with "TK_" in front, so EOL finds TK_EOL while
// a name with another prefix has to be spelled in full.
TokenCode code_named(const std::string& name) {
  for (int code = TK_BOTTOM; code <= TK_CONTINUATION; ++code) {
    const char* full = token_name(code);
    // A code without a name is passed over, because comparing a std::string with a null pointer is
    // undefined.
    if (full == nullptr) continue;
    if (name == full || "TK_" + name == full) return static_cast<TokenCode>(code);
  }
  // ADD_FAILURE marks the test as failed but does not leave it; TK_ANY merely gives the caller
  // something to go on with.
  ADD_FAILURE() << "no token code " << name;
  return TK_ANY;
}

// Covers the lexemes with one fixed spelling. ADDOP, MULOP, COMPARE and OR fall to the default, so
// a script that cares about their text has to quote it, as in ADDOP'+'. The text matters because a
// lexeme that reaches the parser unchanged is shown with it: COLON':'.
const char* lexeme_text(TokenCode code) {
  switch (code) {
    case TK_COLON:
      return ":";
    case TK_COMMA:
      return ",";
    case TK_EQUAL:
      return "=";
    case TK_AND:
      return "&";
    case TK_CONCAT:
      return "||";
    case TK_POWER:
      return "**";
    case TK_LPAREN:
      return "(";
    case TK_RPAREN:
      return ")";
    case TK_PERIOD:
      return ".";
    case TK_SEMICOLON:
      return ";";
    default:
      return "";
  }
}

// Turns a script into entries from left to right. "SYMBOL'a' EOL" gives the name SYMBOL up to the
// quote, then the text a up to the next quote, then EOL with the empty text of lexeme_text. An
// empty script gives no entries.
std::vector<Entry> parse_entries(const char* script) {
  std::vector<Entry> entries;
  const char* at = script;
  while (*at != '\0') {
    // Blanks merely separate entries, so a run of them or a trailing one does no harm;
    // StopsWithoutWritingOutsideTheScanStack builds its script with a blank behind the last entry.
    if (*at == ' ') {
      ++at;
      continue;
    }
    const char* name_end = at;
    while (*name_end != '\0' && *name_end != ' ' && *name_end != '\'') ++name_end;
    const TokenCode code = code_named(std::string(at, name_end));
    // The default is set first and a quoted text then replaces it, even an empty one: COLON'' has
    // no text, COLON has ":".
    std::string text = lexeme_text(code);
    at = name_end;
    if (*at == '\'') {
      // The text runs to the next quote mark with no escape for one, so it may hold blanks but no
      // quote mark of its own.
      const char* text_end = std::strchr(at + 1, '\'');
      if (text_end == nullptr) {
        ADD_FAILURE() << "unclosed text in " << script;
        // Without a closing quote there is no place to go on from, so the entry is dropped and the
        // entries read so far are returned.
        break;
      }
      text.assign(at + 1, text_end);
      at = text_end + 1;
    }
    entries.push_back({code, text});
  }
  return entries;
}

// The way back from parse_entries: the result uses the script notation, but writes the text even
// where it is empty, as in EOL''. That keeps a kept lexeme, BLANK'', apart from one pushed anew,
// BLANK' '.
std::string format_entry(TokenCode code, const char* text) {
  const char* name = token_name(code);
  // A code without a name is shown as its number, so a failed comparison still tells which code
  // came.
  std::string shown = name ? name : std::to_string(code);
  if (shown.rfind("TK_", 0) == 0) shown.erase(0, 3);
  return shown + "'" + text + "'";
}

// ---------------------------------------------------------------------------
// A lexeme scanner that hands out a script, one lexeme per call.

struct ScriptedLexer {
  std::vector<Entry> lexemes;
  // Index of the lexeme handed out next. It only grows, so one ScriptedLexer plays its script
  // once; the tests build a new harness for each case.
  std::size_t next = 0;
  // What a mode 0 call returns; 1 plays a source that cannot be opened.
  int16_t open_result = 0;
  int16_t fail_next = 0;  // the next mode-1 call reports failure
  int burst = 1;          // lexemes pushed per call, to overfill the stack

  // Static, with the lexer passed as context, because the harness stores a plain function pointer
  // next to the lexer's address in lexeme_source. It keeps the contract the machine expects: 0
  // after pushing onto the scan stack, anything else as failure.
  static int16_t get(void* context, LexerRun& run, int16_t mode) {
    auto& lexer = *static_cast<ScriptedLexer*>(context);
    if (mode == 0) return lexer.open_result;
    // Tested before anything is pushed, so a failed call leaves the scan stack as it was. The flag
    // is not cleared here, so later calls fail as well.
    if (lexer.fail_next) return 1;
    EntryStack<11>& stack = run.scan.scan_stack;
    for (int i = 0; i < lexer.burst; ++i) {
      // A request that needs more lexemes than the script holds is a failure of the case.
      // Returning 1 also ends the request, so the machine cannot go on asking.
      if (lexer.next >= lexer.lexemes.size()) {
        ADD_FAILURE() << "the script ran out of lexemes";
        return 1;
      }
      // Keeps the test itself inside the arrays if the machine asks for a lexeme with the stack
      // full. With burst 10 and one entry prepared, the pushes reach index 10, the last of the
      // eleven.
      if (stack.top + 1 >= stack.capacity) {
        ADD_FAILURE() << "push past the scan stack storage";
        return 1;
      }
      const Entry& lexeme = lexer.lexemes[lexer.next++];
      // The top is raised before the write, because it is the index of the topmost entry and -1
      // means an empty stack.
      ++stack.top;
      stack.codes[stack.top] = lexeme.code;
      stack.texts[stack.top] = keep_text(run, lexeme.text.c_str());
    }
    return 0;
  }
};

// One run with recorded output and scripted input. The run is built from the console and the
// speaker, so these are declared before it. It also holds the address of the lexer member, so a
// harness must stay where it was built and not be copied or moved.
struct ScanHarness {
  BufferConsole console;
  RecordingSpeaker speaker;
  Run run{console, speaker};
  ScriptedLexer lexer;

  // A member rather than a local of use_source, since run.source_name points into its characters
  // for as long as the run reads the source.
  std::string source_path;

  explicit ScanHarness(const char* script = "") {
    lexer.lexemes = parse_entries(script);
    // From here on the machine's requests for lexemes go to the script. use_source clears this
    // pair again, which brings back the lexeme scanner.
    run.scan.lexeme_source = {&lexer, &ScriptedLexer::get};
    prepare_statement_machine(run);
  }

  // Reads lexemes from this source through the lexeme scanner instead.
  void use_source(const std::string& text) {
    source_path = testing::write_temp_file("prog.rexx", text);
    run.source_name = source_path.c_str();
    run.scan.lexeme_source = {};
  }

  // Puts these entries on the scan stack, bottom first, as a request left them.
  void set_scan_stack(const char* entries) {
    // No bound is checked, so the script has to fit the eleven entries of the stack; the longest
    // one used here has ten.
    EntryStack<11>& stack = run.scan.scan_stack;
    stack.top = -1;
    for (const Entry& entry : parse_entries(entries)) {
      ++stack.top;
      stack.codes[stack.top] = entry.code;
      // The parsed entries are gone after the loop while the stack is read later, so the texts go
      // through keep_text first.
      stack.texts[stack.top] = keep_text(run, entry.text.c_str());
    }
  }

  // Bottom first, in the notation of the scripts, so that the whole stack can be compared with one
  // literal such as "EOL' '". An empty stack gives an empty string.
  std::string scan_stack() const {
    const EntryStack<11>& stack = run.scan.scan_stack;
    std::string shown;
    for (int i = 0; i <= stack.top; ++i) {
      if (i > 0) shown += " ";
      shown += format_entry(stack.codes[i], stack.texts[i]);
    }
    return shown;
  }

  // Replaces the whole expression stack by one entry, or by none for a negative context such as
  // kNone. One is enough here, because a sub-keyword depends on the innermost expression alone.
  void set_context(int context) {
    if (context < 0) {
      run.actions.expression_stack_top = -1;
    } else {
      run.actions.expression_stack[0] = static_cast<ExpressionContext>(context);
      run.actions.expression_stack_top = 0;
    }
  }

  // The token a request pushed, popped again; "" when nothing was pushed.
  std::string take_delivered() {
    // Index 0 is the resting level of the syntax stack, so a delivered token stands at index 1.
    // Putting the top back to 0 plays the part of the parser taking the token; without it the next
    // request would find the stack one deeper.
    EntryStack<51>& syntax = run.statement.syntax_stack;
    if (syntax.top == 0) return "";
    // EXPECT lets the test go on, and with several tokens the topmost one is shown.
    EXPECT_EQ(syntax.top, 1) << "more than one token delivered";
    std::string shown = format_entry(syntax.codes[syntax.top], syntax.texts[syntax.top]);
    syntax.top = 0;
    return shown;
  }
};

// ---------------------------------------------------------------------------
// The case table.

enum Request {
  // The kinds of request a step can make. The first two differ in clause_start alone: with it
  // SYMBOL EQUAL is read as an assignment and SYMBOL COLON as a label, without it the symbol comes
  // by itself. The third asks, after the control variable of a DO, whether an equals sign follows.
  kStart,       // mode 1, clause_start TRUE
  kNext,        // mode 1, clause_start FALSE
  kAssignTest,  // mode 2, clause_start unchanged
};

// Negative, so that set_context takes it as an empty expression stack.
constexpr int kNone = -1;  // no expression open

// One request and what it must deliver. The steps of a case share one run, so each starts from the
// look-ahead the step before it left on the scan stack.
struct Step {
  Request request;
  const char* delivered;  // the token pushed, or "" for none
  // An int and not an ExpressionContext, so that kNone fits too. The default lets the steps that
  // no sub-keyword can affect leave it out.
  int context = kNone;    // the innermost expression during the request
};

// One scripted run. The script may hold more lexemes than the steps use up, but not fewer than
// they need including the look-ahead, since running out is a failure.
struct ScanCase {
  const char* name;
  const char* lexemes;
  std::vector<Step> steps;
  const char* display;  // everything printed after the open
};

// Short int names for the contexts, so that the step lists stay narrow.
constexpr int kLoop = EXPR_LOOP;
constexpr int kCondition = EXPR_CONDITION;
constexpr int kParseValue = EXPR_PARSE_VALUE;
constexpr int kPlain = EXPR_PLAIN;

// In the delivered tokens the text ' ' marks an entry that a replacement pushed anew, while a
// lexeme passed on unchanged keeps its text. So SYMBOL'x' BLANK EQUAL at a clause start comes as
// ASSIGN' ', and the INTEGER'1' behind it as it was read. A display often ends before the last
// line of its script, because a line is shown when a request goes on to it and not when the line
// end before it is delivered.
const ScanCase kScanCases[] = {
    // Clause starts: assignments, labels, keywords.
    {"assignment at a clause start",
     "SYMBOL'x' BLANK EQUAL BLANK INTEGER'1' EOL EOF",
     {{kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}, {kNext, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2   End of File\n"},
    {"assignment with a comment before the equals sign",
     "SYMBOL'x' COMMENT EQUAL INTEGER'1' EOL",
     {{kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}, {kNext, "EOL''"}},
     "\r1"},
    {"assignment behind blanks and comments",
     "SYMBOL'x' BLANK COMMENT BLANK EQUAL INTEGER'1' EOL",
     {{kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}},
     "\r1"},
    {"assignment behind a comment and a blank",
     "SYMBOL'x' COMMENT BLANK EQUAL INTEGER'1' EOL",
     {{kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}},
     "\r1"},
    {"a keyword followed by an equals sign is an assignment",
     "SYMBOL'say' BLANK EQUAL INTEGER'1' EOL",
     {{kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}},
     "\r1"},
    {"label",
     "SYMBOL'here' COLON EOL EOF",
     {{kStart, "LABEL' '"}, {kNext, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2   End of File\n"},
    {"label behind a blank and behind a comment",
     "SYMBOL'a' BLANK COLON SYMBOL'b' COMMENT COLON EOL",
     {{kStart, "LABEL' '"}, {kStart, "LABEL' '"}, {kStart, "EOL''"}},
     "\r1"},
    {"keyword followed by two strings",
     "SYMBOL'say' BLANK STRING'a' BLANK STRING'b' EOL",
     {{kStart, "SYMBOL'say'"},
      {kNext, "STRING' '"},
      {kNext, "BLANK' '"},
      {kNext, "STRING' '"},
      {kNext, "EOL''"}},
     "\r1"},
    {"a symbol that is no keyword keeps the blank behind it",
     "SYMBOL'x' BLANK SYMBOL'y' EOL",
     {{kStart, "SYMBOL'x'"}, {kNext, "BLANK' '"}, {kNext, "SYMBOL'y'"}, {kNext, "EOL''"}},
     "\r1"},
    {"keyword behind further blanks and comments",
     "SYMBOL'SAY' BLANK BLANK COMMENT SYMBOL'x' EOL",
     {{kStart, "SYMBOL'SAY'"}, {kNext, "SYMBOL'x'"}, {kNext, "EOL''"}},
     "\r1"},
    {"keyword followed by a comment",
     "SYMBOL'say' COMMENT STRING'x' EOL",
     {{kStart, "SYMBOL'say'"}, {kNext, "STRING' '"}, {kNext, "EOL''"}},
     "\r1"},
    {"keyword followed directly by a parenthesis",
     "SYMBOL'if' LPAREN SYMBOL'a' RPAREN EOL",
     {{kStart, "SYMBOL'if'"}, {kNext, "LPAREN'('"}, {kNext, "SYMBOL'a'"}, {kNext, "RPAREN')'"}},
     "\r1"},
    {"at a clause start a parenthesis makes no function head",
     "SYMBOL'f' LPAREN SYMBOL'x' RPAREN EOL",
     {{kStart, "SYMBOL'f'"}, {kNext, "LPAREN'('"}, {kNext, "SYMBOL'x'"}, {kNext, "RPAREN')'"}},
     "\r1"},
    {"call with arguments",
     "SYMBOL'call' BLANK SYMBOL'name' BLANK SYMBOL'a' COMMA BLANK SYMBOL'b' EOL",
     {{kStart, "SYMBOL'call'"},
      {kNext, "SYMBOL'name'"},
      {kNext, "BLANK' '"},
      {kNext, "SYMBOL'a'"},
      {kNext, "COMMA' '"},
      {kNext, "SYMBOL'b'"},
      {kNext, "EOL''"}},
     "\r1"},

    // Function heads and significant blanks.
    {"assignment to a function call",
     "SYMBOL'x' EQUAL SYMBOL'f' LPAREN INTEGER'1' RPAREN EOL",
     {{kStart, "ASSIGN' '"},
      {kNext, "FUNCTION' '"},
      {kNext, "INTEGER'1'"},
      {kNext, "RPAREN')'"},
      {kNext, "EOL''"}},
     "\r1"},
    {"function head behind a comment",
     "SYMBOL'f' COMMENT LPAREN INTEGER'1' RPAREN EOL",
     {{kNext, "FUNCTION' '"}, {kNext, "INTEGER'1'"}, {kNext, "RPAREN')'"}},
     "\r1"},
    {"a comment behind a symbol without a parenthesis",
     "SYMBOL'f' COMMENT ADDOP'+' SYMBOL'g' EOL",
     {{kNext, "SYMBOL'f'"}, {kNext, "ADDOP'+'"}, {kNext, "SYMBOL'g'"}},
     "\r1"},
    {"a blank before a parenthesis makes a concatenation",
     "SYMBOL'f' BLANK LPAREN SYMBOL'x' RPAREN EOL",
     {{kNext, "SYMBOL'f'"},
      {kNext, "BLANK' '"},
      {kNext, "LPAREN' '"},
      {kNext, "SYMBOL'x'"},
      {kNext, "RPAREN')'"},
      {kNext, "EOL''"}},
     "\r1"},
    {"a blank before a parenthesis after numbers and strings",
     "INTEGER'2' BLANK LPAREN NUMBER'1.5' BLANK LPAREN STRING's' BLANK LPAREN",
     {{kNext, "INTEGER'2'"},
      {kNext, "BLANK' '"},
      {kNext, "LPAREN' '"},
      {kNext, "NUMBER'1.5'"},
      {kNext, "BLANK' '"},
      {kNext, "LPAREN' '"},
      {kNext, "STRING' '"},
      {kNext, "BLANK' '"}},
     "\r1"},
    {"a blank before a parenthesis after an operator is dropped",
     "ADDOP'+' BLANK LPAREN SYMBOL'x'",
     {{kNext, "ADDOP'+'"}, {kNext, "LPAREN' '"}},
     "\r1"},
    {"assignment of a parenthesised expression and a blank",
     "SYMBOL'x' BLANK EQUAL BLANK LPAREN SYMBOL'y' RPAREN BLANK SYMBOL'z' EOL",
     {{kStart, "ASSIGN' '"},
      {kNext, "LPAREN' '"},
      {kNext, "SYMBOL'y'"},
      {kNext, "RPAREN')'"},
      {kNext, "BLANK' '"},
      {kNext, "SYMBOL'z'"},
      {kNext, "EOL''"}},
     "\r1"},
    {"blanks and a comment after a parenthesis are merged",
     "RPAREN BLANK BLANK COMMENT STRING'a' RPAREN BLANK INTEGER'1' RPAREN BLANK NUMBER'2.0'",
     {{kNext, "RPAREN')'"},
      {kNext, "BLANK' '"},
      {kNext, "STRING' '"},
      {kNext, "RPAREN')'"},
      {kNext, "BLANK' '"},
      {kNext, "INTEGER' '"},
      {kNext, "RPAREN')'"},
      {kNext, "BLANK' '"}},
     "\r1"},
    {"two parenthesised expressions with a blank between them",
     "RPAREN BLANK LPAREN SYMBOL'x'",
     {{kNext, "RPAREN')'"}, {kNext, "BLANK' '"}, {kNext, "LPAREN' '"}},
     "\r1"},
    {"a blank after a parenthesis before an operator is dropped",
     "RPAREN BLANK ADDOP'-' SYMBOL'x' EOL",
     {{kNext, "RPAREN')'"}, {kNext, "ADDOP'-'"}, {kNext, "SYMBOL'x'"}},
     "\r1"},
    {"blanks before operators are dropped",
     "SYMBOL'a' BLANK ADDOP'+' SYMBOL'b' BLANK COMPARE'<=' SYMBOL'c' BLANK CONCAT SYMBOL'd' "
     "BLANK MULOP'//' SYMBOL'e' BLANK AND SYMBOL'f' BLANK OR'|' SYMBOL'g' BLANK POWER SYMBOL'h' "
     "BLANK EQUAL SYMBOL'i' BLANK RPAREN SYMBOL'j' BLANK EOL",
     {{kNext, "SYMBOL'a'"}, {kNext, "ADDOP' '"},  {kNext, "SYMBOL'b'"}, {kNext, "COMPARE' '"},
      {kNext, "SYMBOL'c'"}, {kNext, "CONCAT' '"}, {kNext, "SYMBOL'd'"}, {kNext, "MULOP' '"},
      {kNext, "SYMBOL'e'"}, {kNext, "AND' '"},    {kNext, "SYMBOL'f'"}, {kNext, "OR' '"},
      {kNext, "SYMBOL'g'"}, {kNext, "POWER' '"},  {kNext, "SYMBOL'h'"}, {kNext, "EQUAL' '"},
      {kNext, "SYMBOL'i'"}, {kNext, "RPAREN' '"}, {kNext, "SYMBOL'j'"}, {kNext, "EOL' '"}},
     "\r1"},
    {"operators without blanks keep their texts",
     "SYMBOL'a' ADDOP'-' SYMBOL'b' COMPARE'\\=' INTEGER'1' EOL",
     {{kNext, "SYMBOL'a'"},
      {kNext, "ADDOP'-'"},
      {kNext, "SYMBOL'b'"},
      {kNext, "COMPARE'\\='"},
      {kNext, "INTEGER'1'"},
      {kNext, "EOL''"}},
     "\r1"},
    {"a blank before a number, a period or the end of the file is dropped",
     "SYMBOL'a' BLANK INTEGER'1' BLANK PERIOD BLANK EOF",
     {{kNext, "SYMBOL'a'"}, {kNext, "INTEGER'1'"}, {kNext, "PERIOD'.'"}, {kNext, "EOF''"}},
     "\r1   End of File\n"},
    {"blanks and comments between terms are merged into one blank",
     "SYMBOL'a' BLANK COMMENT BLANK SYMBOL'b' EOL",
     {{kNext, "SYMBOL'a'"}, {kNext, "BLANK' '"}, {kNext, "SYMBOL'b'"}},
     "\r1"},
    {"a blank before a semicolon is dropped",
     "SYMBOL'a' BLANK SEMICOLON SYMBOL'b' EOL",
     {{kNext, "SYMBOL'a'"}, {kNext, "EOL' '"}, {kStart, "SYMBOL'b'"}},
     "\r1"},
    {"a blank after a line end, a semicolon, a colon or a parenthesis is dropped",
     "EOL BLANK SYMBOL'a' SEMICOLON BLANK SYMBOL'b' COLON BLANK INTEGER'1' LPAREN BLANK SYMBOL'd' "
     "EOL",
     {{kStart, "SYMBOL'a'"},
      {kNext, "EOL';'"},
      {kNext, "SYMBOL'b'"},
      {kNext, "COLON':'"},
      {kNext, "INTEGER'1'"},
      {kNext, "LPAREN'('"},
      {kNext, "SYMBOL'd'"},
      {kNext, "EOL''"}},
     "\r1\r2"},

    // Strings.
    {"string followed by a parenthesis is a function head",
     "STRING'f' LPAREN INTEGER'1' RPAREN EOL",
     {{kNext, "FUNCTION' '"}, {kNext, "INTEGER'1'"}},
     "\r1"},
    {"strings with comments between them are merged",
     "STRING'a' COMMENT STRING'b' COMMENT LPAREN RPAREN EOL",
     {{kNext, "FUNCTION' '"}, {kNext, "RPAREN')'"}},
     "\r1"},
    {"string followed by a comment and something else",
     "STRING'a' COMMENT SYMBOL'x' EOL",
     {{kNext, "STRING' '"}, {kNext, "SYMBOL'x'"}},
     "\r1"},
    {"string followed directly by a symbol",
     "STRING'a' SYMBOL'x' EOL",
     {{kNext, "STRING' '"}, {kNext, "SYMBOL'x'"}, {kNext, "EOL''"}},
     "\r1"},

    // Continuations.
    {"continuation inside a clause",
     "SYMBOL'a' COMMA EOL SYMBOL'b' EOL",
     {{kNext, "SYMBOL'a'"}, {kNext, "SYMBOL'b'"}, {kNext, "EOL''"}},
     "\r1\r2"},
    {"continuation with a comment and a blank after the comma",
     "SYMBOL'a' COMMA COMMENT BLANK EOL SYMBOL'b' EOL",
     {{kNext, "SYMBOL'a'"}, {kNext, "SYMBOL'b'"}, {kNext, "EOL''"}},
     "\r1\r2"},
    {"continuation after a blank inside a clause",
     "SYMBOL'a' BLANK COMMA EOL SYMBOL'b' EOL",
     {{kNext, "SYMBOL'a'"}, {kNext, "SYMBOL'b'"}, {kNext, "EOL''"}},
     "\r1\r2"},
    {"a comma that continues nothing is delivered",
     "SYMBOL'a' COMMA SYMBOL'b' BLANK COMMA BLANK SYMBOL'c' EOL",
     {{kNext, "SYMBOL'a'"},
      {kNext, "COMMA' '"},
      {kNext, "SYMBOL'b'"},
      {kNext, "COMMA' '"},
      {kNext, "SYMBOL'c'"}},
     "\r1"},
    {"continuation at a clause start before the equals sign",
     "SYMBOL'x' COMMA EOL EQUAL INTEGER'1' EOL",
     {{kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}, {kNext, "EOL''"}},
     "\r1\r2"},
    {"continuation at a clause start behind a blank and behind a comment",
     "SYMBOL'x' BLANK COMMA EOL EQUAL INTEGER'1' EOL SYMBOL'l' COMMENT COMMA EOL COLON EOL",
     {{kStart, "ASSIGN' '"},
      {kNext, "INTEGER'1'"},
      {kNext, "EOL''"},
      {kStart, "LABEL' '"},
      {kNext, "EOL''"}},
     "\r1\r2\r3\r4"},
    {"a comma at a clause start that continues nothing",
     "SYMBOL'x' COMMA SYMBOL'y' EOL",
     {{kStart, "SYMBOL'x'"}, {kNext, "COMMA' '"}, {kNext, "SYMBOL'y'"}, {kNext, "EOL''"}},
     "\r1"},
    {"continuation after a parenthesis and a blank",
     "RPAREN BLANK COMMA EOL SYMBOL'b' EOL",
     {{kNext, "RPAREN')'"}, {kNext, "BLANK' '"}, {kNext, "SYMBOL'b'"}, {kNext, "EOL''"}},
     "\r1\r2"},
    {"a comma after a parenthesis and a blank that continues nothing",
     "RPAREN BLANK COMMA SYMBOL'b' EOL",
     {{kNext, "RPAREN')'"}, {kNext, "COMMA' '"}, {kNext, "SYMBOL'b'"}},
     "\r1"},

    // Line ends, semicolons and the display.
    {"comment line, empty line, blank line, then a clause ended by a semicolon",
     "COMMENT EOL EOL EOL SYMBOL'x' SEMICOLON EOL EOF",
     {{kStart, "SYMBOL'x'"}, {kNext, "EOL';'"}, {kStart, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2\r3\r4\r5   End of File\n"},
    {"a semicolon does not count a line",
     "SYMBOL'a' SEMICOLON SYMBOL'b' SEMICOLON EOL SYMBOL'c' EOL",
     {{kStart, "SYMBOL'a'"},
      {kNext, "EOL';'"},
      {kStart, "SYMBOL'b'"},
      {kNext, "EOL';'"},
      {kStart, "EOL''"},
      {kStart, "SYMBOL'c'"}},
     "\r1\r2"},
    {"the last line without a line end",
     "SYMBOL'a' EOL EOF",
     {{kStart, "SYMBOL'a'"}, {kNext, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2   End of File\n"},

    // Sub-keywords.
    {"then behind a blank in a condition",
     "SYMBOL'a' BLANK SYMBOL'then' EOL",
     {{kNext, "SYMBOL'a'", kCondition}, {kNext, "SK_THEN'then'", kCondition}, {kNext, "EOL''"}},
     "\r1"},
    {"then keeps its spelling",
     "SYMBOL'a' BLANK SYMBOL'Then' EOL",
     {{kNext, "SYMBOL'a'", kCondition}, {kNext, "SK_THEN'Then'", kCondition}},
     "\r1"},
    {"then outside a condition stays a symbol",
     "SYMBOL'a' BLANK SYMBOL'then' EOL",
     {{kNext, "SYMBOL'a'", kPlain}, {kNext, "BLANK' '", kPlain}, {kNext, "SYMBOL'then'", kPlain}},
     "\r1"},
    {"to stays a symbol in a condition",
     "SYMBOL'a' BLANK SYMBOL'to' EOL",
     {{kNext, "SYMBOL'a'", kCondition},
      {kNext, "BLANK' '", kCondition},
      {kNext, "SYMBOL'to'", kCondition}},
     "\r1"},
    {"with ends the expression of parse value",
     "SYMBOL'x' BLANK SYMBOL'WITH' BLANK SYMBOL'a' EOL",
     {{kNext, "SYMBOL'x'", kParseValue},
      {kNext, "SK_WITH'WITH'", kParseValue},
      {kNext, "BLANK' '"},
      {kNext, "SYMBOL'a'"}},
     "\r1"},
    {"a sub-keyword directly behind the left context drops the blanks and comments behind it",
     "RPAREN SYMBOL'to' BLANK COMMENT BLANK INTEGER'5' EOL",
     {{kNext, "RPAREN')'", kLoop}, {kNext, "SK_TO'to'", kLoop}, {kNext, "INTEGER'5'", kLoop}},
     "\r1"},
    {"a sub-keyword at the end of a line",
     "RPAREN SYMBOL'then' EOL",
     {{kNext, "RPAREN')'", kCondition}, {kNext, "SK_THEN'then'", kCondition}, {kNext, "EOL''"}},
     "\r1"},
    {"a sub-keyword behind a parenthesis and a blank",
     "LPAREN SYMBOL'a' RPAREN BLANK SYMBOL'then' EOL",
     {{kNext, "LPAREN'('", kCondition},
      {kNext, "SYMBOL'a'", kPlain},
      {kNext, "RPAREN')'", kPlain},
      {kNext, "SK_THEN'then'", kCondition},
      {kNext, "EOL''", kCondition}},
     "\r1"},
    {"a symbol behind a parenthesis and a blank makes a significant blank",
     "RPAREN BLANK SYMBOL'b' EOL",
     {{kNext, "RPAREN')'", kCondition}, {kNext, "BLANK' '", kCondition}, {kNext, "SYMBOL'b'"}},
     "\r1"},
    {"then first inside parentheses is converted, a later one is not",
     "LPAREN SYMBOL'then' BLANK SYMBOL'then' RPAREN EOL",
     {{kNext, "LPAREN'('", kCondition},
      {kNext, "SK_THEN'then'", kCondition},
      {kNext, "SYMBOL'then'", kPlain},
      {kNext, "RPAREN')'", kPlain}},
     "\r1"},
    {"at a clause start a sub-keyword word is not converted",
     "SYMBOL'then' BLANK SYMBOL'x' EOL",
     {{kStart, "SYMBOL'then'", kCondition}, {kNext, "BLANK' '", kPlain}},
     "\r1"},

    // DO and the assignment test.
    {"do with a control variable",
     "SYMBOL'do' BLANK SYMBOL'i' BLANK EQUAL BLANK INTEGER'1' BLANK SYMBOL'to' BLANK "
     "INTEGER'10' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'", kLoop},
      {kNext, "SK_TO'to'", kLoop},
      {kNext, "INTEGER'10'", kLoop},
      {kNext, "EOL''", kLoop}},
     "\r1"},
    {"assignment test with the equals sign directly behind",
     "SYMBOL'do' BLANK SYMBOL'i' EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"}},
     "\r1"},
    {"assignment test behind blanks and comments",
     "SYMBOL'do' BLANK SYMBOL'i' BLANK BLANK COMMENT EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"}},
     "\r1"},
    {"assignment test behind two comments",
     "SYMBOL'do' BLANK SYMBOL'i' COMMENT COMMENT EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"}},
     "\r1"},
    {"assignment test behind two comments and a blank",
     "SYMBOL'do' BLANK SYMBOL'i' COMMENT COMMENT BLANK EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"}},
     "\r1"},
    {"assignment test across a continuation behind a blank",
     "SYMBOL'do' BLANK SYMBOL'i' BLANK COMMA EOL EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"},
      {kNext, "EOL''"}},
     "\r1\r2"},
    {"assignment test across a continuation with a comment and a blank",
     "SYMBOL'do' BLANK SYMBOL'i' COMMENT COMMENT COMMA COMMENT BLANK EOL EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"}},
     "\r1\r2"},
    {"assignment test across a continuation directly behind the variable",
     "SYMBOL'do' BLANK SYMBOL'i' COMMA EOL EQUAL INTEGER'1' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'"}},
     "\r1\r2"},
    {"assignment test finds a line end",
     "SYMBOL'do' BLANK SYMBOL'forever' EOL",
     {{kStart, "SYMBOL'do'"}, {kNext, "SYMBOL'forever'"}, {kAssignTest, ""}, {kNext, "EOL''"}},
     "\r1"},
    {"assignment test finds a blank and a sub-keyword",
     "SYMBOL'do' BLANK SYMBOL'k' BLANK SYMBOL'while' BLANK SYMBOL'ok' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'k'"},
      {kAssignTest, ""},
      {kNext, "SK_WHILE'while'", kLoop},
      {kNext, "BLANK' '", kLoop},
      {kNext, "SYMBOL'ok'", kLoop}},
     "\r1"},
    {"assignment test finds a comma that continues nothing",
     "SYMBOL'do' BLANK SYMBOL'i' BLANK COMMA SYMBOL'x' EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, ""},
      {kNext, "COMMA' '"},
      {kNext, "SYMBOL'x'"}},
     "\r1"},
    // Two comments behind the control variable and then neither a blank,
    // "=" nor a comma: the variable has been delivered and must not come
    // again; the next request goes on with the lexeme behind the comments.
    {"assignment test finds two comments and a parenthesis",
     "SYMBOL'do' BLANK SYMBOL'i' COMMENT COMMENT LPAREN SYMBOL'x' RPAREN EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, ""},
      {kNext, "LPAREN'('"},
      {kNext, "SYMBOL'x'"},
      {kNext, "RPAREN')'"},
      {kNext, "EOL''"}},
     "\r1"},
    {"assignment test finds two comments and a semicolon",
     "SYMBOL'do' BLANK SYMBOL'i' COMMENT COMMENT SEMICOLON EOL",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, ""},
      {kNext, "EOL';'"},
      {kStart, "EOL''"}},
     "\r1"},
};

#ifndef NDEBUG
// The rows of the scan program the case table leaves unreached, by number.
std::string unreached_rows(const uint32_t (&hits)[scan_trace_rows]) {
  // Gives numbers separated by blanks, such as "3 7", and not a bare yes or no, so that a failed
  // comparison names the rows. The loop covers the whole hit table: a counter with no program row
  // behind it would be listed as unreached too.
  std::string rows;
  for (int r = 0; r < scan_trace_rows; ++r) {
    if (hits[r] == 0) rows += (rows.empty() ? "" : " ") + std::to_string(r);
  }
  return rows;
}

// The case table holds well-formed requests only, so it leaves unreached
// just the rows that report a broken request (9002 to 9004), which
// ErrorActions drives; any other unreached row is grammar without a case.
std::string unreached_rows_expected() {
  // Built in the format of unreached_rows, in rising order, so that the two strings can be
  // compared directly. The rows are found by their action, so moving them within the program needs
  // no change here.
  std::string rows;
  for (int r = 0; r < scan_program_row_count; ++r) {
    const int16_t action = scan_program[r].action;
    if (action >= 9002 && action <= 9004) rows += (rows.empty() ? "" : " ") + std::to_string(r);
  }
  return rows;
}
#endif

// Opens, runs the steps and checks what each delivered and the display.
void run_case(ScanHarness& h, const std::vector<Step>& steps, const char* display) {
  // Mode 0 has to come first: it opens the source and puts the line end on the scan stack that the
  // first step starts from. ASSERT leaves run_case alone, so the calling loop goes on with its
  // next case.
  ASSERT_EQ(scan_token(h.run, 0), 0) << h.console.text;
  int index = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE("request " + std::to_string(++index));
    // Set anew for each step, playing the parser, which opens and closes expressions between two
    // requests.
    h.set_context(step.context);
    int16_t mode = 1;
    // Mode 2 leaves clause_start as the step before it set it; the other two kinds set it and ask
    // with mode 1.
    if (step.request == kAssignTest) {
      mode = 2;
    } else {
      h.run.statement.clause_start = step.request == kStart;
    }
    ASSERT_EQ(scan_token(h.run, mode), 0) << h.console.text;
    // Also empties the syntax stack for the next step. An expected "" means that the request
    // succeeded without pushing a token.
    EXPECT_EQ(h.take_delivered(), step.delivered);
    // Between requests the look-ahead is never deeper than two lexemes.
    EXPECT_GE(h.run.scan.Gsynk(), 0);
    EXPECT_LE(h.run.scan.Gsynk(), 2);
    // Top -1 is an empty stack: by the time a request ends it has returned from the calls it made
    // between rows.
    EXPECT_EQ(h.run.scan.subroutine_stack.top, -1);
  }
  // Compares everything printed since the harness was built, so an unexpected message fails the
  // case as much as a wrong line number does.
  EXPECT_EQ(h.console.text, std::string(kOpened) + display);
  EXPECT_TRUE(h.speaker.log.empty());
}

TEST(ScanMachine, CaseTable) {
#ifndef NDEBUG
  // Summed over the whole table, since a single case passes through a small part of the scan
  // program.
  uint32_t hits[scan_trace_rows] = {};
#endif
  for (const ScanCase& c : kScanCases) {
    SCOPED_TRACE(c.name);
    // A new harness for each case, so that no look-ahead, line number or error flag carries over
    // from the case before.
    ScanHarness h(c.lexemes);
    run_case(h, c.steps, c.display);
#ifndef NDEBUG
    // Added before the harness goes out of scope, because the counters belong to its run.
    for (int r = 0; r < scan_trace_rows; ++r) hits[r] += h.run.scan.row_hits[r];
#endif
  }
#ifndef NDEBUG
  // The row-hit counter exists in builds with assertions only.
  EXPECT_EQ(unreached_rows(hits), unreached_rows_expected());
#endif
}

// The same, over source text cut by the lexeme scanner: it swallows the
// blanks after line ends and operators, which the rows rely on.
struct SourceCase {
  // As ScanCase, but with program text instead of a lexeme script; the steps and the display
  // follow the same rules.
  const char* name;
  const char* source;
  std::vector<Step> steps;
  const char* display;
};

const SourceCase kSourceCases[] = {
    {"a typical clause",
     "/* c */\nsay 'hi'\n",
     {{kStart, "SYMBOL'say'"}, {kNext, "STRING' '"}, {kNext, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2\r3   End of File\n"},
    {"only the first-line comment", "/* only */\n", {{kStart, "EOF''"}}, "\r1\r2   End of File\n"},
    {"the last line without a line end",
     "/**/\nnop",
     {{kStart, "SYMBOL'nop'"}, {kNext, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2\r3   End of File\n"},
    {"comment line, empty line, blank line and a semicolon",
     "/* c */\n\n   \nx;\n",
     {{kStart, "SYMBOL'x'"}, {kNext, "EOL';'"}, {kStart, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r2\r3\r4\r5   End of File\n"},
    {"a line end inside a comment is counted",
     "/* a\n b */ say 1\n",
     {{kStart, "SYMBOL'say'"}, {kNext, "INTEGER'1'"}, {kNext, "EOL''"}, {kStart, "EOF''"}},
     "\r1\r3   End of File\n"},
    // The lexeme scanner swallows the blanks that begin the next line, so
    // the continued line goes on without a blank.
    {"continuation",
     "/**/\nx = a,\n   b\n",
     {{kStart, "ASSIGN' '"}, {kNext, "SYMBOL'a'"}, {kNext, "SYMBOL'b'"}, {kNext, "EOL''"}},
     "\r1\r2\r3"},
    {"f(x) is a function head, f (x) a concatenation",
     "/**/\nsay f(x) f (x)\n",
     {{kStart, "SYMBOL'say'"},
      {kNext, "FUNCTION' '"},
      {kNext, "SYMBOL'x'"},
      {kNext, "RPAREN')'"},
      {kNext, "BLANK' '"},
      {kNext, "SYMBOL'f'"},
      {kNext, "BLANK' '"},
      {kNext, "LPAREN' '"},
      {kNext, "SYMBOL'x'"},
      {kNext, "RPAREN')'"},
      {kNext, "EOL''"}},
     "\r1\r2"},
    {"a tab before a keyword is a blank",
     "/**/\n\tsay\t'x'\n",
     {{kStart, "SYMBOL'say'"}, {kNext, "STRING' '"}, {kNext, "EOL''"}},
     "\r1\r2"},
    {"do with a control variable",
     "/**/\ndo i = 1 to 10\nend\n",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'", kLoop},
      {kNext, "SK_TO'to'", kLoop},
      {kNext, "INTEGER'10'", kLoop},
      {kNext, "EOL''", kLoop},
      {kStart, "SYMBOL'end'"},
      {kNext, "EOL''"},
      {kStart, "EOF''"}},
     "\r1\r2\r3\r4   End of File\n"},
    {"assignment test across a continuation",
     "/**/\ndo i ,\n= 1\n",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, "ASSIGN' '"},
      {kNext, "INTEGER'1'", kLoop},
      {kNext, "EOL''", kLoop}},
     "\r1\r2\r3"},
    {"assignment test finds two comments and a semicolon",
     "/**/\ndo i/*a*//*b*/;end\n",
     {{kStart, "SYMBOL'do'"},
      {kNext, "SYMBOL'i'"},
      {kAssignTest, ""},
      {kNext, "EOL';'"},
      {kStart, "SYMBOL'end'"},
      {kNext, "EOL''"}},
     "\r1\r2"},
    {"if with then",
     "/**/\nif a then say 1\n",
     {{kStart, "SYMBOL'if'"},
      {kNext, "SYMBOL'a'", kCondition},
      {kNext, "SK_THEN'then'", kCondition},
      {kStart, "BLANK' '"},
      {kStart, "SYMBOL'say'"},
      {kNext, "INTEGER'1'"},
      {kNext, "EOL''"}},
     "\r1\r2"},
    {"call with arguments",
     "/**/\ncall name a, b\n",
     {{kStart, "SYMBOL'call'"},
      {kNext, "SYMBOL'name'"},
      {kNext, "BLANK' '"},
      {kNext, "SYMBOL'a'"},
      {kNext, "COMMA' '"},
      {kNext, "SYMBOL'b'"},
      {kNext, "EOL''"}},
     "\r1\r2"},
    {"label and assignment with comments",
     "/**/\nhere /* x */ : x/**/=1\n",
     {{kStart, "LABEL' '"}, {kStart, "ASSIGN' '"}, {kNext, "INTEGER'1'"}},
     "\r1\r2"},
};

TEST(ScanMachine, SourceCaseTable) {
  for (const SourceCase& c : kSourceCases) {
    SCOPED_TRACE(c.name);
    ScanHarness h;
    // Has to come before run_case, whose first request opens the source.
    h.use_source(c.source);
    run_case(h, c.steps, c.display);
  }
}

// ---------------------------------------------------------------------------
// Open, modes, delivery.

TEST(ScanMachine, OpenPreparesTheStackAndTheDisplay) {
  ScanHarness h;
  // The stack, the line number and the error flag are given wrong values first, so that the checks
  // below see the open reset them and not merely find them as they were built.
  h.set_scan_stack("STRING'x' BLANK");
  h.run.scan.line_number = 7;
  h.run.scan.scan_error = 1;
  ASSERT_EQ(scan_token(h.run, 0), 0);
  EXPECT_EQ(h.scan_stack(), "EOL' '");
  EXPECT_EQ(h.run.scan.line_number, 1);
  EXPECT_EQ(h.run.scan.scan_error, 0);
  EXPECT_EQ(h.run.scan.progress_pending, 1);
  EXPECT_EQ(h.console.text, kOpened);
}

TEST(ScanMachine, FailedOpenPrintsNothing) {
  ScanHarness h;
  // The mode 0 call to the scripted lexer fails, and scan_token passes the failure on before it
  // prints the opening line.
  h.lexer.open_result = 1;
  EXPECT_EQ(scan_token(h.run, 0), 1);
  EXPECT_EQ(h.console.text, "");
  EXPECT_TRUE(h.speaker.log.empty());
}

TEST(ScanMachine, OtherModesReturnOneSilently) {
  // 2200 is also the number of an action in the scan program, which must not make it a valid mode.
  for (int16_t mode : {3, -1, 2200}) {
    SCOPED_TRACE(mode);
    ScanHarness h("SYMBOL'a' EOL");
    ASSERT_EQ(scan_token(h.run, 0), 0);
    EXPECT_EQ(scan_token(h.run, mode), 1);
    EXPECT_EQ(h.console.text, kOpened);
    // The stack, the pending number and the console are as the open left them, so a refused mode
    // costs the run nothing and a proper request could follow.
    EXPECT_EQ(h.scan_stack(), "EOL' '");
    EXPECT_EQ(h.run.statement.syntax_stack.top, 0);
    EXPECT_EQ(h.run.scan.progress_pending, 1);
    EXPECT_TRUE(h.speaker.log.empty());
  }
}

TEST(ScanMachine, DeliveryKeepsTextsOfFullLength) {
  const std::string longest(kMaxTextLength, 'v');
  ScanHarness h;
  // Filled in directly instead of through a script. The line end is there as look-ahead: a symbol
  // is delivered once the lexeme behind it shows that no parenthesis makes it a function head.
  h.lexer.lexemes = {{TK_SYMBOL, longest}, {TK_EOL, ""}};
  ASSERT_EQ(scan_token(h.run, 0), 0);
  h.run.statement.clause_start = 0;
  ASSERT_EQ(scan_token(h.run, 1), 0);
  const EntryStack<51>& syntax = h.run.statement.syntax_stack;
  ASSERT_EQ(syntax.top, 1);
  EXPECT_EQ(syntax.codes[1], TK_SYMBOL);
  EXPECT_EQ(std::string(syntax.texts[1]), longest);
  // The terminator stands right behind the last of kMaxTextLength characters, so the text was
  // neither cut nor left open.
  EXPECT_EQ(syntax.texts[1][kMaxTextLength], '\0');
}

TEST(ScanMachine, DeliveryOntoAFullSyntaxStackWritesNothing) {
  ScanHarness h("SYMBOL'a' EOL");
  ASSERT_EQ(scan_token(h.run, 0), 0);
  EntryStack<51>& syntax = h.run.statement.syntax_stack;
  // 50 is the last index of the 51 entries. The code put there serves as a mark: a delivery that
  // wrote over the top entry would change it.
  syntax.top = 50;
  syntax.codes[50] = NT_EXPR;
  EXPECT_EQ(scan_token(h.run, 1), 1);
  EXPECT_EQ(syntax.top, 50);
  EXPECT_EQ(syntax.codes[50], NT_EXPR);
  // The number in the message is the top of the syntax stack. The line number precedes it because
  // the lexemes were read before the delivery failed.
  EXPECT_EQ(h.console.text,
            std::string(kOpened) + "\r1" + "\nTALPO error: PL syn stack overflow(50)\n");
  EXPECT_EQ(h.speaker.log, kErrorTone);
}

TEST(ScanMachine, ADeliveredLineEndIsShownByTheNextRequest) {
  ScanHarness h("SYMBOL'a' EOL SYMBOL'b' EOL");
  ASSERT_EQ(scan_token(h.run, 0), 0);
  h.run.statement.clause_start = 1;
  ASSERT_EQ(scan_token(h.run, 1), 0);
  EXPECT_EQ(h.take_delivered(), "SYMBOL'a'");
  ASSERT_EQ(scan_token(h.run, 1), 0);
  EXPECT_EQ(h.take_delivered(), "EOL''");
  // The count is already at 2 while the console still shows 1. The new number is printed when a
  // further request goes on to that line.
  EXPECT_EQ(h.run.scan.line_number, 2);
  EXPECT_EQ(h.console.text, std::string(kOpened) + "\r1");
  ASSERT_EQ(scan_token(h.run, 1), 0);
  EXPECT_EQ(h.console.text, std::string(kOpened) + "\r1\r2");
}

// ---------------------------------------------------------------------------
// The error actions, reached by preparing the scan stack by hand.

TEST(ScanMachine, ErrorActions) {
  // The stacks are ones that well-formed requests do not leave. Gsynk is the index of the top
  // entry, so the four entries SYMBOL BLANK SYMBOL EOL give 3, one more than the look-ahead may
  // be. The cases with three entries give 2, pass that test and fail on what the entries are.
  const struct {
    const char* name;
    const char* stack;
    int16_t mode;
    const char* message;
  } cases[] = {
      {"three lexemes left", "SYMBOL'a' BLANK SYMBOL'b' EOL", 1, "\nREGET error: Gsynk > 2\n"},
      {"four lexemes left", "SYMBOL'a' BLANK SYMBOL'b' BLANK EOL", 1, "\nREGET error: Gsynk > 2\n"},
      {"still more left", "EOL EOL EOL EOL EOL EOL EOL", 1, "\nREGET error: Gsynk > 2\n"},
      {"assignment test after a blank", "BLANK EQUAL", 2,
       "\nREGET error: SCAN PL-5 called after non-symbol\n"},
      {"assignment test without look-ahead", "SYMBOL'i'", 2,
       "\nREGET error: SCAN PL-5 called after non-symbol\n"},
      {"a string and two lexemes", "STRING'a' BLANK SYMBOL'b'", 1,
       "\nREGET error: Unexpected stack contents after scan S3\n"},
      {"a symbol and two lexemes that are no blank, comment or comma",
       "SYMBOL'a' STRING'x' SYMBOL'b'", 1,
       "\nREGET error: Unexpected stack contents after scan S3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScanHarness h;
    // Mode 0 is not called here, so neither the opening line nor a line number precedes the
    // message.
    h.set_scan_stack(c.stack);
    // Kept for the comparison below, which shows that an error action neither reads a lexeme nor
    // replaces an entry.
    const std::string before = h.scan_stack();
    EXPECT_EQ(scan_token(h.run, c.mode), 1);
    EXPECT_EQ(h.console.text, c.message);
    EXPECT_EQ(h.speaker.log, kTwoErrorTones);
    // The flag outlives the request: as ScanErrorStaysSet shows, a later request fails on it,
    // until an open clears it.
    EXPECT_EQ(h.run.scan.scan_error, 1);
    EXPECT_EQ(h.scan_stack(), before);
    EXPECT_EQ(h.run.statement.syntax_stack.top, 0);
  }
}

TEST(ScanMachine, ErrorActionWithTheAlarmOffIsSilent) {
  ScanHarness h;
  // Switches off the tones alone; the message, the return value and the error handling are those
  // of the sounding case.
  h.run.audible_alarm = 0;
  h.set_scan_stack("BLANK EQUAL");
  EXPECT_EQ(scan_token(h.run, 2), 1);
  EXPECT_EQ(h.console.text, "\nREGET error: SCAN PL-5 called after non-symbol\n");
  EXPECT_TRUE(h.speaker.log.empty());
}

// ---------------------------------------------------------------------------
// The machine's own steps, on small programs of their own.

constexpr ProductionRow row(Pattern pattern, Replacement replacement, int16_t action,
                            int16_t next) {
  // How to read the programs below: a pattern is held against the top of the scan stack with its
  // last code on top, and a row that does not match gives way to the one behind it. A replacement
  // count of -1 leaves the stack alone and 0 removes the matched entries. As next, -1 goes on with
  // the following row, a positive number jumps to that row, and a lower one such as -3 calls row
  // 3.
  return {pattern, replacement, action, next};
}

TEST(ScanMachine, PredicatesDecideTheMatchAlone) {
  // Row 0's pattern never matches the stack below, row 1's always does; the
  // predicates overrule both.
  struct Case {
    const char* name;
    // The action number of the predicate, which row 0 carries. Such an action decides whether its
    // row is taken, where other actions are carried out after a match.
    int16_t predicate;
    const char* stack;
    int16_t clause_start;
    // Whether row 0 is to be taken. The stacks with one entry matter for the predicates that look
    // below the top: there is nothing to read there, and the answer has to be no.
    bool holds;
  } cases[] = {
      {"clause start", SA_IF_CLAUSE_START, "EOL SYMBOL'x'", 1, true},
      {"no clause start", SA_IF_CLAUSE_START, "EOL SYMBOL'x'", 0, false},
      {"keyword below the top", SA_IF_KEYWORD_BELOW_TOP, "EOL SYMBOL'Say' BLANK", 0, true},
      {"no keyword below the top", SA_IF_KEYWORD_BELOW_TOP, "SYMBOL'say' SYMBOL'x' BLANK", 0,
       false},
      {"nothing below the top", SA_IF_KEYWORD_BELOW_TOP, "SYMBOL'say'", 0, false},
      {"keyword at the bottom", SA_IF_KEYWORD_AT_BOTTOM, "SYMBOL'DO' BLANK SYMBOL'x'", 0, true},
      {"no keyword at the bottom", SA_IF_KEYWORD_AT_BOTTOM, "SYMBOL'x' BLANK SYMBOL'do'", 0, false},
      {"digit at the bottom", SA_IF_CONSTANT_AT_BOTTOM, "SYMBOL'1abc' EQUAL", 0, true},
      {"period at the bottom", SA_IF_CONSTANT_AT_BOTTOM, "SYMBOL'.x' BLANK EQUAL", 0, true},
      {"name at the bottom", SA_IF_CONSTANT_AT_BOTTOM, "SYMBOL'x1' EQUAL", 0, false},
      {"\"==\" on top", SA_IF_EQUAL_COMPARISON_ON_TOP, "SYMBOL'x' COMPARE'=='", 0, true},
      {"\"=>\" on top", SA_IF_EQUAL_COMPARISON_ON_TOP, "SYMBOL'x' BLANK COMPARE'=>'", 0, true},
      {"\">=\" on top", SA_IF_EQUAL_COMPARISON_ON_TOP, "SYMBOL'x' COMPARE'>='", 0, false},
      {"\"=\" on top", SA_IF_EQUAL_COMPARISON_ON_TOP, "SYMBOL'x' EQUAL'='", 0, false},
  };
  for (const Case& c : cases) {
    // Each case runs with a row 0 that would match and with one that would not, and the result has
    // to be the same: the pattern has no say.
    for (bool pattern_matches : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (pattern_matches ? ", pattern matches" : ""));
      // TK_ANY matches whatever is on top; TK_CONTINUATION is on none of the stacks above.
      const TokenCode wanted = pattern_matches ? TK_ANY : TK_CONTINUATION;
      const ProductionRow program[] = {
          row({1, {wanted}}, {-1, {}}, c.predicate, 2),
          row({1, {TK_ANY}}, {-1, {}}, SA_NO_DELIVERY, -1),
          row({1, {TK_ANY}}, {0, {}}, SA_NO_DELIVERY, -1),
      };
      ScanHarness h;
      h.set_scan_stack(c.stack);
      // The depth is what tells the two ways apart. EOL SYMBOL'x' starts with Gsynk 1: if the
      // predicate holds, row 2 takes one entry off and leaves 0, otherwise row 1 leaves 1.
      const int16_t depth = h.run.scan.Gsynk();
      h.run.statement.clause_start = c.clause_start;
      // The arguments behind the program are its number of rows and the row to start with.
      EXPECT_EQ(run_scan_request(h.run, program, 3, 0), 0);
      // Row 2 removes the top entry; row 1 leaves the stack alone.
      EXPECT_EQ(h.run.scan.Gsynk(), c.holds ? depth - 1 : depth);
    }
  }
}

TEST(ScanMachine, ErrorActionComesBeforeTheReplacement) {
  // The pattern matches and the row has a replacement ready, so a machine that replaced first
  // would leave LABEL' ' on top in place of the blank.
  const ProductionRow program[] = {
      row({1, {TK_ANY}}, {1, {TK_LABEL}}, 9004, -1),
  };
  ScanHarness h;
  h.set_scan_stack("SYMBOL'a' BLANK");
  EXPECT_EQ(run_scan_request(h.run, program, 1, 0), 1);
  EXPECT_EQ(h.scan_stack(), "SYMBOL'a' BLANK''");
  EXPECT_EQ(h.run.statement.syntax_stack.top, 0);
}

TEST(ScanMachine, ScanErrorStaysSet) {
  // A program that succeeds by itself, so the result 1 below can come from the flag alone.
  const ProductionRow program[] = {
      row({1, {TK_ANY}}, {-1, {}}, SA_NO_DELIVERY, -1),
  };
  ScanHarness h;
  h.set_scan_stack("EOL");
  h.run.scan.scan_error = 1;
  EXPECT_EQ(run_scan_request(h.run, program, 1, 0), 1);
  // The stale flag makes the request fail but gives no second message; the message belongs to the
  // request that set it.
  EXPECT_EQ(h.console.text, "");
}

TEST(ScanMachine, ReplacementComesBeforeTheAction) {
  // The delivery hands over what the replacement left at the bottom, and a
  // pull lands on top of the replacement.
  const ProductionRow program[] = {
      row({2, {TK_ANY, TK_ANY}}, {1, {TK_LABEL}}, SA_PULL, -1),
      row({2, {TK_LABEL, TK_STRING}}, {1, {TK_LABEL}}, SA_DELIVER, -1),
  };
  // The one lexeme that the pull of row 0 reads.
  ScanHarness h("STRING'z'");
  // Row 0 turns both entries into LABEL' ' and then pulls, which gives LABEL STRING'z'. Row 1
  // matches exactly that, reduces it to the label and delivers it.
  h.set_scan_stack("EOL SYMBOL'a'");
  // Had the pull come first, row 0 would have replaced the new lexeme and
  // row 1 would not match.
  EXPECT_EQ(run_scan_request(h.run, program, 2, 0), 0);
  EXPECT_EQ(h.take_delivered(), "LABEL' '");
  // Delivery leaves the entry on the scan stack, where it is the left context of the next request.
  EXPECT_EQ(h.scan_stack(), "LABEL' '");
}

TEST(ScanMachine, CarriedEntriesAreCopiesTakenBeforeTheAction) {
  // The sub-keyword conversion changes the top entry after the carry; the
  // replacement then brings back what the carry took, but a later row sees
  // the converted entry.
  const ProductionRow program[] = {
      row({1, {TK_SYMBOL}}, {1, {TK_SYMBOL}}, SA_SUBKEYWORD, -1),
      row({1, {TK_ANY}}, {-1, {}}, SA_DELIVER, -1),
  };
  ScanHarness h;
  h.set_scan_stack("SYMBOL'then'");
  // The conversion needs this context: without an open condition "then" would stay a symbol.
  h.set_context(EXPR_CONDITION);
  EXPECT_EQ(run_scan_request(h.run, program, 2, 0), 0);
  // The code is the converted one and the text is still that of the lexeme, so row 0 put back the
  // symbol with its own text before the conversion changed its code.
  EXPECT_EQ(h.take_delivered(), "SK_THEN'then'");
}

TEST(ScanMachine, FunctionNameKeepsTheSymbolText) {
  // A replacement would push the function anew, with no text; the action
  // re-codes the kept symbol entry instead.
  const ProductionRow program[] = {
      row({2, {TK_SYMBOL, TK_LPAREN}}, {1, {TK_SYMBOL}}, SA_FUNCTION_NAME, -1),
      row({1, {TK_ANY}}, {-1, {}}, SA_DELIVER, -1),
  };
  ScanHarness h;
  // Row 0 drops the parenthesis and keeps the symbol, and the action then changes the code of what
  // is left on top. So the delivered function carries the name "digits" and not the ' ' of an
  // entry pushed anew.
  h.set_scan_stack("SYMBOL'digits' LPAREN'('");
  EXPECT_EQ(run_scan_request(h.run, program, 2, 0), 0);
  EXPECT_EQ(h.take_delivered(), "FUNCTION'digits'");
}

TEST(ScanMachine, StopsWithoutWritingOutsideTheScanStack) {
  struct Case {
    const char* name;
    // The row that has to stop the request. The second row of the program would end it with
    // success, so a result of 1 shows that it was not reached.
    ProductionRow first_row;
    int burst;  // lexemes the scripted scanner pushes per call
    int depth;  // entries prepared on the scan stack
    // Different in each case, because the message shows this number, the top of the syntax stack,
    // even though it is the scan stack that is full.
    int16_t syntax_top;
    const char* message;
    // Ten entries give Gsynk 9. Replacing one by three would need index 11, past the last index
    // 10, so the replacement is refused and 9 stays. A pull is judged after the push: the lexeme
    // is stored at index 10, and reaching that limit stops the request.
    int final_gsynk;
  } cases[] = {
      {"a replacement that would pass the storage",
       row({1, {TK_ANY}}, {3, {TK_BLANK, TK_BLANK, TK_BLANK}}, 0, -1), 1, 10, 3,
       "\nTALPO error: PL syn stack overflow(3)\n", 9},
      {"a pull that reaches the limit", row({1, {TK_ANY}}, {-1, {}}, SA_PULL, -1), 1, 10, 7,
       "\nTALPO error: PL syn stack overflow(7)\n", 10},
      {"a lexeme scanner that pushes several at once", row({1, {TK_ANY}}, {-1, {}}, SA_PULL, -1),
       10, 1, 0, "\nTALPO error: PL syn stack overflow(0)\n", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ProductionRow program[] = {c.first_row, row({1, {TK_ANY}}, {-1, {}}, SA_NO_DELIVERY, -1)};
    // Ten lexemes, enough for the case that pushes ten in one call; the others use one or none.
    ScanHarness h("EOL EOL EOL EOL EOL EOL EOL EOL EOL EOL");
    h.lexer.burst = c.burst;
    std::string entries;
    for (int i = 0; i < c.depth; ++i) entries += "BLANK ";
    h.set_scan_stack(entries.c_str());
    h.run.statement.syntax_stack.top = c.syntax_top;
    EXPECT_EQ(run_scan_request(h.run, program, 2, 0), 1);
    EXPECT_EQ(h.console.text, c.message);
    EXPECT_EQ(h.speaker.log, kErrorTone);
    EXPECT_EQ(h.run.scan.Gsynk(), c.final_gsynk);
  }
}

TEST(ScanMachine, AReplacementThatFillsTheStorageIsAllowed) {
  const ProductionRow program[] = {
      row({1, {TK_ANY}}, {3, {TK_BLANK, TK_BLANK, TK_LABEL}}, SA_NO_DELIVERY, -1),
  };
  ScanHarness h;
  // Nine entries give Gsynk 8, and replacing one by three gives 10, the last index. A replacement
  // may fill the storage to the end, whereas a pull that gets there stops the request.
  h.set_scan_stack("EOL EOL EOL EOL EOL EOL EOL EOL EOL");
  EXPECT_EQ(run_scan_request(h.run, program, 1, 0), 0);
  EXPECT_EQ(h.run.scan.Gsynk(), 10);
  // The last code of a replacement ends up on top.
  EXPECT_EQ(h.run.scan.scan_stack.codes[10], TK_LABEL);
}

// A replacement takes the entries it brings back from queues that the pattern of the same row
// fills: TK_ANY in a pattern feeds the wildcard queue, TK_SYMBOL the symbol queue. Asking an empty
// queue is a mismatch, reported with the number of the row. In the first case row 0 passes and row
// 1 fails, hence "at 1"; a discard draws on the wildcard queue too.
TEST(ScanMachine, FailuresOfTheRowRules) {
  struct Case {
    const char* name;
    // A vector, since the programs differ in length; its size is passed along as the number of
    // rows.
    std::vector<ProductionRow> program;
    // The call case starts at row 3, which calls itself by -3 and so nests deeper each time. Rows
    // 0 to 2 are there to give that row its number.
    int16_t start_row;
    const char* message;
  } cases[] = {
      {"wildcard queue empty",
       {row({1, {TK_EOL}}, {-1, {}}, 0, -1), row({1, {TK_EOL}}, {1, {TK_ANY}}, 0, -1)},
       0,
       "\nTALPO error: PL any mis-match at 1\n"},
      {"wildcard queue empty for a discard",
       {row({1, {TK_EOL}}, {1, {TK_DISCARD}}, 0, -1)},
       0,
       "\nTALPO error: PL any mis-match at 0\n"},
      {"symbol queue empty",
       {row({1, {TK_ANY}}, {1, {TK_SYMBOL}}, 0, -1)},
       0,
       "\nTALPO error: PL symbol mis-match at 0\n"},
      {"return without a call",
       {row({1, {TK_ANY}}, {-1, {}}, 0, kNextReturn)},
       0,
       "\nTALPO error: PL subroutine stack underflow\n"},
      {"a seventh nested call",
       {row({1, {TK_STRING}}, {-1, {}}, 0, -1), row({1, {TK_STRING}}, {-1, {}}, 0, -1),
        row({1, {TK_STRING}}, {-1, {}}, 0, -1), row({1, {TK_ANY}}, {-1, {}}, 0, -3)},
       3,
       "\nTALPO error: PL subroutine stack overflow\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScanHarness h;
    // One line end: it matches the TK_EOL and TK_ANY patterns and fails the TK_STRING ones.
    h.set_scan_stack("EOL");
    EXPECT_EQ(run_scan_request(h.run, c.program.data(), static_cast<int16_t>(c.program.size()),
                               c.start_row),
              1);
    EXPECT_EQ(h.console.text, c.message);
    EXPECT_EQ(h.speaker.log, kErrorTone);
    // Unlike the error actions, these failures do not set the flag, and they sound one alarm
    // instead of two.
    EXPECT_EQ(h.run.scan.scan_error, 0);
  }
}

TEST(ScanMachine, SixNestedCallsAreAccepted) {
  // Rows 3 to 8 each call the next row; row 9 ends the request.
  std::vector<ProductionRow> program(10, row({1, {TK_STRING}}, {-1, {}}, 0, -1));
  for (int r = 3; r <= 8; ++r) {
    // A call is written as the negative row number: row 3 has next -4 and calls row 4, and so on
    // up to row 8, which calls row 9 with -9. That makes six calls, one fewer than the number that
    // overflows.
    program[r] = row({1, {TK_ANY}}, {-1, {}}, 0, static_cast<int16_t>(-(r + 1)));
  }
  program[9] = row({1, {TK_ANY}}, {-1, {}}, SA_NO_DELIVERY, -1);
  ScanHarness h;
  h.set_scan_stack("EOL");
  EXPECT_EQ(run_scan_request(h.run, program.data(), 10, 3), 0);
  // Six places to return to, at index 0 to 5. Row 9 ends the request without returning, so they
  // are still there.
  EXPECT_EQ(h.run.scan.subroutine_stack.top, 5);
  EXPECT_EQ(h.console.text, "");
}

TEST(ScanMachine, RunningOffTheProgramStopsSilently) {
  // The only row does not match, so the machine moves on to a row 1 that the program does not
  // have. That ends the request with 1 but without a message or a tone.
  const ProductionRow program[] = {row({1, {TK_STRING}}, {-1, {}}, 0, -1)};
  ScanHarness h;
  h.set_scan_stack("EOL");
  EXPECT_EQ(run_scan_request(h.run, program, 1, 0), 1);
  EXPECT_EQ(h.console.text, "");
}

TEST(ScanMachine, AFailedPullStopsTheRequest) {
  ScanHarness h("SYMBOL'a'");
  ASSERT_EQ(scan_token(h.run, 0), 0);
  // Set after the open; the scripted lexer looks at the flag when a lexeme is asked for.
  h.lexer.fail_next = 1;
  EXPECT_EQ(scan_token(h.run, 1), 1);
  EXPECT_EQ(h.console.text, std::string(kOpened) + "\r1");
  EXPECT_TRUE(h.speaker.log.empty());
  EXPECT_EQ(h.run.statement.syntax_stack.top, 0);
}

#ifndef NDEBUG
TEST(ScanMachine, TraceShowsEveryMatchedRow) {
  ScanHarness h("SYMBOL'a' EOL");
  // A console of its own, so that the trace does not mix with what the run prints.
  BufferConsole trace;
  h.run.scan.trace = &trace;
  ASSERT_EQ(scan_token(h.run, 0), 0);
  h.run.statement.clause_start = 0;
  ASSERT_EQ(scan_token(h.run, 1), 0);
  // Each line shows the stack as the row found it, before its replacement and action. Row 0 sees
  // the line end left by the open and pulls; row 8 sees the symbol above it and drops the line
  // end, so Gsynk falls from 1 to 0. Row 28 pulls the look-ahead, and row 35 delivers the symbol
  // with the line end on top.
  EXPECT_EQ(trace.text,
            "scan row 0 action 2201 Gsynk 0 top TK_EOL\n"
            "scan row 8 action 0 Gsynk 1 top TK_SYMBOL\n"
            "scan row 27 action 2204 Gsynk 0 top TK_SYMBOL\n"
            "scan row 28 action 2201 Gsynk 0 top TK_SYMBOL\n"
            "scan row 35 action 2200 Gsynk 1 top TK_EOL\n");
  // The counters agree with the trace: row 8 matched once, and row 26, which has no line in it,
  // stays at 0. CaseTable relies on these counts.
  EXPECT_EQ(h.run.scan.row_hits[8], 1u);
  EXPECT_EQ(h.run.scan.row_hits[26], 0u);
}
#endif

}  // namespace
}  // namespace talpo
