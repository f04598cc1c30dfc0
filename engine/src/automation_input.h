#pragma once
// The script runner's hands: taps, held touches, keys and typed text, through the input
// system's synthetic touches (the same path as a finger).
#include <string>

namespace eng {
class GameObject;
bool automation_tap(GameObject* target, std::string& why);
/// A held touch's id, or -1 with `why` set.
int automation_press(GameObject* target, std::string& why);
void automation_release(int touch_id);
bool automation_key(const std::string& key, bool down, std::string& why);
void automation_type(const std::string& text);
}  // namespace eng
