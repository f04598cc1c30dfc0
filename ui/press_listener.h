#pragma once
// Hooks a component up to the pointer-down and pointer-up events of the Button on its object,
// and lets go of them again, so press feedback components share one safe way of listening
// (the callbacks never outlive the component that asked for them).
#include <functional>
#include <memory>

namespace eng {
class Button;
class Component;
}  // namespace eng

class PressListener {
 public:
  /// Listens to `button` for `owner`; the calls stop when `owner` is gone.
  void attach(eng::Button* button, const eng::Component& owner, std::function<void()> on_down,
              std::function<void()> on_up);
  /// Stops listening (harmless when not attached).
  void detach();
  bool attached() const { return button_ != nullptr; }

 private:
  eng::Button* button_ = nullptr;
  int down_id_ = 0, up_id_ = 0;
};
