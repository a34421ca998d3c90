// The classic command's own reports, outside any check.
#pragma once

namespace talpo {

struct Run;

// Message 31 with the text; any other number gives the unknown-number text.
// Never sounds.
void report_with_text(Run& run, int number, const char* text);

}  // namespace talpo
