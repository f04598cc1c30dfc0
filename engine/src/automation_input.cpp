/*
 * Carries out a script's actions by passing them to the current Input as synthetic touches, keys,
 * text, controller buttons and focus changes. A touch that stays down is known by the integer id
 * the press functions return, which the caller keeps to move or release it later. The functions
 * that return nothing silently do nothing while there is no Input.
 */
#include "automation_input.h"

#include "engine/input.h"
#include "engine/object.h"

namespace eng {

bool automation_tap(GameObject* target, std::string& why) {
  Input* in = Input::get();
  if (!in) {
    why = "touch input is not available";
    return false;
  }
  // Tested before the tap so that an object with no point on screen gets its own message instead
  // of the general one below.
  if (!Input::screen_point_of(target)) {
    why = "\"" + target->name + "\" is not on screen (no touch button or UI element to press)";
    return false;
  }
  // Touch id 0 counts as success; only a negative id runs the right side, where the comma
  // expression sets `why` and yields false.
  return in->tap(target) >= 0 || (why = "the touch could not be placed", false);
}

int automation_press(GameObject* target, std::string& why) {
  Input* in = Input::get();
  if (!in) {
    why = "touch input is not available";
    return -1;
  }
  if (!Input::screen_point_of(target)) {
    why = "\"" + target->name + "\" is not on screen (no touch button or UI element to press)";
    return -1;
  }
  // The touch stays down after this returns, so the caller must keep the id for
  // automation_release().
  int id = in->hold_touch_on(target);
  if (id < 0) why = "the touch could not be placed";
  return id;
}

void automation_release(int touch_id) {
  if (Input* in = Input::get()) in->release_touch(touch_id);
}

bool automation_key(const std::string& key, bool down, std::string& why) {
  Input* in = Input::get();
  // The missing Input is tested first, so inject_key() is never called on null; both cases give
  // the same message.
  if (!in || !in->inject_key(key, down)) {
    why = "no key named \"" + key + "\"";
    return false;
  }
  return true;
}

void automation_type(const std::string& text) {
  if (Input* in = Input::get()) in->inject_text(text);
}

std::optional<Vec2> automation_point_of(GameObject* target, std::string& why) {
  auto p = Input::screen_point_of(target);
  if (!p)
    why = "\"" + target->name + "\" is not on screen (no touch button or UI element to press)";
  return p;
}

bool automation_tap_at(Vec2 pixel, std::string& why) {
  Input* in = Input::get();
  if (!in) {
    why = "touch input is not available";
    return false;
  }
  in->tap_at(pixel);
  return true;
}

int automation_press_at(Vec2 pixel, std::string& why) {
  Input* in = Input::get();
  if (!in) {
    why = "touch input is not available";
    return -1;
  }
  return in->hold_touch_at(pixel);
}

void automation_move(int touch_id, Vec2 pixel) {
  if (Input* in = Input::get()) in->move_touch(touch_id, pixel);
}

bool automation_controller(const std::string& button, bool down, std::string& why) {
  Input* in = Input::get();
  if (!in || !in->inject_controller_button(button, down)) {
    why = "no controller button named \"" + button + "\" (a, b, x, y, start, dpleft …)";
    return false;
  }
  return true;
}

void automation_unplug_controller() {
  if (Input* in = Input::get()) in->inject_controller_unplugged();
}

void automation_focus(bool focused) {
  if (Input* in = Input::get()) in->inject_focus(focused);
}

}  // namespace eng
