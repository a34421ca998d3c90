// The one walker of the text rules over bytes as they are.  Lines are
// passed with memchr where only a line feed ends them, so that a long line
// costs no more than a scan of its bytes.
#include <talpo/text.h>

#include <cstring>

namespace talpo {

namespace {

constexpr char kCtrlZ = 26;

}  // namespace

std::size_t data_end(std::string_view bytes, TextRules rules) {
  switch (rules.ctrl_z) {
    case CtrlZ::ends_data: {
      const void* found = bytes.empty() ? nullptr : std::memchr(bytes.data(), kCtrlZ, bytes.size());
      return found == nullptr
                 ? bytes.size()
                 : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
    }
    case CtrlZ::ends_data_as_last:
      return !bytes.empty() && bytes.back() == kCtrlZ ? bytes.size() - 1 : bytes.size();
    case CtrlZ::character:
      break;
  }
  return bytes.size();
}

std::size_t find_line_end(std::string_view bytes, std::size_t at, std::size_t end,
                          TextRules rules) {
  if (at >= end) return end;
  if (!rules.carriage_return_ends_line) {
    const void* found = std::memchr(bytes.data() + at, '\n', end - at);
    return found == nullptr
               ? end
               : static_cast<std::size_t>(static_cast<const char*>(found) - bytes.data());
  }
  // Either byte, in one pass: a memchr for each would scan past this line
  // to the next of the other, which a file without it makes quadratic.
  while (at < end && bytes[at] != '\n' && bytes[at] != '\r') ++at;
  return at;
}

}  // namespace talpo
