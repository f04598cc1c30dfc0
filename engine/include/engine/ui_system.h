#pragma once
// UiSystem: routes touches to UI elements. Each frame, right after the input system has
// gathered the frame's touches, it lays out every canvas and, for each touch:
//   began   → finds the topmost raycast-target graphic under it (canvases with the highest
//             sorting order first); the Button or InputField at or above that graphic is
//             pressed (on_pressed), and the ScrollView at or above it may take the drag;
//   moved   → once the touch has travelled drag_threshold pixels, a scroll view above the
//             pressed element takes it over (the press is released without a click);
//   ended   → the pressed button is released (on_released) and clicked when the touch is
//             still over it; an input field tapped this way is focused.
// Typed text, Backspace and Return go to the focused input field.
//
// Keyboard focus: Tab / Shift+Tab step through the buttons and text fields a finger could tap
// now (in build order), the arrow keys and a controller's d-pad move to the nearest one that
// way, and a ring shows the focused one (a text field takes the typing). Return, Keypad Enter,
// Space or the controller's A then tap it and are used up for the frame (game code reading them
// sees no press). A real touch or click hides the ring. Game code turns the keys off while it needs
// them (riding, binding a key), or just the arrows (a page that steps with Left / Right).
//
// Tests and tools can feed the same routing directly with pointer_down / pointer_move /
// pointer_up (screen pixels), which is what the input touches are turned into.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"

namespace eng {

class Button;
class Component;
class GameObject;
class InputField;
class ScrollView;
struct UiNode;

class UiSystem : public System {
 public:
  UiSystem();
  ~UiSystem() override;
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  /// The running UI system, or nullptr.
  static UiSystem* get();

  /// Screen pixels a touch must travel before a scroll view takes it.
  float drag_threshold = 12;
  /// Read the input system's touches and text each frame (off: only direct calls route).
  bool use_input = true;
  /// Tab, the arrows and the d-pad move a keyboard focus over the buttons (see above).
  bool key_navigation = true;
  /// The arrows and the d-pad take part in it (Tab always does while key_navigation).
  bool arrow_navigation = true;
  /// Where the first key puts the ring when it can go there (a page's main button); else
  /// the control nearest the middle of the screen.
  std::weak_ptr<GameObject> first_focus;

  // --- routing (screen pixels, origin top-left, y down) ---
  void pointer_down(int id, Vec2 px);
  void pointer_move(int id, Vec2 px);
  /// `cancelled`: taken away by the system, never a click.
  void pointer_up(int id, Vec2 px, bool cancelled = false);
  /// Mouse wheel over a pixel: the scroll view under it scrolls (+y: away from the user).
  void scroll_wheel(Vec2 px, Vec2 notches);
  /// Text for the focused input field (UTF-8), Backspace, Return.
  void type_text(const std::string& utf8);
  void backspace();
  void submit();

  // --- queries ---
  /// True when a raycast-target UI graphic is under the pixel (game touch buttons ask this
  /// to leave taps on the UI alone).
  bool pointer_over_ui(Vec2 px) const;
  /// The object of the topmost raycast-target graphic under the pixel, or nullptr.
  GameObject* element_at(Vec2 px) const;
  /// The element a touch is over now (as of its last routed position), or nullptr.
  GameObject* touch_element(int id) const;
  /// The button or input field a touch pressed and still holds, or nullptr.
  GameObject* touch_pressed(int id) const;
  /// The focused input field, or nullptr.
  InputField* focused_field() const;
  /// The button or text field the keyboard focus ring is on, or nullptr (none shown).
  GameObject* key_focus() const;
  /// Moves the keyboard focus to a button or text field (nullptr: hides the ring); a text
  /// field takes the typing while the ring is on it.
  void set_key_focus(GameObject* element);
  /// Focus bookkeeping (InputField calls these).
  void set_focus(InputField* field);
  void clear_focus(InputField* field);

  void begin_frame() override;
  void scene_unloading() override;

 private:
  struct TouchState {
    Vec2 start, last;
    std::weak_ptr<Component> pressed;  // Button or InputField
    std::weak_ptr<Component> scroll;   // ScrollView that may take the drag
    std::weak_ptr<GameObject> over;
    std::weak_ptr<GameObject> down_on;  // the element it went down on
    bool dragging = false;
  };
  const UiNode* hit(Vec2 px) const;
  // Lays out every canvas and rebuilds its hit-test list.
  void refresh_canvases() const;
  void route_input();
  void handle_keys();
  // The buttons and text fields a tap could use now, uncovered and on screen, in build order
  // (with `only`: that one, when it is such).
  std::vector<Component*> focusable_elements(const Component* only = nullptr) const;
  bool reachable(const UiNode& n, const Component* target) const;
  Component* key_focus_element() const;

  std::unordered_map<int, TouchState> touches_;
  std::weak_ptr<Component> focused_;
  std::weak_ptr<Component> key_focus_;    // Button or InputField under the ring
  std::weak_ptr<GameObject> focus_ring_;  // the ring drawn over it
  bool routing_ = false;                  // inside route_input: canvases are fresh
  // The hit-test lists were not rebuilt this frame (no touch needed them); a query rebuilds.
  mutable bool stale_ = true;
};

}  // namespace eng
