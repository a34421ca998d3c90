// Reading and writing framed messages.
#include "lsp/transport.h"

#include <algorithm>
#include <cctype>

namespace talpo::lsp {

namespace {

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Decimal digits only, no larger than `limit`; otherwise false.
bool parse_length(std::string_view text, std::size_t limit, std::size_t& length) {
  if (text.empty()) return false;
  length = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    length = length * 10 + static_cast<std::size_t>(c - '0');
    if (length > limit) return false;
  }
  return true;
}

}  // namespace

// One header line without its "\r\n" (a bare "\n" ends it too).  A line
// longer than the limit is read to its end and reported, not kept.
MessageReader::Line MessageReader::read_line(std::string& line) {
  line.clear();
  bool too_long = false;
  for (;;) {
    const int c = in_.get();
    if (c == std::char_traits<char>::eof()) return Line::end;
    if (c == '\n') break;
    if (line.size() < kMaxHeaderLine) {
      line.push_back(static_cast<char>(c));
    } else {
      too_long = true;
    }
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return too_long ? Line::too_long : Line::ok;
}

MessageReader::Status MessageReader::read(std::string& body) {
  std::string line;
  bool have_length = false;
  bool bad = false;
  bool any_header = false;
  std::size_t length = 0;
  std::size_t declared = 0;  // a length over the limit, for skipping its body
  for (;;) {
    const Line got = read_line(line);
    if (got == Line::end) return Status::end;
    if (got == Line::too_long) {
      bad = true;
      any_header = true;
      continue;
    }
    if (line.empty()) {
      if (!any_header) continue;  // stray blank lines between frames
      break;
    }
    any_header = true;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) {
      bad = true;
      continue;
    }
    if (!same_name(trim(std::string_view(line).substr(0, colon)), "Content-Length")) continue;
    const std::string_view value = trim(std::string_view(line).substr(colon + 1));
    if (have_length || !parse_length(value, max_body_, length)) {
      bad = true;
      if (!have_length && parse_length(value, std::size_t{1} << 40, declared)) {
        have_length = true;
        length = 0;
      }
      continue;
    }
    have_length = true;
  }
  if (!have_length) return Status::bad_frame;
  if (bad) {
    // Skip the body the frame announced, without keeping it.
    char scrap[4096];
    std::size_t skip = declared != 0 ? declared : length;
    while (skip > 0) {
      in_.read(scrap, static_cast<std::streamsize>(std::min(skip, sizeof scrap)));
      const auto got = static_cast<std::size_t>(in_.gcount());
      if (got == 0) return Status::end;
      skip -= got;
    }
    return Status::bad_frame;
  }
  // Grown as bytes arrive, so that a false length costs no memory.
  body.clear();
  char chunk[65536];
  while (body.size() < length) {
    in_.read(chunk, static_cast<std::streamsize>(std::min(length - body.size(), sizeof chunk)));
    const auto got = static_cast<std::size_t>(in_.gcount());
    if (got == 0) return Status::end;
    body.append(chunk, got);
  }
  return Status::message;
}

void MessageWriter::write(std::string_view body) {
  out_ << "Content-Length: " << body.size() << "\r\n\r\n";
  out_.write(body.data(), static_cast<std::streamsize>(body.size()));
  out_.flush();
}

}  // namespace talpo::lsp
