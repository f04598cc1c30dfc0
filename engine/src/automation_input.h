#pragma once
// The script runner's hands: taps, held touches, keys and typed text, through the input
// system's synthetic touches (the same path as a finger).
#include <optional>
#include <string>

#include "engine/math.h"

namespace eng {
class GameObject;
/// The pixel a finger presses on `target`, or nothing (with `why`) when it is not on screen.
std::optional<Vec2> automation_point_of(GameObject* target, std::string& why);
/// A touch at a screen pixel: a tap, or a held touch's id (-1: no input system).
bool automation_tap_at(Vec2 pixel, std::string& why);
int automation_press_at(Vec2 pixel, std::string& why);
/// Moves a held touch to a pixel (it stops following its object).
void automation_move(int touch_id, Vec2 pixel);
bool automation_tap(GameObject* target, std::string& why);
/// A held touch's id, or -1 with `why` set.
int automation_press(GameObject* target, std::string& why);
void automation_release(int touch_id);
bool automation_key(const std::string& key, bool down, std::string& why);
void automation_type(const std::string& text);
/// A button of the virtual controller; false for an unknown name.
bool automation_controller(const std::string& button, bool down, std::string& why);
/// The virtual controller's cable pulled.
void automation_unplug_controller();
/// The window loses or gets back the focus.
void automation_focus(bool focused);
}  // namespace eng
