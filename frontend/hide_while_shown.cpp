#include "frontend/hide_while_shown.h"

#include <map>

namespace {

// How many shown hiders hold each target hidden: two pages may hide the same backdrop, and
// the one leaving must not bring it back while the one arriving is shown (the garage hands
// over to the level page that way).
std::map<const eng::GameObject*, int>& holds() {
  static std::map<const eng::GameObject*, int> counts;
  return counts;
}

}  // namespace

void HideWhileShown::on_create() {
  for (eng::GameObject* t : targets)
    if (t) held_.push_back(t->weak_from_this());
}

void HideWhileShown::on_enable() {
  for (auto& w : held_) {
    auto t = w.lock();
    if (!t || t->destroyed()) continue;
    ++holds()[t.get()];
    t->set_active(false);
  }
}

void HideWhileShown::on_disable() {
  for (auto& w : held_) {
    auto t = w.lock();
    if (!t) continue;
    auto it = holds().find(t.get());
    if (it != holds().end() && --it->second > 0) continue;  // another hider still shows
    if (it != holds().end()) holds().erase(it);
    if (!t->destroyed()) t->set_active(true);
  }
}
