/*
 * Saves the buttons' scales, runs the inherited pop-in on real time and restores the scales on
 * disable.
 */
#include "ui/scale_ui.h"

#include <engine/object.h>

void ScaleUI::on_enable() {
  // Must run before pop_in, which changes the scales; later enables reuse the saved ones unless
  // the button count differs.
  if (rest_.size() != buttons.size()) {
    rest_.clear();
    for (eng::GameObject* b : buttons)
      rest_.push_back(b ? b->transform().local_scale() : eng::Vec3{1, 1, 1});
  }
  pop_in(true);
}

void ScaleUI::on_disable() {
  stop_all();
  for (size_t i = 0; i < buttons.size() && i < rest_.size(); ++i)
    if (eng::GameObject* b = buttons[i]; b && !b->destroyed())
      b->transform().set_local_scale(rest_[i]);
}
