// Hovers show the explanation kept with the messages page.
#include "lsp/hover_text.h"

#include <talpo/explanations.h>

namespace talpo::lsp {

std::string explanation_markdown(RuleCode rule) {
  const Explanation* explanation = find_explanation(rule);
  if (explanation == nullptr) return {};
  return render_markdown(*explanation);
}

}  // namespace talpo::lsp
