// The texts of every numbered message, kept apart from the catalogue the
// program prints from, so that a wrong catalogue text fails the end-to-end
// tests.  Transcribed from the message documentation; the two lines of a
// two-line message are joined by "\n".  A text is printed between a leading
// and a trailing line end.
#pragma once

#include <string>
#include <string_view>

namespace talpo::testing {

struct MessageText {
  int number;
  const char* text;  // %d, %X, %c and %s stand for the value shown
};

extern const MessageText kUserMessages[];
extern const std::size_t kUserMessageCount;
extern const MessageText kInternalReports[];
extern const std::size_t kInternalReportCount;

// The user message with this number, or nullptr.
const MessageText* find_user_message(int number);

// Whether `text` is `format` with its %d, %X, %c and %s filled in.
bool fits_format(std::string_view format, std::string_view text);

// Whether `text` fits one of the texts above.
bool is_known_message(std::string_view text);

}  // namespace talpo::testing
