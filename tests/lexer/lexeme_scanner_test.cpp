// The lexeme scanner: what each source text is cut into, and how every
// lexical error is reported and stops the call.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "lexer/lex_harness.h"
#include "lexer/source_reader.h"

namespace talpo::testing {
namespace {

const Lexeme C{TK_COMMENT};
const Lexeme EOL{TK_EOL};
const Lexeme END{TK_EOF};
const Lexeme BL{TK_BLANK};

Lexeme sym(const std::string& text) {
  return {TK_SYMBOL, text};
}
Lexeme str(const std::string& text) {
  return {TK_STRING, text};
}
Lexeme integer(const std::string& text) {
  return {TK_INTEGER, text};
}
Lexeme num(const std::string& text) {
  return {TK_NUMBER, text};
}

struct LexCase {
  std::string source;
  std::vector<Lexeme> expected;
};

void expect_lexemes(const std::vector<LexCase>& cases) {
  for (const LexCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.source));
    LexResult result = lex_source(c.source);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.lexemes, c.expected);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(result.tones.empty());
  }
}

TEST(LexemeScanner, CutsSourcesIntoLexemes) {
  const std::string l250(250, 'l');
  const std::string d300(300, '7');
  expect_lexemes({
      // Files of four and five characters, and how the file ends.
      {"/**/", {C, EOL, END}},
      {"/**/a", {C, sym("a"), EOL, END}},
      {"/**/\n", {C, EOL, END}},
      {"/**/\n   ", {C, EOL, END}},
      {"/**/\n  \n", {C, EOL, EOL, END}},
      {"/**/\nsay", {C, EOL, sym("say"), EOL, END}},
      {"/**/\nsay  ", {C, EOL, sym("say"), BL, EOL, END}},
      {"/**/\n\n\n", {C, EOL, EOL, EOL, END}},
      // Text conventions: carriage returns vanish, Ctrl-Z ends the data.
      {"/* c */\r\nsay 'a'\r\n", {C, EOL, sym("say"), BL, str("a"), EOL, END}},
      {"/**/\r\na\rb\r", {C, EOL, sym("ab"), EOL, END}},
      {"/**/\nsay\x1a# garbage '\n", {C, EOL, sym("say"), EOL, END}},
      {"/**/\x1a", {C, EOL, END}},
      // Blanks before an operator stay, blanks after it vanish.
      {"/**/a+b", {C, sym("a"), {TK_ADDOP, "+"}, sym("b"), EOL, END}},
      {"/**/a + b", {C, sym("a"), BL, {TK_ADDOP, "+"}, sym("b"), EOL, END}},
      {"/**/x = = y", {C, sym("x"), BL, {TK_COMPARE, "=="}, sym("y"), EOL, END}},
      {"/**/a\\ =b", {C, sym("a"), {TK_COMPARE, "\\="}, sym("b"), EOL, END}},
      {"/**/f(a) b",
       {C, sym("f"), {TK_LPAREN, "("}, sym("a"), {TK_RPAREN, ")"}, BL, sym("b"), EOL, END}},
      {"/**/( a", {C, {TK_LPAREN, "("}, sym("a"), EOL, END}},
      // Comments between the characters of an operator vanish only after a blank.
      {"/**/a < /* x */ > b", {C, sym("a"), BL, {TK_COMPARE, "<>"}, sym("b"), EOL, END}},
      {"/**/a= /* x */ =b", {C, sym("a"), {TK_COMPARE, "=="}, sym("b"), EOL, END}},
      {"/**/a=/* x */=b", {C, sym("a"), {TK_EQUAL, "="}, C, {TK_EQUAL, "="}, sym("b"), EOL, END}},
      {"/**/a= /*1*/ /*2*/  =b", {C, sym("a"), {TK_COMPARE, "=="}, sym("b"), EOL, END}},
      {"/**/a= /*1*//*2*/=b",
       {C, sym("a"), {TK_EQUAL, "="}, C, {TK_EQUAL, "="}, sym("b"), EOL, END}},
      {"/**/a>\n>b", {C, sym("a"), {TK_COMPARE, ">"}, EOL, {TK_COMPARE, ">"}, sym("b"), EOL, END}},
      // Sequences that are not one operator.
      {"/**/a<>=b", {C, sym("a"), {TK_COMPARE, "<>"}, {TK_EQUAL, "="}, sym("b"), EOL, END}},
      {"/**/a=<b", {C, sym("a"), {TK_EQUAL, "="}, {TK_COMPARE, "<"}, sym("b"), EOL, END}},
      {"/**/a//*b", {C, sym("a"), {TK_MULOP, "//"}, {TK_MULOP, "*"}, sym("b"), EOL, END}},
      {"/**/a/ *b", {C, sym("a"), {TK_MULOP, "/"}, {TK_MULOP, "*"}, sym("b"), EOL, END}},
      {"/**/a***b", {C, sym("a"), {TK_POWER, "**"}, {TK_MULOP, "*"}, sym("b"), EOL, END}},
      {"/**/a|||b", {C, sym("a"), {TK_CONCAT, "||"}, {TK_OR, "|"}, sym("b"), EOL, END}},
      {"/**/a<<<b", {C, sym("a"), {TK_COMPARE, "<<"}, {TK_COMPARE, "<"}, sym("b"), EOL, END}},
      {"/**/a\\\\b", {C, sym("a"), {TK_NOT, "\\"}, {TK_NOT, "\\"}, sym("b"), EOL, END}},
      {"/**/a\\=<b", {C, sym("a"), {TK_COMPARE, "\\="}, {TK_COMPARE, "<"}, sym("b"), EOL, END}},
      // Periods: a symbol character, a number start, or a placeholder.
      {"/**/a.b", {C, sym("a.b"), EOL, END}},
      {"/**/a. b", {C, sym("a."), BL, sym("b"), EOL, END}},
      {"/**/a . b", {C, sym("a"), BL, {TK_PERIOD, "."}, BL, sym("b"), EOL, END}},
      {"/**/.b", {C, {TK_PERIOD, "."}, sym("b"), EOL, END}},
      {"/**/..5", {C, {TK_PERIOD, "."}, num(".5"), EOL, END}},
      {"/**/x.5", {C, sym("x.5"), EOL, END}},
      // Numbers.
      {"/**/12", {C, integer("12"), EOL, END}},
      {"/**/1.", {C, num("1."), EOL, END}},
      {"/**/1.5", {C, num("1.5"), EOL, END}},
      {"/**/.5", {C, num(".5"), EOL, END}},
      {"/**/.5e3", {C, num(".5e3"), EOL, END}},
      {"/**/1e5", {C, num("1e5"), EOL, END}},
      {"/**/1E+5", {C, num("1E+5"), EOL, END}},
      {"/**/1e-05", {C, num("1e-05"), EOL, END}},
      {"/**/1.5E-10", {C, num("1.5E-10"), EOL, END}},
      {"/**/12abc", {C, integer("12"), sym("abc"), EOL, END}},
      {"/**/3e x", {C, integer("3"), sym("e"), BL, sym("x"), EOL, END}},
      {"/**/3e", {C, integer("3"), sym("e"), EOL, END}},
      {"/**/1e5e6", {C, num("1e5"), sym("e6"), EOL, END}},
      {"/**/1e5+2", {C, num("1e5"), {TK_ADDOP, "+"}, integer("2"), EOL, END}},
      // Strings.
      {"/**/'It''s'", {C, str("It's"), EOL, END}},
      {"/**/\"a'b\"\"c\"", {C, str("a'b\"c"), EOL, END}},
      {"/**/''", {C, str(""), EOL, END}},
      {"/**/''''", {C, str("'"), EOL, END}},
      {"/**/'0A'x y", {C, str("0A"), BL, sym("y"), EOL, END}},
      {"/**/'0A'xyz", {C, str("0A"), sym("xyz"), EOL, END}},
      {"/**/'0A'x.", {C, str("0A"), sym("x."), EOL, END}},
      {"/**/'0A'X(", {C, str("0A"), {TK_LPAREN, "("}, EOL, END}},
      {"/**/'01'b", {C, str("01"), EOL, END}},
      {"/**/'01'B\n", {C, str("01"), EOL, END}},
      {"/**/'01'c", {C, str("01"), sym("c"), EOL, END}},
      {"/**/'ab'\"cd\"", {C, str("ab"), str("cd"), EOL, END}},
      {"/**/'#$@[]`{}\t\x7f\x80\xff'", {C, str("#$@[]`{}\t\x7f\x80\xff"), EOL, END}},
      {"/**/'/* not a comment'", {C, str("/* not a comment"), EOL, END}},
      {"/**/'" + l250 + "'", {C, str(l250), EOL, END}},
      // A tab is a blank wherever a space is, never part of a symbol.
      {"/**/\n\tsay x", {C, EOL, sym("say"), BL, sym("x"), EOL, END}},
      {"/**/\n \t say\tx", {C, EOL, sym("say"), BL, sym("x"), EOL, END}},
      {"/**/a \t b", {C, sym("a"), BL, sym("b"), EOL, END}},
      {"/**/a\tb", {C, sym("a"), BL, sym("b"), EOL, END}},
      {"/**/a\t", {C, sym("a"), BL, EOL, END}},
      {"/**/a\t=\t\tb", {C, sym("a"), BL, {TK_EQUAL, "="}, sym("b"), EOL, END}},
      {"/**/a\t=\t=\tb", {C, sym("a"), BL, {TK_COMPARE, "=="}, sym("b"), EOL, END}},
      {"/**/a<\t>b", {C, sym("a"), {TK_COMPARE, "<>"}, sym("b"), EOL, END}},
      {"/**/a,\t\n\tb", {C, sym("a"), {TK_COMMA, ","}, EOL, sym("b"), EOL, END}},
      {"/**/a\t/* c */\tb", {C, sym("a"), BL, C, BL, sym("b"), EOL, END}},  // as with spaces
      // A tilde starts a symbol but never continues it.
      {"/**/~x", {C, sym("~x"), EOL, END}},
      {"/**/x~y", {C, sym("x"), sym("~y"), EOL, END}},
      {"/**/A!?_z9.", {C, sym("A!?_z9."), EOL, END}},
      {"/**/" + l250, {C, sym(l250), EOL, END}},
      {"/**/" + l250 + "+", {C, sym(l250), {TK_ADDOP, "+"}, EOL, END}},
      // Numbers of any length are one lexeme keeping their first 250 characters.
      {"/**/" + d300 + " x", {C, integer(d300.substr(0, 250)), BL, sym("x"), EOL, END}},
      {"/**/1." + d300, {C, num(("1." + d300).substr(0, 250)), EOL, END}},
      {"/**/" + d300 + "e+5", {C, num(d300.substr(0, 250)), EOL, END}},
      // Comments.
      {"/**/a /* c */ b", {C, sym("a"), BL, C, BL, sym("b"), EOL, END}},
      {"/* a /* b */ c */", {C, EOL, END}},
      {"/* '\" */x", {C, sym("x"), EOL, END}},
      {"/* #$@\x01\x80\xff\x0c */", {C, EOL, END}},
      {"/**/*/", {C, {TK_MULOP, "*"}, {TK_MULOP, "/"}, EOL, END}},
      {"/***/", {C, EOL, END}},
      {"/*/*/**/*/*/", {C, EOL, END}},
      // After a line end, blanks and the comments after them vanish.
      {"/**/\n  say", {C, EOL, sym("say"), EOL, END}},
      {"/**/\n /* x */ say", {C, EOL, sym("say"), EOL, END}},
      {"/**/\n/* x */say", {C, EOL, C, sym("say"), EOL, END}},
      {"/**/\n /* x */\n", {C, EOL, EOL, END}},
  });
}

TEST(LexemeScanner, EveryOperator) {
  struct Case {
    std::string written;
    Lexeme lexeme;
  };
  const std::vector<Case> cases{
      {"%", {TK_MULOP, "%"}},        {"&&", {TK_OR, "&&"}},
      {"&", {TK_AND, "&"}},          {"(", {TK_LPAREN, "("}},
      {"**", {TK_POWER, "**"}},      {"*", {TK_MULOP, "*"}},
      {"+", {TK_ADDOP, "+"}},        {"-", {TK_ADDOP, "-"}},
      {",", {TK_COMMA, ","}},        {"//", {TK_MULOP, "//"}},
      {"/", {TK_MULOP, "/"}},        {":", {TK_COLON, ":"}},
      {";", {TK_SEMICOLON, ";"}},    {"<>", {TK_COMPARE, "<>"}},
      {"<=", {TK_COMPARE, "<="}},    {"<<=", {TK_COMPARE, "<<="}},
      {"<<", {TK_COMPARE, "<<"}},    {"<", {TK_COMPARE, "<"}},
      {"==", {TK_COMPARE, "=="}},    {"=", {TK_EQUAL, "="}},
      {"><", {TK_COMPARE, "><"}},    {">=", {TK_COMPARE, ">="}},
      {">>=", {TK_COMPARE, ">>="}},  {">>", {TK_COMPARE, ">>"}},
      {">", {TK_COMPARE, ">"}},      {"\\<<", {TK_COMPARE, "\\<<"}},
      {"\\<", {TK_COMPARE, "\\<"}},  {"\\==", {TK_COMPARE, "\\=="}},
      {"\\=", {TK_COMPARE, "\\="}},  {"\\>>", {TK_COMPARE, "\\>>"}},
      {"\\>", {TK_COMPARE, "\\>"}},  {"\\", {TK_NOT, "\\"}},
      {"^<<", {TK_COMPARE, "\\<<"}}, {"^=", {TK_COMPARE, "\\="}},
      {"^>", {TK_COMPARE, "\\>"}},   {"^", {TK_NOT, "\\"}},
      {"|", {TK_OR, "|"}},           {"||", {TK_CONCAT, "||"}},
      {")", {TK_RPAREN, ")"}},
  };
  for (const Case& c : cases) {
    // Written tight, and with a blank, and a blank with a comment, between
    // every two characters and after the operator.
    std::string spaced;
    std::string commented;
    for (char ch : c.written) {
      spaced += std::string(1, ch) + "  ";
      commented += std::string(1, ch) + " /* c\n */ ";
    }
    expect_lexemes({{"/**/a" + c.written + "b", {C, sym("a"), c.lexeme, sym("b"), EOL, END}}});
    if (c.written == ")") continue;  // keeps the blanks after it
    expect_lexemes({
        {"/**/a" + spaced + "b", {C, sym("a"), c.lexeme, sym("b"), EOL, END}},
        {"/**/a " + commented + "b", {C, sym("a"), BL, c.lexeme, sym("b"), EOL, END}},
    });
  }
}

TEST(LexemeScanner, FileEndIsALineEndThenTheEndAgainAndAgain) {
  LexHarness h;
  std::string path = write_temp_file("end.rexx", "/**/x");
  h.run.source_name = path.c_str();
  ASSERT_EQ(get_lexeme(h.run, 0), 0);
  std::vector<TokenCode> codes;
  for (int i = 0; i < 8; ++i) {
    h.run.scan.Gsynk() = 0;
    ASSERT_EQ(get_lexeme(h.run, 1), 0);
    codes.push_back(h.run.scan.scan_stack.codes[1]);
  }
  EXPECT_EQ(codes, (std::vector<TokenCode>{TK_COMMENT, TK_SYMBOL, TK_EOL, TK_EOF, TK_EOL, TK_EOF,
                                           TK_EOL, TK_EOF}));
  EXPECT_EQ(h.run.reader.source_open, 0);
}

TEST(LexemeScanner, PushesOntoTheTopOfTheScanStack) {
  LexHarness h;
  std::string path = write_temp_file("push.rexx", "/**/a 'b'");
  h.run.source_name = path.c_str();
  ASSERT_EQ(get_lexeme(h.run, 0), 0);
  for (int i = 0; i < 4; ++i) ASSERT_EQ(get_lexeme(h.run, 1), 0);
  ASSERT_EQ(h.run.scan.Gsynk(), 3);
  EXPECT_EQ(h.run.scan.scan_stack.codes[0], TK_COMMENT);
  EXPECT_EQ(h.run.scan.scan_stack.codes[1], TK_SYMBOL);
  EXPECT_STREQ(h.run.scan.scan_stack.texts[1], "a");
  EXPECT_EQ(h.run.scan.scan_stack.codes[2], TK_BLANK);
  EXPECT_STREQ(h.run.scan.scan_stack.texts[2], "");
  EXPECT_EQ(h.run.scan.scan_stack.codes[3], TK_STRING);
  EXPECT_STREQ(h.run.scan.scan_stack.texts[3], "b");
}

TEST(LexemeScanner, NeverPushesPastTheScanStack) {
  LexHarness h;
  std::string path = write_temp_file("full.rexx", "/**/a");
  h.run.source_name = path.c_str();
  ASSERT_EQ(get_lexeme(h.run, 0), 0);
  h.run.scan.Gsynk() = 10;
  EXPECT_EQ(get_lexeme(h.run, 1), 1);
  EXPECT_EQ(h.run.scan.Gsynk(), 10);
  EXPECT_EQ(h.console.text, "\nTALPO error: PL syn stack overflow(-1)\n");
}

TEST(LexemeScanner, CommentsCountTheirLines) {
  struct Case {
    std::string source;
    int32_t line_number;
  } cases[] = {
      {"/**/\n\n\n", 1},
      {"/* a\nb\nc */", 3},
      {"/**/\na /* x\ny\nz */ b\n", 3},
      {"/**/\n /*\n\n*/x", 3},
      {"/**/\nx=\n /*\n*/y", 2},
      {"/* /*\n*/\n*/\n", 3},
      {"/**/\n'a/*\n", 1},
      {"/*" + std::string(40000, '\n') + "*/", 40001},  // past a 16-bit counter
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.source));
    LexResult result = lex_source(c.source);
    EXPECT_EQ(result.line_number, c.line_number);
  }
}

struct ErrorCase {
  std::string source;
  std::vector<Lexeme> before;  // delivered before the call that stops
  std::string out;
  int tone_count;
};

void expect_errors(const std::vector<ErrorCase>& cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.source));
    LexResult result = lex_source(c.source);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.lexemes, c.before);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.tones, tones(c.tone_count));
  }
}

std::string invalid(const char* hex) {
  return std::string("\nInvalid character {'") + hex + "'x}\n";
}

TEST(LexemeScanner, InvalidCharactersEndTheRun) {
  struct Byte {
    unsigned char value;
    const char* hex;
  };
  const Byte bytes[] = {
      {0x00, "0"},  {0x01, "1"},  {0x08, "8"},  {0x0B, "B"},  {0x0C, "C"},
      {0x1B, "1B"}, {0x1F, "1F"}, {0x23, "23"}, {0x24, "24"}, {0x40, "40"},
      {0x5B, "5B"}, {0x5D, "5D"}, {0x60, "60"}, {0x7B, "7B"}, {0x7D, "7D"},
      {0x7F, "7F"}, {0x80, "80"}, {0xA0, "A0"}, {0xFF, "FF"},
  };
  for (const Byte& b : bytes) {
    const std::string x(1, static_cast<char>(b.value));
    const std::string text = invalid(b.hex);
    // At the start of a lexeme, and wherever a lexeme tests one more character.
    expect_errors({
        {"/**/\n" + x, {C, EOL}, text, 1},
        {"/**/abc" + x, {C}, text, 1},
        {"/**/12" + x, {C}, text, 1},
        {"/**/1.5e3" + x, {C}, text, 1},
        {"/**/." + x, {C}, text, 1},
        {"/**/a  " + x, {C, sym("a")}, text, 1},
        {"/**/+" + x, {C, {TK_ADDOP, "+"}}, text, 1},
        {"/**/+ " + x, {C, {TK_ADDOP, "+"}}, text, 1},
        {"/**/=" + x, {C}, text, 1},
        {"/**/< <" + x, {C}, text, 1},
        {"/**/\\" + x, {C}, text, 1},
        {"/**/'a'" + x, {C, str("a")}, text, 1},
        {"/**/)" + x, {C, {TK_RPAREN, ")"}}, text, 1},
    });
  }
}

TEST(LexemeScanner, ErrorsAreReportedAndStopTheCall) {
  const std::string l251(251, 'l');
  const std::string unmatched = "\nUnmatched /*\n";
  const std::string bad_number = "\nInvalid number\n";
  const std::string points = "\nToo many decimal points in number\n";
  const std::string exponent_point = "\nDecimal point in exponent\n";
  const std::string long_literal = "\nLiteral greater than 250 characters\n";
  expect_errors({
      // First line.
      {"", {}, "\nFirst line must begin with /*\n", 1},
      {"/", {}, "\nFirst line must begin with /*\n", 1},
      {" /**/", {}, "\nFirst line must begin with /*\n", 1},
      {"\n/**/", {}, "\nFirst line must begin with /*\n", 1},
      {"/ **/", {}, "\nFirst line must begin with /*\n", 1},
      {"say 'hi'", {}, "\nFirst line must begin with /*\n", 1},
      // Comments left open: as a lexeme, or after a blank that is skipped.
      {"/*", {}, unmatched, 1},
      {"/**", {}, unmatched, 1},
      {"/* /* */", {}, unmatched, 1},
      {"/**/a /* x", {C, sym("a"), BL}, unmatched, 1},
      {"/**/a /* /* */ x\n", {C, sym("a"), BL}, unmatched, 1},
      {"/**/\n /* x", {C}, unmatched, 1},
      {"/**/a+ /* x", {C, sym("a")}, unmatched, 1},
      {"/**/a< /* x", {C, sym("a")}, unmatched, 1},
      // Strings.
      {"/**/say 'abc\n'", {C, sym("say"), BL}, "\nUnmatched '\n", 1},
      {"/**/say \"abc\n\"", {C, sym("say"), BL}, "\nUnmatched \"\n", 1},
      {"/**/say '\n", {C, sym("say"), BL}, "\nUnmatched '\n", 1},
      // The end of the data cuts a literal as a line end does.
      {"/**/say 'abc", {C, sym("say"), BL}, "\nUnmatched '\n", 1},
      {"/**/say \"", {C, sym("say"), BL}, "\nUnmatched \"\n", 1},
      {"/**/say 'ab\x1a'\n", {C, sym("say"), BL}, "\nUnmatched '\n", 1},
      {"/**/say '" + std::string(250, 'q'), {C, sym("say"), BL}, "\nUnmatched '\n", 1},
      {"/**/'" + l251 + "'", {C}, long_literal, 1},
      {"/**/'" + std::string(250, 'q') + "'''", {C}, long_literal, 1},
      // Numbers.
      {"/**/1e+x", {C}, bad_number, 1},
      {"/**/1e-", {C}, bad_number, 1},
      {"/**/1e+#", {C}, bad_number, 1},
      {"/**/1.2.3", {C}, points, 1},
      {"/**/..5.", {C, {TK_PERIOD, "."}}, points, 1},
      {"/**/1.5e5.1", {C}, points + bad_number, 2},
      {"/**/1e5.1", {C}, exponent_point + bad_number, 2},
      {"/**/1e+55.", {C}, exponent_point + bad_number, 2},
      // Symbols.
      {"/**/" + l251,
       {C},
       "\nREXX error: name length greater than 250 chars; " + l251.substr(1) + "\n",
       0},
  });
}

TEST(LexemeScanner, UnknownModeIsReported) {
  for (int16_t mode : {2, -1, 7}) {
    SCOPED_TRACE(mode);
    LexHarness h;
    EXPECT_EQ(get_lexeme(h.run, mode), 1);
    EXPECT_EQ(h.console.text, "\nTALPO error: Scan argument was " + std::to_string(mode) + "\n");
    EXPECT_EQ(h.speaker.log, kErrorTone);
  }
}

TEST(LexemeScanner, FilesThatCannotBeOpened) {
  const std::string dir = make_temp_dir();
  const std::string file = write_temp_file("plain.rexx", "/**/");
  for (const std::string& name :
       {dir + "/missing.rexx", dir, file + "/inside", std::string("no/such/prog")}) {
    SCOPED_TRACE(name);
    LexResult result = lex_file(name);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.lexemes.empty());
    EXPECT_EQ(result.out, "\nTALPO error: Unable to open " + name + "\n");
    EXPECT_EQ(result.tones, kErrorTone);
  }
}

TEST(LexemeScanner, AnUnreadableFileCannotBeOpened) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  std::string path = write_temp_file("locked.rexx", "/**/");
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  LexResult result = lex_file(path);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.out, "\nTALPO error: Unable to open " + path + "\n");
}

}  // namespace
}  // namespace talpo::testing
