// The message texts the end-to-end tests expect.
#include "e2e/message_texts.h"

#include <cctype>
#include <iterator>

namespace talpo::testing {

// number, text
const MessageText kUserMessages[] = {
    {1, "The name of the REXX program is a required parameter"},
    {4, "TALPO error: PL syn stack overflow(%d)"},
    {5, "TALPO error: PL subroutine stack underflow"},
    {6, "TALPO error: PL subroutine stack overflow"},
    {301, "Too many arguments"},
    {303, "Incomplete DO"},
    {304, "Incomplete SELECT"},
    {305, "DO control variable name doesn't match END name"},
    {306, "ITERATE/LEAVE name doesn't match DO name"},
    {307, "TALPO Error: Expression stack overflow"},
    {308, "TALPO Error: Expression stack underflow"},
    {309, "TALPO Error: CALL/FUNCTION depth stack overflow"},
    {501, "Unmatched /*"},
    {502, "Invalid number"},
    {503, "Too many decimal points in number"},
    {504, "Decimal point in exponent"},
    {505, "Literal greater than 250 characters"},
    {3002, "First line must begin with /*"},
    {3005, "Function or Call statement\nComma or closing parenthesis expected"},
    {3006, "Invalid variable"},
    {3007, "Unexpected symbol after address keyword"},
    {3008, "Integer or parenthesis expected after +, - or ="},
    {3009, ") expected after DROP name list"},
    {3010, "Unmatched \"(\" in expression"},
    {3011, "Invalid expression after VALUE keyword"},
    {3012, "Illegal term in ARG or PULL or PARSE template"},
    {3013, "Invalid Call; string or symbol expected"},
    {3014, "Invalid term after CALL keyword"},
    {3015, "Invalid keyword after CALL OFF\nERROR, FAILURE, HALT, NOTREADY expected"},
    {3016, "Invalid keyword after CALL ON\nERROR, FAILURE, HALT, NOTREADY expected"},
    {3017, "CALL statement; invalid expression after comma"},
    {3019, "Invalid sub-keyword found after CALL"},
    {3020, "Trapname expected after CALL ON ... NAME"},
    {3021, "Invalid data on end of clause"},
    {3022, "Invalid DO syntax"},
    {3023, "Unexpected or unmatched END"},
    {3024, "THEN expected"},
    {3025, "Symbol expected"},
    {3026, "WHEN expected"},
    {3027, "Incomplete SELECT"},
    {3029, "Invalid TRACE request"},
    {3030, "Unexpected WHEN or OTHERWISE"},
    {3031, "Invalid DO; WHILE or UNTIL expected"},
    {3032, "Unknown or unexpected keyword"},
    {3101, "Invalid expression 1"},
    {3102, "Invalid expression 2"},
    {3103, "Invalid expression 3"},
    {3104, "Invalid expression 4"},
    {3105, "Invalid expression 5"},
    {3106, "Invalid expression 6"},
    {3107, "Invalid expression 7"},
    {3108, "Invalid expression 8"},
    {3110, "Invalid expression 10"},
    {4001, "Invalid statement 4001"},
    {4003, "Invalid statement 4003"},
    {4004, "Invalid statement 4004"},
    {4005, "Invalid statement 4005"},
    {4006, "Invalid statement 4006"},
    {4007, "Symbol expected after NUMERIC"},
    {4008, "Invalid statement 4008"},
    {4009, "Invalid statement 4009"},
    {4010, "Invalid statement 4010"},
    {4011, "Invalid statement 4011"},
    {4012, "Invalid statement 4012"},
    {4013, "Invalid sub-keyword found after PROCEDURE"},
    {4014, "Invalid statement 4014"},
    {4015, "Invalid statement 4015"},
    {4016, "Invalid statement 4016"},
    {4017, "Invalid statement 4017"},
    {4018, "Invalid statement 4018"},
    {4019, "String or symbol expected after SIGNAL"},
    {4022, "Invalid SIGNAL sub_keyword found"},
    {4023, "Invalid expression 4023"},
    {4024, "Invalid sub-keyword found after SIGNAL"},
    {4025, "Invalid trapname after SIGNAL ON ... NAME"},
    {4026, "Invalid statement 4026"},
    {4028, "Invalid expression after TRACE"},
    {4101, "Invalid expression 4101"},
    {4102, "Invalid expression; unexpected end-of-line"},
    {4104, "Invalid expression after ARG or PULL keyword"},
    {4105, "Invalid expression 4105"},
    {4106, "Invalid expression 4106"},
    {9002, "REGET error: Gsynk > 2"},
    {9003, "REGET error: SCAN PL-5 called after non-symbol"},
    {9004, "REGET error: Unexpected stack contents after scan S3"},
};
// std::size needs the array's bound, which the header's declarations leave out, so the count is
// defined here, after its table, and follows the rows by itself.
const std::size_t kUserMessageCount = std::size(kUserMessages);

// number, text
const MessageText kInternalReports[] = {
    {701, "Invalid character {'%X'x}"},
    {702, "Unmatched %c"},
    {703, "TALPO error: Scan argument was %d"},
    {704, "TALPO error: Unable to open %s"},
    {4001, "TALPO error: Invalid action routine %d"},
    {4003, "TALPO error: PL any mis-match at %d"},
    {4004, "TALPO error: Unknown token left on stack: %d"},
    {4005, "TALPO error: PL symbol mis-match at %d"},
};
const std::size_t kInternalReportCount = std::size(kInternalReports);

// Searches kUserMessages alone. 4001, 4003, 4004 and 4005 also number internal reports, so a
// lookup of 4001 gives "Invalid statement 4001" and not the action routine report. The pointer
// goes into the static table, so it stays valid and must not be freed.
const MessageText* find_user_message(int number) {
  for (const MessageText& message : kUserMessages) {
    if (message.number == number) return &message;
  }
  return nullptr;
}

namespace {

// Upper case only, as printf writes %X: "1A" is a value, "1a" is not. The cast is needed because
// std::isdigit is undefined for a negative char, which a byte above 127 may be.
bool is_hex_digit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F');
}

// How many characters a conversion may take at the start of `text`: the
// longest run it accepts; %s also accepts shorter runs, tried by the caller.
std::size_t conversion_length(char conversion, std::string_view text) {
  std::size_t length = 0;
  switch (conversion) {
    case 'd':
      // A minus sign counts only in front of the digits: "50)" gives 2, and ")" gives 0, which
      // fits_format treats as no fit.
      if (!text.empty() && text[0] == '-') ++length;
      while (length < text.size() && std::isdigit(static_cast<unsigned char>(text[length])))
        ++length;
      return length;
    case 'X':
      while (length < text.size() && is_hex_digit(text[length])) ++length;
      return length;
    case 'c':
      return text.empty() ? 0 : 1;
    // %s can take everything that is left, blanks and line ends included.
    default:
      return text.size();
  }
}

}  // namespace

// Matches from the front, one literal character or one conversion per call, and leaves the
// remainder to a recursive call, so the depth is bounded by the length of the format.
bool fits_format(std::string_view format, std::string_view text) {
  // Format and text must run out together. This anchors the match at the end: "Invalid expression
  // 3" does not fit "Invalid expression 31", because "1" is left over.
  if (format.empty()) return text.empty();
  // A "%" that ends the format is compared as an ordinary character, which keeps format[1] below
  // within bounds. The test for empty text must come before text[0] is read.
  if (format[0] != '%' || format.size() < 2) {
    return !text.empty() && text[0] == format[0] && fits_format(format.substr(1), text.substr(1));
  }
  const char conversion = format[1];
  const std::size_t longest = conversion_length(conversion, text);
  // Only %s may give characters back. For the others shortest equals longest, so the loop below
  // tries one length.
  const std::size_t shortest = conversion == 's' ? 1 : longest;
  // Must stay ahead of the loop: with longest and shortest both 0, the unsigned length would wrap
  // round on --length, the condition would still hold, and substr would throw. It also makes a
  // conversion without a value fail, as in "overflow()" against "overflow(%d)".
  if (longest == 0) return false;
  // Longest run first, then one character less each time, so that literal text after a %s could
  // still find its match. %s stops at 1 and is never empty.
  for (std::size_t length = longest; length >= shortest; --length) {
    if (fits_format(format.substr(2), text.substr(length))) return true;
  }
  return false;
}

// The text must come without the line ends printed around it, since a leftover "\n" fits no
// format. Both tables are searched because the output shows a text without saying which table it
// belongs to.
bool is_known_message(std::string_view text) {
  for (const MessageText& message : kUserMessages) {
    if (fits_format(message.text, text)) return true;
  }
  for (const MessageText& message : kInternalReports) {
    if (fits_format(message.text, text)) return true;
  }
  return false;
}

}  // namespace talpo::testing
