#include "automation_input.h"

namespace eng {

bool automation_tap(GameObject*, std::string& why) {
  why = "touch input is not available";
  return false;
}
int automation_press(GameObject*, std::string& why) {
  why = "touch input is not available";
  return -1;
}
void automation_release(int) {}
bool automation_key(const std::string&, bool, std::string& why) {
  why = "keyboard input is not available";
  return false;
}
void automation_type(const std::string&) {}

}  // namespace eng
