#pragma once
// ControlsPage: the Settings screen's Controls page. It lists every riding action with its
// two keys and the controller's buttons for it. Tapping a key asks for a new one: the next
// key pressed goes there (by its place on the keyboard, so any layout works), Escape leaves
// the slot as it was, Backspace empties it. A key another action had is taken from it and a
// line under the list says so. Reset puts the default keys back. Every change is stored at
// once (KeyBindings). While the page is open it takes the keyboard for itself.
#include <engine/component.h>

#include <array>
#include <optional>
#include <string>

#include "state/key_bindings.h"

namespace eng {
class GameObject;
}

class ControlsPage : public eng::Component {
 public:
  static ControlsPage* instance();
  /// Builds the page (hidden) on `canvas`.
  static ControlsPage* build(eng::GameObject* canvas);

  void Open();
  void Close();
  /// Starts waiting for a key for one slot.
  void Ask(KeyBindings::Action a, int slot);
  void ResetKeys();
  /// The page is on screen (the menu leaves the keyboard to it).
  bool is_open() const;

  eng::GameObject* panel = nullptr;
  eng::GameObject* warning = nullptr;  ///< the line under the list
  std::array<std::array<eng::GameObject*, KeyBindings::kSlots>, KeyBindings::kActions> keys{};

  void on_update() override;
  void on_destroy() override;

 private:
  void refresh();
  void take_key(int scancode);
  std::optional<KeyBindings::Slot> asking_;
};
