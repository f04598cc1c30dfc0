/*
 * Takes weak handles to the targets once, at creation, so later edits to `targets` have no effect;
 * disabling shows even those that were already hidden.
 */
#include "frontend/hide_while_shown.h"

void HideWhileShown::on_create() {
  for (eng::GameObject* t : targets)
    if (t) held_.push_back(t->weak_from_this());
}

void HideWhileShown::on_enable() {
  for (auto& w : held_)
    if (auto t = w.lock(); t && !t->destroyed()) t->set_active(false);
}

void HideWhileShown::on_disable() {
  for (auto& w : held_)
    if (auto t = w.lock(); t && !t->destroyed()) t->set_active(true);
}
