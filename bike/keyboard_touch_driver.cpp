#include "bike/keyboard_touch_driver.h"

#include <engine/input.h>
#include <engine/object.h>
#include <engine/time.h>
#include <engine/ui_canvas_group.h>

#include <algorithm>
#include <vector>

#include "bike/bike_names.h"
#include "bike/touch_button_drawing.h"
#include "state/key_bindings.h"

namespace {
constexpr float kTriggerOn = 0.3f;  // trigger travel that counts as pressed
constexpr float kStickOn = 0.4f;    // stick travel that counts as a lean
}  // namespace

std::string KeyboardTouchDriver::help_text() {
  using A = KeyBindings::Action;
  auto line = [](A a, const char* what) { return KeyBindings::keys_text(a) + ": " + what + "\n"; };
  // Short lines: the panel is narrow and a key may have a long name ("Left Shift / Space").
  return line(A::throttle, "throttle") + line(A::brake, "brake, reverse") +
         line(A::lean_back, "lean back") + line(A::lean_forward, "lean forward") +
         line(A::jump, "jump, stunt") + line(A::boost, "boost") +
         "Return: go on, Esc / P: pause\n"
         "Pad: triggers or stick, A jumps";
}

bool KeyboardTouchDriver::wanted(std::string_view button) const {
  const eng::Input& in = *eng::Input::get();
  using A = KeyBindings::Action;
  // SDL's y axes are positive down: the stick pushed up reads negative.
  if (button == bike_names::ForwardInput)
    return KeyBindings::held(in, A::throttle) || in.controller_button("dpright") ||
           in.controller_axis("righttrigger") > kTriggerOn ||
           in.controller_axis("leftx") > kStickOn;
  if (button == bike_names::BackwardInput)
    return KeyBindings::held(in, A::brake) || in.controller_button("dpleft") ||
           in.controller_axis("lefttrigger") > kTriggerOn ||
           in.controller_axis("leftx") < -kStickOn;
  if (button == bike_names::LeftLean)
    return KeyBindings::held(in, A::lean_back) || in.controller_button("dpup") ||
           in.controller_axis("lefty") < -kStickOn;
  if (button == bike_names::RightLean)
    return KeyBindings::held(in, A::lean_forward) || in.controller_button("dpdown") ||
           in.controller_axis("lefty") > kStickOn;
  if (button == bike_names::JumpLean)
    return KeyBindings::held(in, A::jump) || in.controller_button("a");
  if (button == bike_names::boostBtn)
    return KeyBindings::held(in, A::boost) || in.controller_button("rightshoulder");
  return false;
}

int KeyboardTouchDriver::touch_for(std::string_view button) const {
  for (const Binding& b : bindings_)
    if (b.button == button) return b.touch;
  return -1;
}

void KeyboardTouchDriver::on_update() {
  eng::Input* in = eng::Input::get();
  if (!in) return;
  tap_through_menus(*in);
  eng::GameObject* root = overlay ? overlay : game_object();
  bool binding_used = false;
  for (Binding& b : bindings_) {
    const bool want = wanted(b.button);
    binding_used = binding_used || want;
    // A key held before its button shows (the throttle held through the fly-in and the
    // countdown) takes the button as soon as it shows. The jump is the exception: it acts
    // only on a fresh press, so a Space held from a stunt does not jump on landing.
    const bool pressed = want && !b.held;
    if (want && b.touch < 0 && (pressed || b.button != bike_names::JumpLean)) {
      b.held = true;
      // The boost button sits on the race screen, not on the overlay.
      eng::GameObject* target = b.button == bike_names::boostBtn
                                    ? eng::find_object(std::string(b.button))
                                    : root->find_descendant(std::string(b.button));
      if (target && target->active_in_hierarchy()) {
        b.touch = in->hold_touch_on(target);
        b.target = target;
      }
      if (pressed && b.button == bike_names::JumpLean && b.touch < 0) tap_stunt_button();
    } else if (want) {
      b.held = true;
      // The buttons slide in at the start: a held touch follows its button, so a throttle
      // held through the countdown is still on the button at GO.
      if (b.touch >= 0)
        if (auto p = b.target ? eng::Input::screen_point_of(b.target) : std::nullopt)
          in->move_touch(b.touch, *p);
    } else if (b.held) {
      b.held = false;
      if (b.touch >= 0) in->release_touch(b.touch);
      b.touch = -1;
      b.target.reset();
    }
  }
  fade_buttons(*in, binding_used);
}

void KeyboardTouchDriver::fade_buttons(eng::Input& in, bool binding_used) {
  if (binding_used) keys_last_ = true;
  // Only a finger or the mouse counts as a touch here: the bindings' own touches are synthetic.
  for (const eng::Touch& t : in.touches())
    if (t.id < eng::Input::kFirstSyntheticTouchId && t.phase == eng::TouchPhase::began)
      keys_last_ = false;
  const float target = keys_last_ ? 0.0f : 1.0f;
  if (shown_ == target) return;
  const float step = eng::time().unscaled_delta_time / kFadeSeconds;
  shown_ = target > shown_ ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
  eng::GameObject* root = overlay ? overlay : game_object();
  std::vector<TouchButtonDrawing*> drawings;
  root->get_components_in_children(drawings, true);
  for (TouchButtonDrawing* d : drawings) d->opacity = shown_;
  if (eng::GameObject* boost = eng::find_object(std::string(bike_names::boostBtn))) {
    auto* group = boost->get_component<eng::CanvasGroup>();
    if (!group) group = &boost->add_component<eng::CanvasGroup>();
    group->alpha = shown_;
  }
}

// Before the ride: Return, Space or the controller's A / Start go on from the help panel, and
// Return or Start skips the intro when it offers a skip.
void KeyboardTouchDriver::tap_through_menus(eng::Input& in) {
  const bool go_on = in.get_key_down("Return") || in.controller_button_down("start");
  const bool go_on_or_jump = go_on || in.get_key_down("Space") || in.controller_button_down("a");
  if (!go_on_or_jump) return;
  eng::GameObject* help = eng::find_object(std::string(bike_names::helpContinueBtn));
  if (help && help->active_in_hierarchy()) {
    in.tap(help);
    return;
  }
  eng::GameObject* skip = eng::find_object(std::string(bike_names::skipBtn));
  if (go_on && skip && skip->active_in_hierarchy()) in.tap(skip);
}

void KeyboardTouchDriver::tap_stunt_button() {
  eng::GameObject* stunt = eng::find_object(std::string(bike_names::stuntBtn));
  if (stunt && stunt->active_in_hierarchy()) eng::Input::get()->tap(stunt);
}

void KeyboardTouchDriver::on_disable() {
  eng::Input* in = eng::Input::get();
  for (Binding& b : bindings_) {
    if (in && b.touch >= 0) in->release_touch(b.touch);
    b.touch = -1;
    b.held = false;
  }
}
