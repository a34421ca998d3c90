// Comparison of names without regard to the case of ASCII letters.
#include "core/text_folding.h"

namespace talpo {

bool same_name(const char* a, const char* b) {
  for (;; ++a, ++b) {
    if (folded_to_upper(*a) != folded_to_upper(*b)) return false;
    if (*a == '\0') return true;
  }
}

}  // namespace talpo
