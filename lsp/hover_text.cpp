// A stand-in until the explanations generated from the messages page are
// available: the message text itself.
#include "lsp/hover_text.h"

#include "messages/message_catalogue.h"

namespace talpo::lsp {

std::string explanation_markdown(int number) {
  const CatalogueEntry* entry = find_message(number);
  if (entry == nullptr) return {};
  std::string text = entry->text;
  if (entry->second_text != nullptr) text += entry->second_text;
  const std::size_t first = text.find_first_not_of("\n ");
  const std::size_t last = text.find_last_not_of("\n ");
  if (first == std::string::npos) return {};
  return "**" + text.substr(first, last - first + 1) + "**";
}

}  // namespace talpo::lsp
