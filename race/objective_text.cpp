#include "race/objective_text.h"

#include <engine/ui_text.h>

#include <algorithm>

void ObjectiveText::on_start() {
  textComp = objText;
  message = textComp ? textComp->text : std::string();
  if (textComp) textComp->text.clear();
  start_sequence(TypeText());
}

namespace {
// Bytes of the UTF-8 letter that starts with `lead` (1 for a stray continuation byte).
size_t letter_length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}
}  // namespace

eng::Sequence ObjectiveText::TypeText() {
  const std::string text = message;  // a later ShowObjective types the message as it is now
  for (size_t i = 0; i < text.size();) {
    size_t n = std::min(letter_length(static_cast<unsigned char>(text[i])), text.size() - i);
    if (textComp) textComp->text += text.substr(i, n);
    i += n;
    ++k;
    co_await eng::wait_realtime(letterPause);
  }
}

void ObjectiveText::ShowObjective() { start_sequence(TypeText()); }

void ObjectiveText::DisableInstrution() {}
