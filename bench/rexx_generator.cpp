// The benchmark input generator.
#include "rexx_generator.h"

#include <fstream>

namespace talpo::bench {

namespace {

void append_unit(std::string& out, std::size_t n) {
  const std::string id = std::to_string(n);
  out += "/* unit " + id + ": totals, choices and calls */\n";
  // In REXX // is remainder, so count is 0 to 6: unit 9 gets 2, unit 7 gets 0.
  out += "total = 0; count = " + id + " // 7\n";
  out += "do i = 1 to 10 by 2 for 5\n";
  // With i at 1, 3, 5, 7 and 9 this adds 2, 8, 14, 20 and 26: total ends at 70, short of the
  // leave.
  out += "  total = total + i * 3 - (i // 2) ** 2\n";
  out += "  if total > 100 then leave\n";
  out += "  else nop\n";
  out += "end i\n";
  out += "select\n";
  out += "  when total < 10 then say 'small' total\n";
  // As total is 70, count decides: units divisible by 7 go to otherwise, the rest call report.
  out += "  when total < 100 & count \\= 0 then do\n";
  out += "    call report 'medium', total, i\n";
  out += "  end\n";
  out += "  otherwise say \"large\" || total\n";
  out += "end\n";
  out += "parse value 'alpha beta gamma' with first second rest\n";
  out += "name." + id + " = first || '_' || second  /* a stem */\n";
  out += "call compute " + id + ", 'text', (total + 1) * 2\n";
  out += "say 'Unit' " + id + "':' left(name." + id + ", 10) right(total, 5, '0')\n";
  out += "do while count > 0; count = count - 1; end\n";
  out += "\n";
}

const char* const kHeader =
    "/* generated.rexx -- ordinary statements for measuring the checker */\n"
    "signal on error\n"
    "numeric digits 12\n"
    "parse arg mode .\n\n";

// The exit stops the units running on into the labels that their calls and signal on error need.
const char* const kTrailer =
    "exit 0\n\n"
    "report: procedure expose total\n"
    "  parse arg kind, value, index\n"
    "  say kind value index\n"
    "  return\n\n"
    "compute:\n"
    "  arg n, s, v\n"
    "  return n * v\n\n"
    "error:\n"
    "  say 'error' rc 'in line' sigl\n"
    "  exit 1\n";

}  // namespace

std::string generate_rexx(std::size_t bytes) {
  std::string out = kHeader;
  // The extra room takes the last unit's overshoot and the trailer.
  out.reserve(bytes + 1024);
  // Units go in whole; for 0 bytes none does.
  for (std::size_t n = 1; out.size() < bytes; ++n) append_unit(out, n);
  out += kTrailer;
  return out;
}

bool write_generated_rexx(const std::string& path, std::size_t bytes) {
  std::ofstream file(path, std::ios::binary);
  std::string text = generate_rexx(bytes);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // A failed open also gives false here.
  return static_cast<bool>(file);
}

}  // namespace talpo::bench
