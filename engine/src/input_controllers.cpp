// Game controllers through SDL's GameController API, merged with one virtual controller that
// code (scripts, tests) can press. Opened when SDL reports one added, closed on removal.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/input.h"
#include "engine/log.h"
#include "text_case.h"

namespace eng {

namespace {
constexpr float kAxisFullScale = 32767.0f;

// SDL's names ("a", "dpleft", "righttrigger"), matched regardless of case as SDL matches them.
// Bindings ask every frame, so this compares with SDL's own table instead of copying the name
// into a string for SDL.
// SDL's names of the controller's buttons and axes, read once (they are asked for by name
// every frame).
template <int Count, class Name>
std::array<std::string_view, Count> names_of(Name name) {
  std::array<std::string_view, Count> out{};
  for (int i = 0; i < Count; ++i)
    if (const char* n = name(i)) out[static_cast<size_t>(i)] = n;
  return out;
}

SDL_GameControllerButton button_named(std::string_view name) {
  static const auto names = names_of<SDL_CONTROLLER_BUTTON_MAX>([](int b) {
    return SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b));
  });
  for (size_t b = 0; b < names.size(); ++b)  // most ask in SDL's own spelling
    if (!names[b].empty() && name == names[b]) return static_cast<SDL_GameControllerButton>(b);
  for (size_t b = 0; b < names.size(); ++b)
    if (!names[b].empty() && same_text_any_case(name, names[b]))
      return static_cast<SDL_GameControllerButton>(b);
  return SDL_CONTROLLER_BUTTON_INVALID;
}

SDL_GameControllerAxis axis_named(std::string_view name) {
  static const auto names = names_of<SDL_CONTROLLER_AXIS_MAX>([](int a) {
    return SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(a));
  });
  if (!name.empty() && (name[0] == '+' || name[0] == '-'))
    name.remove_prefix(1);  // as SDL reads it
  for (size_t a = 0; a < names.size(); ++a)
    if (!names[a].empty() && name == names[a]) return static_cast<SDL_GameControllerAxis>(a);
  for (size_t a = 0; a < names.size(); ++a)
    if (!names[a].empty() && same_text_any_case(name, names[a]))
      return static_cast<SDL_GameControllerAxis>(a);
  return SDL_CONTROLLER_AXIS_INVALID;
}
}  // namespace

void Input::open_pad(int device_index) {
  if (!pads_initialised_ || !SDL_IsGameController(device_index)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  for (SDL_GameController* p : pads_)
    if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == id) return;
  SDL_GameController* pad = SDL_GameControllerOpen(device_index);
  if (!pad) {
    warning_log(std::string("Could not open game controller: ") + SDL_GetError());
    return;
  }
  pads_.push_back(pad);
  const char* name = SDL_GameControllerName(pad);
  debug_log(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void Input::load_controller_database() {
  // SDL knows many controllers itself and reads SDL_GAMECONTROLLERCONFIG(_FILE); a database
  // the system or the player keeps (SDL's community gamecontrollerdb.txt) adds the rest.
  const char* data = SDL_getenv("XDG_DATA_HOME");
  const char* home = SDL_getenv("HOME");
  std::string user = data && *data ? std::string(data)
                     : home        ? std::string(home) + "/.local/share"
                                   : "";
  const std::string files[] = {"/usr/share/sdl2/gamecontrollerdb.txt",
                               "/usr/local/share/sdl2/gamecontrollerdb.txt",
                               user.empty() ? "" : user + "/dirtline/gamecontrollerdb.txt"};
  for (const std::string& f : files) {
    if (f.empty() || !std::filesystem::is_regular_file(f)) continue;
    const int n = SDL_GameControllerAddMappingsFromFile(f.c_str());
    if (n < 0)
      warning_log("Game controller database " + f + " unreadable: " + SDL_GetError());
    else
      debug_log("Game controller database " + f + ": " + std::to_string(n) + " mappings");
  }
}

void Input::close_pad(int instance_id) {
  if (instance_id == pad_in_use_) {
    in_use_unplugged_ = true;
    pad_in_use_ = -1;
    debug_log("The game controller in use was unplugged");
  }
  if (instance_id == kVirtualPad) {
    virtual_buttons_.fill(false);
    virtual_axes_.fill(0);
    return;
  }
  auto it = std::find_if(pads_.begin(), pads_.end(), [instance_id](SDL_GameController* p) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p)) == instance_id;
  });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(*it);
  pads_.erase(it);
}

void Input::close_all_pads() {
  // After SDL_Quit (the window may have gone first) SDL has already closed them.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
    if (pads_initialised_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  pads_.clear();
  pads_initialised_ = false;
}

void Input::sample_pads() {
  buttons_prev_ = buttons_;
  auto instance = [](SDL_GameController* p) {
    return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p));
  };
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    bool on = virtual_buttons_[static_cast<size_t>(b)];
    if (on && !buttons_prev_[static_cast<size_t>(b)]) pad_in_use_ = kVirtualPad;
    // Without focus a real controller counts as let go, like the keys.
    if (focused_)
      for (SDL_GameController* p : pads_)
        if (SDL_GameControllerGetButton(p, static_cast<SDL_GameControllerButton>(b))) {
          if (!buttons_prev_[static_cast<size_t>(b)]) pad_in_use_ = instance(p);
          on = true;
        }
    buttons_[static_cast<size_t>(b)] = on;
  }
  for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a) {
    float best = virtual_axes_[static_cast<size_t>(a)];
    if (std::fabs(best) > kControllerDeadZone) pad_in_use_ = kVirtualPad;
    if (focused_) {
      for (SDL_GameController* p : pads_) {
        float v =
            SDL_GameControllerGetAxis(p, static_cast<SDL_GameControllerAxis>(a)) / kAxisFullScale;
        if (std::fabs(v) > kControllerDeadZone) pad_in_use_ = instance(p);
        if (std::fabs(v) > std::fabs(best)) best = v;
      }
    }
    axes_[static_cast<size_t>(a)] = std::clamp(best, -1.0f, 1.0f);
  }
}

bool Input::controller_button(std::string_view name) const {
  SDL_GameControllerButton b = button_named(name);
  if (b == SDL_CONTROLLER_BUTTON_INVALID) {
    log_unknown("controller button", name);
    return false;
  }
  return buttons_[static_cast<size_t>(b)];
}

bool Input::controller_button_down(std::string_view name) const {
  SDL_GameControllerButton b = button_named(name);
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return controller_button(name);
  return buttons_[static_cast<size_t>(b)] && !buttons_prev_[static_cast<size_t>(b)];
}

void Input::use_controller_button_down(std::string_view name) {
  SDL_GameControllerButton b = button_named(name);
  if (b != SDL_CONTROLLER_BUTTON_INVALID) buttons_prev_[static_cast<size_t>(b)] = true;
}

bool Input::controller_button_up(std::string_view name) const {
  SDL_GameControllerButton b = button_named(name);
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return controller_button(name);
  return !buttons_[static_cast<size_t>(b)] && buttons_prev_[static_cast<size_t>(b)];
}

float Input::controller_axis(std::string_view name) const {
  SDL_GameControllerAxis a = axis_named(name);
  if (a == SDL_CONTROLLER_AXIS_INVALID) {
    log_unknown("controller axis", name);
    return 0;
  }
  float v = axes_[static_cast<size_t>(a)];
  float m = std::fabs(v);
  if (m < kControllerDeadZone) return 0;
  // Rescaled so the value rises from 0 at the edge of the dead zone to 1 at full tilt.
  return std::copysign((m - kControllerDeadZone) / (1.0f - kControllerDeadZone), v);
}

bool Input::inject_controller_button(std::string_view name, bool down) {
  SDL_GameControllerButton b = button_named(name);
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return false;
  queue({.kind = EventKind::pad_button, .code = static_cast<int>(b), .value = down ? 1.0f : 0});
  return true;
}

bool Input::inject_controller_axis(std::string_view name, float value) {
  SDL_GameControllerAxis a = axis_named(name);
  if (a == SDL_CONTROLLER_AXIS_INVALID) return false;
  queue({.kind = EventKind::pad_axis,
         .code = static_cast<int>(a),
         .value = std::clamp(value, -1.0f, 1.0f)});
  return true;
}

}  // namespace eng

namespace eng {
void Input::inject_controller_unplugged() {
  queue({.kind = EventKind::pad_removed, .code = kVirtualPad});
}
}  // namespace eng
