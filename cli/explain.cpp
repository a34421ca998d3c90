// The explanations, printed from the table built from docs/messages.md.
#include "cli/explain.h"

#include <talpo/explanations.h>

#include <cstdio>
#include <optional>
#include <string>

#include "cli/exit_status.h"

namespace talpo::cli {

// Looks the code up as a warning and then as a message number, printing each explanation found
// with a blank line between two. `first` stays true until something is printed, so at the end it
// also tells that nothing was found, even for a code that parses but has no entry.
int explain(std::string_view code, std::ostream& out) {
  const std::optional<int> number = parse_message_code(code);
  bool first = true;
  if (const std::optional<WarningCode> warning = parse_warning_code(code)) {
    if (const Explanation* explanation =
            find_explanation(RuleCode{static_cast<int>(*warning), Catalogue::warning})) {
      out << render_text(*explanation);
      first = false;
    }
  }
  if (number) {
    // 4001 and 4003 to 4005 are in both lists: the main one first.
    for (const bool internal : {false, true}) {
      const Explanation* explanation = find_explanation(*number, internal);
      if (explanation == nullptr) continue;
      if (!first) out << '\n';
      out << render_text(*explanation);
      first = false;
    }
  }
  if (first) {
    // A view need not end in a NUL, which %s relies on, hence the copy.
    const std::string shown(code);
    std::fprintf(stderr,
                 "talpo-check: --explain %s: no message has this code (codes are TALPO and the "
                 "message number, such as TALPO3024 or 3024; TALPOW and three digits for a "
                 "warning, such as TALPOW001)\n",
                 shown.c_str());
    return kUsageOrUnreadable;
  }
  // Flushed before the stream is tested, so a write that fails only now still gives status 2.
  out.flush();
  return out ? kAllComplete : kUsageOrUnreadable;
}

}  // namespace talpo::cli
