#pragma once
// KeyboardTouchDriver: the keyboard and a game controller hold the overlay's touch buttons as
// synthetic touches, so that every input reaches the bike exactly as a finger would (the
// release rule, the button order, the jump's ground check).
//
//   Right / D, d-pad right, right trigger, stick right   ForwardInput (throttle)
//   Left / A, d-pad left, left trigger, stick left       BackwardInput (brake, reverse)
//   Up / W, d-pad up, stick up                           LeftLean (lean back, nose up)
//   Down / S, d-pad down, stick down                     RightLean (lean forward)
//   Space, controller A                                  JumpLean; the stunt button while shown
//   Left Shift, controller right shoulder                the race screen's boost button
//
// The keys are the player's (KeyBindings; the Settings page's Controls); these are the
// defaults. The controller's buttons are fixed.
//
// A binding presses its button when it goes down and lifts the touch when it comes up. The
// boost key holds the player's own boost button and nothing else, exactly as a thumb on it.
//
// While the last input came from a binding (a key or a controller), the six touch buttons (the
// overlay's five and the boost button) fade out; a real touch brings them back. They still
// take touches while faded.
#include <engine/component.h>
#include <engine/handle.h>

#include <array>
#include <string>
#include <string_view>

#include "bike/bike_names.h"

namespace eng {
class Input;
}

namespace eng {
class GameObject;
}

class KeyboardTouchDriver : public eng::Component {
 public:
  /// The overlay root whose buttons are held (the object this driver sits on by default).
  eng::GameObject* overlay = nullptr;

  /// The touch id held for a button name, or -1.
  int touch_for(std::string_view button) const;

  /// One line per binding with the keys in force, for the race's help panel.
  static std::string help_text();

  /// 0 … 1: how much the touch buttons show (1 after a touch, 0 while riding on keys).
  float buttons_shown() const { return shown_; }
  /// Real seconds of the fade.
  static constexpr float kFadeSeconds = 0.4f;

 protected:
  void on_update() override;
  void on_disable() override;

 private:
  struct Binding {
    std::string_view button;
    int touch = -1;
    bool held = false;
    eng::Handle<eng::GameObject> target = nullptr;  ///< the button the touch is held on
  };
  bool wanted(std::string_view button) const;
  void tap_stunt_button();
  void tap_through_menus(eng::Input& in);
  void fade_buttons(eng::Input& in, bool binding_used);

  std::array<Binding, 6> bindings_{{{bike_names::ForwardInput},
                                    {bike_names::BackwardInput},
                                    {bike_names::LeftLean},
                                    {bike_names::RightLean},
                                    {bike_names::JumpLean},
                                    {bike_names::boostBtn}}};
  bool keys_last_ = false;
  float shown_ = 1;
};
