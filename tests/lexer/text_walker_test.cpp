// The walker of the text rules: the lines and the end of the data that
// every reader of the bytes as they are (offsets, suppression comments, the
// editor's lines) takes from it, in each set of rules.
#include <gtest/gtest.h>
#include <talpo/text.h>

#include <string>
#include <string_view>

namespace talpo {
namespace {

constexpr TextRules kLineFeedOnly = {false, CtrlZ::ends_data};         // the classic dialect's
constexpr TextRules kEveryLineEnd = {true, CtrlZ::ends_data_as_last};  // the modern dialect's

// The lines of `bytes` up to the end of the data, each followed by "|".
std::string lines_of(std::string_view bytes, TextRules rules) {
  const std::size_t end = data_end(bytes, rules);
  std::string lines;
  std::size_t at = 0;
  while (at < end) {
    const std::size_t line_end = find_line_end(bytes, at, end, rules);
    for (std::size_t k = at; k < line_end; ++k) {
      if (is_character(bytes[k], rules)) lines += bytes[k];
    }
    lines += '|';
    at = line_end + line_end_length(bytes, line_end, end, rules);
  }
  return lines;
}

TEST(TextWalker, LinesAndTheEndOfTheData) {
  struct Case {
    const char* name;
    std::string bytes;
    TextRules rules;
    const char* lines;
  };
  const Case cases[] = {
      {"LF", "a\nb\n", kLineFeedOnly, "a|b|"},
      {"CRLF, the CR dropped", "a\r\nb\r\n", kLineFeedOnly, "a|b|"},
      {"a lone CR joins two lines", "a\rb\n", kLineFeedOnly, "ab|"},
      {"the first Ctrl-Z ends the data", std::string("a\n\x1a b\n"), kLineFeedOnly, "a|"},
      {"CRLF is one line end", "a\r\nb", kEveryLineEnd, "a|b|"},
      {"a lone CR ends a line", "a\rb\r\rc", kEveryLineEnd, "a|b||c|"},
      {"LF CR is two line ends", "a\n\rb", kEveryLineEnd, "a||b|"},
      {"a Ctrl-Z before the last byte stays", std::string("a\x1a\nb\x1a"), kEveryLineEnd,
       "a\x1a|b|"},
      {"only the last Ctrl-Z goes", std::string("a\x1a\x1a"), kEveryLineEnd, "a\x1a|"},
      {"the editor's: every Ctrl-Z stays", std::string("a\rb\x1a"), kEditorTextRules, "a|b\x1a|"},
      {"no bytes", "", kEveryLineEnd, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(lines_of(c.bytes, c.rules), c.lines);
  }
}

TEST(TextWalker, ALineEndCutByTheEndIsOneByte) {
  EXPECT_EQ(line_end_length("a\r\n", 1, 2, kEveryLineEnd), 1u);
  EXPECT_EQ(line_end_length("a\r\n", 1, 3, kEveryLineEnd), 2u);
  EXPECT_EQ(line_end_length("a\r\n", 1, 3, kLineFeedOnly), 0u);
  EXPECT_EQ(line_end_length("a", 1, 1, kEveryLineEnd), 0u);
}

}  // namespace
}  // namespace talpo
