// The place of a finding.
#include "core/finding.h"

namespace talpo {

// The first place noted is kept, and none is taken once a report exists; `length` is clamped to 0
// to 250.
void note_place(Finding& finding, TokenPlace place, const char* found, int length) {
  if (finding.placed || finding.reported) return;
  finding.placed = true;
  finding.place = place;
  if (length > kMaxTextLength) length = kMaxTextLength;
  if (length < 0) length = 0;
  for (int i = 0; i < length; ++i) finding.found[i] = found[i];
  finding.found[length] = '\0';
}

}  // namespace talpo
