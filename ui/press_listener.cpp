/*
 * Wraps both callbacks in a check on the owner and keeps the listener ids, so that detach can
 * remove them from the button.
 */
#include "ui/press_listener.h"

#include <engine/component.h>
#include <engine/ui_button.h>

void PressListener::attach(eng::Button* button, const eng::Component& owner,
                           std::function<void()> on_down, std::function<void()> on_up) {
  // Attaching again drops the earlier hooks first; a null button therefore just detaches.
  detach();
  if (!button) return;
  button_ = button;
  std::weak_ptr<const eng::Component> alive = owner.weak_from_this();
  down_id_ = button->on_pressed.add_listener([alive, fn = std::move(on_down)] {
    if (auto c = alive.lock(); c && !c->destroyed()) fn();
  });
  up_id_ = button->on_released.add_listener([alive, fn = std::move(on_up)] {
    if (auto c = alive.lock(); c && !c->destroyed()) fn();
  });
}

void PressListener::detach() {
  if (!button_) return;
  // A destroyed button is only forgotten, not called.
  if (!button_->destroyed()) {
    button_->on_pressed.remove_listener(down_id_);
    button_->on_released.remove_listener(up_id_);
  }
  button_ = nullptr;
}
