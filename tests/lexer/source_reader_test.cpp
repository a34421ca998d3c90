// The source reader: the window and its draining, the bytes it delivers,
// the character check, block reads, and sources that try its limits.
#include "lexer/source_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "lexer/lex_harness.h"

namespace talpo::testing {
namespace {

// A copy of the reader's state at one moment, so a check on it still holds the old values after
// the reader slides on.
struct Window {
  std::vector<int16_t> slots;
  int16_t source_open;
};

Window window_of(const Run& run) {
  const SourceReader& reader = run.reader;
  // The inner braces take two pointers, so they build the vector from the range between them: the
  // five slots are copied in order, slot 0 being the next character.
  return {{reader.lookahead, reader.lookahead + 5}, reader.source_open};
}

TEST(SourceReader, OpenFillsTheWindowAndClosesShortFiles) {
  struct Case {
    std::string source;
    std::vector<int16_t> slots;
    int16_t open_after_fill;
  } cases[] = {
      {"/*", {'/', '*', -1, -1, -1}, 0},
      {"/*a", {'/', '*', 'a', -1, -1}, 0},
      {"/*ab", {'/', '*', 'a', 'b', -1}, 1},
      {"/*abc", {'/', '*', 'a', 'b', 'c'}, 1},
      {"/*\r\na\x1a", {'/', '*', '\n', 'a', -1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.source));
    // A new harness for each case, so no window or open flag is carried over from the file before.
    LexHarness h;
    std::string path = write_temp_file("open.rexx", c.source);
    h.run.source_name = path.c_str();
    ASSERT_EQ(open_source(h.run), 0);
    Window window = window_of(h.run);
    EXPECT_EQ(window.slots, c.slots);
    EXPECT_EQ(window.source_open, c.open_after_fill);
    // Filling consumes nothing: position 0 means that the whole window is still to be read.
    EXPECT_EQ(h.run.reader.lookahead_pos, 0);
  }
}

// Starts from the window '/', '*', 'a', 'b', -1 with the source still open. The first slide moves
// that -1 into slot 3, which closes the source. The last step repeats the one before it: sliding a
// window that holds nothing but -1 must change nothing.
TEST(SourceReader, TheWindowDrainsToEndOfFile) {
  LexHarness h;
  std::string path = write_temp_file("drain.rexx", "/*ab");
  h.run.source_name = path.c_str();
  ASSERT_EQ(open_source(h.run), 0);
  // One slide per step: -1 reaches slot 3, the stream closes, -1 fills in.
  const std::vector<Window> steps{
      {{'*', 'a', 'b', -1, -1}, 0}, {{'a', 'b', -1, -1, -1}, 0}, {{'b', -1, -1, -1, -1}, 0},
      {{-1, -1, -1, -1, -1}, 0},    {{-1, -1, -1, -1, -1}, 0},
  };
  for (const Window& expected : steps) {
    // The position says how many slots are used up. The slide drops that many from the front,
    // refills the back and sets the position to 0 again, so it has to be set before each call.
    h.run.reader.lookahead_pos = 1;
    shift_lookahead(h.run.reader);
    Window window = window_of(h.run);
    EXPECT_EQ(window.slots, expected.slots);
    EXPECT_EQ(window.source_open, expected.source_open);
    EXPECT_EQ(h.run.reader.lookahead_pos, 0);
  }
}

TEST(SourceReader, ASlideOfSeveralPlacesReadsOneCharacterEach) {
  LexHarness h;
  std::string path = write_temp_file("slide.rexx", "/*abcdefg");
  h.run.source_name = path.c_str();
  ASSERT_EQ(open_source(h.run), 0);
  // From '/', '*', 'a', 'b', 'c' three places go, 'b' and 'c' move to the front, and 'd', 'e', 'f'
  // are read behind them.
  h.run.reader.lookahead_pos = 3;
  shift_lookahead(h.run.reader);
  EXPECT_EQ(window_of(h.run).slots, (std::vector<int16_t>{'b', 'c', 'd', 'e', 'f'}));
  // Five is the whole window, so nothing is kept. Only 'g' is left in the file, and the other four
  // slots get -1; as slot 3 is among them, the same slide closes the source.
  h.run.reader.lookahead_pos = 5;
  shift_lookahead(h.run.reader);
  EXPECT_EQ(window_of(h.run).slots, (std::vector<int16_t>{'g', -1, -1, -1, -1}));
  EXPECT_EQ(h.run.reader.source_open, 0);
}

// Every byte comes through as 0..255, except that carriage returns vanish
// and a Ctrl-Z ends the data.
TEST(SourceReader, DeliversEveryByteUnsigned) {
  std::string bytes;
  for (int value = 0; value < 256; ++value) {
    if (value != 26) bytes += static_cast<char>(value);
  }
  // The two rounds put more bytes after the first 255, so a reader that took it for the end would
  // come out short. "after" is a literal of its own because in one literal its first two letters
  // would be read as digits of the hex escape.
  std::string source = "/*" + bytes + bytes + "\x1a" + "after";
  // Each round gives 254 values, since 13 is in the source but must not arrive and 26 is in
  // neither; with the two opening characters that makes 510.
  std::vector<int16_t> expected{'/', '*'};
  for (int round = 0; round < 2; ++round) {
    for (int value = 0; value < 256; ++value) {
      if (value != 13 && value != 26) expected.push_back(static_cast<int16_t>(value));
    }
  }
  LexHarness h;
  std::string path = write_temp_file("bytes.rexx", source);
  h.run.source_name = path.c_str();
  ASSERT_EQ(open_source(h.run), 0);
  std::vector<int16_t> delivered;
  // Looks at slot 0 before each slide, so the first character is counted too. A byte of 255
  // widened with its sign would be -1, the value that fills the window past the end, and would
  // stop this loop early.
  for (int16_t ch = h.run.reader.lookahead[0]; ch != kEndOfFile; ch = h.run.reader.lookahead[0]) {
    delivered.push_back(ch);
    h.run.reader.lookahead_pos = 1;
    shift_lookahead(h.run.reader);
  }
  EXPECT_EQ(delivered, expected);
}

// Runs over the end mark -1 and all 256 byte values, so a change to the accepted set shows up in
// either direction.
TEST(SourceReader, CheckCharacterAcceptsExactlyTheValidOnes) {
  const std::string reserved = "#$@[]`{}";
  for (int ch = -1; ch < 256; ++ch) {
    SCOPED_TRACE(ch);
    // Besides the end mark, tab and line feed, only printable ASCII outside the reserved set
    // passes. Carriage return and Ctrl-Z are refused here, even where the reader would have taken
    // them out before any check.
    bool valid =
        ch == -1 || ch == 9 || ch == 10 ||
        (ch >= 32 && ch <= 126 && reserved.find(static_cast<char>(ch)) == std::string::npos);
    // The console text and the tone log must start empty for each value, or one refused character
    // would spoil the checks of the next.
    LexHarness h;
    EXPECT_EQ(check_character(h.run, static_cast<int16_t>(ch)), valid);
    if (valid) {
      EXPECT_EQ(h.console.text, "");
      EXPECT_TRUE(h.speaker.log.empty());
    } else {
      char hex[8];
      // The code is printed in upper case without padding: 1 gives {'1'x} and 127 gives {'7F'x}.
      // The one negative value is valid and never gets here, so two digits are the most.
      std::snprintf(hex, sizeof hex, "%X", ch);
      EXPECT_EQ(h.console.text, std::string("\nInvalid character {'") + hex + "'x}\n");
      EXPECT_EQ(h.speaker.log, kErrorTone);
    }
  }
}

// A file whose `payload` begins at `offset` - `into` from its start, so that
// payload[into] is the byte at `offset`; the pad is one comment.
std::string placed(std::size_t offset, std::size_t into, const std::string& payload) {
  // The four comment signs and the blanks add up to `offset` - `into` bytes: with 100 and 3, 93
  // blanks make a pad of 97, and payload[3] is byte 100. `offset` must be at least `into` + 4, or
  // the unsigned subtraction wraps to a huge length.
  return "/*" + std::string(offset - into - 4, ' ') + "*/" + payload;
}

// The cases put line ends, carriage returns, a Ctrl-Z, quotes and comment signs on or next to the
// edge. The last one fills the whole second block with carriage returns: a block that yields no
// character must lead to the next read, not to the end. A last line without a line feed still gets
// its TK_EOL, but a final line feed does not add a second one.
TEST(SourceReader, BlockBoundaries) {
  const Lexeme C{TK_COMMENT};
  const Lexeme EOL{TK_EOL};
  const Lexeme END{TK_EOF};
  const std::size_t edge = kBlockSize;  // offset of the first byte of the second block
  struct Case {
    std::string source;
    std::vector<Lexeme> expected;
  } cases[] = {
      {placed(edge, 3, "\nabcdef"), {C, EOL, {TK_SYMBOL, "abcdef"}, EOL, END}},
      {placed(edge - 1, 1, "\n\r\nx"), {C, EOL, EOL, {TK_SYMBOL, "x"}, EOL, END}},
      {placed(edge - 1, 2, "\na\rb"), {C, EOL, {TK_SYMBOL, "ab"}, EOL, END}},
      {placed(edge, 3, "\na\r\r\rb"), {C, EOL, {TK_SYMBOL, "ab"}, EOL, END}},
      {placed(edge, 2, "\na\x1a b"), {C, EOL, {TK_SYMBOL, "a"}, EOL, END}},
      {placed(edge, 1, "\n\x1a b"), {C, EOL, END}},
      {placed(edge, 2, "\n'\r'x y"),
       {C, EOL, {TK_STRING, ""}, {TK_BLANK}, {TK_SYMBOL, "y"}, EOL, END}},
      {placed(edge - 1, 6, "\n/* x */y"), {C, EOL, C, {TK_SYMBOL, "y"}, EOL, END}},
      {placed(edge - 1, 4, "\n/* x */y"), {C, EOL, C, {TK_SYMBOL, "y"}, EOL, END}},
      {placed(edge, 0, "\n"), {C, EOL, END}},
      {placed(edge - 1, 0, "\n"), {C, EOL, END}},
      {placed(edge, 0, ""), {C, EOL, END}},
      {placed(edge, 1, "\n" + std::string(kBlockSize + 10, '\r') + "z"),
       {C, EOL, {TK_SYMBOL, "z"}, EOL, END}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.size());
    LexResult result = lex_source(c.source);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.lexemes, c.expected);
  }
}

// In modern a carriage return ends a line as a line feed does, and CRLF is
// one line end, also where a block ends between the two.
TEST(SourceReader, ModernCarriageReturnsEndLines) {
  const Lexeme C{TK_COMMENT};
  const Lexeme EOL{TK_EOL};
  const Lexeme END{TK_EOF};
  const Lexeme A{TK_SYMBOL, "a"};
  const Lexeme B{TK_SYMBOL, "b"};
  // With `into` 1 the first carriage return is the last byte of the first block, so whether a line
  // feed belongs to it is known only from the second block.
  const std::size_t edge = kBlockSize;
  struct Case {
    std::string source;
    std::vector<Lexeme> expected;
  } cases[] = {
      {"/**/\ra\rb\r", {C, EOL, A, EOL, B, EOL, END}},
      {"/**/\r\na\r\nb", {C, EOL, A, EOL, B, EOL, END}},
      {"/**/\r\ra\n\rb", {C, EOL, EOL, A, EOL, EOL, B, EOL, END}},
      {"/**/\n\r\na", {C, EOL, EOL, A, EOL, END}},
      {placed(edge, 1, "\r\na\rb"), {C, EOL, A, EOL, B, EOL, END}},
      {placed(edge, 1, "\r\ra"), {C, EOL, EOL, A, EOL, END}},
      {placed(edge, 1, "\ra"), {C, EOL, A, EOL, END}},
  };
  for (const Case& c : cases) {
    // Shows just the last 12 bytes, since the padded sources are about a block long and differ at
    // their tails.
    SCOPED_TRACE(
        ::testing::PrintToString(c.source.substr(c.source.size() > 12 ? c.source.size() - 12 : 0)));
    LexResult result = lex_source(c.source, modern_dialect);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.lexemes, c.expected);
  }
  // Classic keeps dropping them: the lines join.
  EXPECT_EQ(lex_source("/**/\ra\rb").lexemes,
            (std::vector<Lexeme>{C, {TK_SYMBOL, "ab"}, EOL, END}));
}

// In modern a Ctrl-Z ends the data only as its last byte; before other
// bytes it is a character, in a string as anywhere (classic ends there).
TEST(SourceReader, ModernCtrlZEndsTheDataOnlyAsTheLastByte) {
  const Lexeme C{TK_COMMENT};
  const Lexeme EOL{TK_EOL};
  const Lexeme END{TK_EOF};
  const Lexeme A{TK_SYMBOL, "a"};
  EXPECT_EQ(lex_source("/**/\na\x1a", modern_dialect).lexemes,
            (std::vector<Lexeme>{C, EOL, A, EOL, END}));
  // The Ctrl-Z between the quotes is kept as text, while the one after them is the last byte and
  // is dropped.
  EXPECT_EQ(lex_source("/**/\n'\x1a'\x1a", modern_dialect).lexemes,
            (std::vector<Lexeme>{C, EOL, {TK_STRING, "\x1a"}, EOL, END}));
  EXPECT_NE(lex_source("/**/\na\x1a\x1a", modern_dialect).status, 0);  // 701
  EXPECT_EQ(lex_source("/**/\na\x1a b").lexemes, (std::vector<Lexeme>{C, EOL, A, EOL, END}));
  // The last byte of a block is the data's last only when nothing follows.
  const std::string string_across_the_edge = placed(kBlockSize - 1, 2, "\n'\x1a' b\x1a");
  EXPECT_EQ(
      lex_source(string_across_the_edge, modern_dialect).lexemes,
      (std::vector<Lexeme>{C, EOL, {TK_STRING, "\x1a"}, {TK_BLANK}, {TK_SYMBOL, "b"}, EOL, END}));
  // Here the Ctrl-Z stands at the same offset but the file ends with the block, so it is dropped.
  // The two cases differ only in what the next read brings.
  EXPECT_EQ(lex_source(placed(kBlockSize - 1, 2, "\na\x1a"), modern_dialect).lexemes,
            (std::vector<Lexeme>{C, EOL, A, EOL, END}));
}

// Symbols and strings are read in the block itself up to where the window
// would leave it; one that crosses the edge at any point is still whole.
TEST(SourceReader, TextsCrossingTheBlockEdgeStayWhole) {
  const Lexeme C{TK_COMMENT};
  const Lexeme EOL{TK_EOL};
  const Lexeme END{TK_EOF};
  const std::string name = "abcdefghij.k!?_";
  // The name takes payload bytes 1 to 15, the blank 16 and the opening quote 17, so the edge falls
  // before each character of the name, the blank, the quote, and the 'x' and 'y' of the string.
  for (std::size_t into = 1; into < 20; ++into) {
    SCOPED_TRACE(into);
    const std::string source = placed(kBlockSize, into, "\n" + name + " 'xy''z\tw'" + name + "=");
    LexResult result = lex_source(source);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.lexemes, (std::vector<Lexeme>{C,
                                                   EOL,
                                                   {TK_SYMBOL, name},
                                                   {TK_BLANK},
                                                   {TK_STRING, "xy'z\tw"},
                                                   {TK_SYMBOL, name},
                                                   {TK_EQUAL, "="},
                                                   EOL,
                                                   END}));
  }
}

TEST(SourceReader, ManyBlocksOfCrLfLines) {
  const std::string line = "say 'abc''d' x.y+1.5e3 /* c */ \"q\"x;\r\n";
  // The x right after "q" belongs to the string and gives no lexeme of its own, and the carriage
  // return gives none either.
  const std::vector<Lexeme> per_line{
      {TK_SYMBOL, "say"}, {TK_BLANK},      {TK_STRING, "abc'd"}, {TK_BLANK},
      {TK_SYMBOL, "x.y"}, {TK_ADDOP, "+"}, {TK_NUMBER, "1.5e3"}, {TK_BLANK},
      {TK_COMMENT},       {TK_BLANK},      {TK_STRING, "q"},     {TK_SEMICOLON, ";"},
      {TK_EOL},
  };
  std::string source = "/* many */\r\n";
  std::vector<Lexeme> expected{{TK_COMMENT}, {TK_EOL}};
  while (source.size() < 5 * kBlockSize) {
    source += line;
    expected.insert(expected.end(), per_line.begin(), per_line.end());
  }
  // Every line ended with a line feed, so no further TK_EOL comes before the end.
  expected.emplace_back(TK_EOF);
  LexResult result = lex_source(source);
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.lexemes, expected);
}

// Sources that try the limits end in order, reading and writing nothing
// outside a buffer (the sanitizer build watches).
TEST(SourceReader, DeepNestingCostsNoStack) {
  // A scanner that called itself for each open comment would need 100000 frames at the larger
  // depth.
  for (int depth : {10000, 100000}) {
    SCOPED_TRACE(depth);
    std::string opened;
    std::string closed;
    for (int i = 0; i < depth; ++i) {
      opened += "/*\n";
      closed += "*/";
    }
    LexResult whole = lex_source(opened + closed + "x");
    EXPECT_EQ(whole.status, 0);
    EXPECT_EQ(whole.lexemes,
              (std::vector<Lexeme>{{TK_COMMENT}, {TK_SYMBOL, "x"}, {TK_EOL}, {TK_EOF}}));
    EXPECT_EQ(whole.line_number, 1 + depth);

    // Leaving out one closing pair keeps the outermost comment open at the end of the data, which
    // is an error however many inner ones were closed.
    LexResult open = lex_source(opened + closed.substr(2));
    EXPECT_EQ(open.status, 1);
    EXPECT_EQ(open.out, "\nUnmatched /*\n");

    // The same comment, now met after a blank on a later line, must fail with the same message.
    LexResult after_blank = lex_source("/**/\n " + opened + closed.substr(2));
    EXPECT_EQ(after_blank.status, 1);
    EXPECT_EQ(after_blank.out, "\nUnmatched /*\n");
  }
}

TEST(SourceReader, StrangeBytesNeverEscapeTheBuffers) {
  std::string all;  // every byte but the Ctrl-Z, which would end the data
  for (int value = 0; value < 256; ++value) {
    if (value != 26) all += static_cast<char>(value);
  }
  // The literals with NUL bytes carry their lengths, since a plain C string would stop at the
  // first NUL. The substr(11) drops the values 0 to 10, and with them the line feed, from the
  // quoted text.
  const std::string sources[] = {
      std::string("/*\0\0*/\0", 7),       std::string("/**/'\0\0'\0", 9),
      std::string("/**/x\0", 6),          "/*" + all + "*/\n" + all,
      "/**/'" + all.substr(11) + "'",     "/**/\"" + all + all + all + "\"",
      "/**/" + std::string(5000, '\xff'), "/**/" + std::string(5000, '\x80'),
  };
  for (const std::string& source : sources) {
    SCOPED_TRACE(source.size());
    LexResult result = lex_source(source);
    // Status 1 is tested first, so back() is not called on a failed run, whose list may be empty.
    EXPECT_TRUE(result.status == 1 || result.lexemes.back().code == TK_EOF);
  }
}

// A small generator of sources from the characters that matter most.
TEST(SourceReader, RandomSourcesEndInOrder) {
  const std::string alphabet = "/*'\"\n  ab1.eE+-=<>\\^|&%(),;:\t~x#\x80\x1a\r";
  const std::string path = make_temp_dir() + "/random.rexx";
  // A fixed seed gives the same 3000 sources on every run, so a failing round can be repeated. The
  // unsigned arithmetic wraps by definition, and the shift discards the low bits, which repeat
  // soonest in such a generator.
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string source = "/*";
    std::size_t length = next() % 300;
    for (std::size_t i = 0; i < length; ++i) source += alphabet[next() % alphabet.size()];
    // The temporary stream is destroyed at the end of this statement, so the file is written out
    // and closed before it is read; truncation removes the tail of a longer source from an earlier
    // round.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << source;
    LexResult result = lex_file(path);
    // Most of these sources need not be valid, so a failing status is accepted; a run that reports
    // success must have reached the end of the file.
    if (result.status == 0) {
      ASSERT_FALSE(result.lexemes.empty());
      EXPECT_EQ(result.lexemes.back().code, TK_EOF);
    }
  }
}

}  // namespace
}  // namespace talpo::testing
