// Keyboard state by scancode, key names, typed text and injected keys.
#include <SDL.h>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"

namespace eng {

namespace {
bool video_up() { return !Engine::get().headless() && SDL_WasInit(SDL_INIT_VIDEO) != 0; }

// A keycode's physical key on the current layout; without a display, SDL's default layout
// (through the key's name).
SDL_Scancode scancode_for_key(SDL_Keycode key) {
  SDL_Scancode sc = video_up() ? SDL_GetScancodeFromKey(key) : SDL_SCANCODE_UNKNOWN;
  if (sc == SDL_SCANCODE_UNKNOWN) sc = SDL_GetScancodeFromName(SDL_GetKeyName(key));
  return sc;
}
}  // namespace

void Input::age_keys() {
  for (size_t sc = 0; sc < keys_.size(); ++sc) {
    uint8_t& k = keys_[sc];
    // A key released in the frame it went down shows as held for that frame, up in this one.
    if (k & kKeyDeferredUp)
      k = kKeyUp;
    else
      k &= kKeyHeld;
  }
  presses_.fill(0);
}

void Input::apply_key(const Event& e) {
  if (e.code <= SDL_SCANCODE_UNKNOWN || e.code >= SDL_NUM_SCANCODES) return;
  const size_t sc = static_cast<size_t>(e.code);
  uint8_t& k = keys_[sc];
  switch (e.kind) {
    case EventKind::key_repeat:
      if (k & kKeyHeld) ++presses_[sc];
      break;
    case EventKind::key_down:
      if (k & kKeyHeld) break;  // a down without its up (focus came back) is still held
      k |= kKeyHeld | kKeyDown;
      ++presses_[sc];
      break;
    case EventKind::key_up:
      if (!(k & kKeyHeld)) break;
      if (k & kKeyDown) {
        k |= kKeyDeferredUp;
      } else {
        k = static_cast<uint8_t>((k & ~kKeyHeld) | kKeyUp);
      }
      break;
    default:
      break;
  }
}

SDL_Scancode Input::scancode_for(std::string_view name) const {
  if (auto it = key_names_.find(name); it != key_names_.end()) return it->second;
  std::string n(name);
  SDL_Scancode sc = SDL_SCANCODE_UNKNOWN;
  // A key name means the key that carries that label on the current layout ("A" on an AZERTY
  // keyboard is where Q is on QWERTY); names SDL only knows as scancodes come next.
  if (video_up()) {
    SDL_Keycode key = SDL_GetKeyFromName(n.c_str());
    if (key != SDLK_UNKNOWN) sc = SDL_GetScancodeFromKey(key);
  }
  if (sc == SDL_SCANCODE_UNKNOWN) sc = SDL_GetScancodeFromName(n.c_str());
  if (sc == SDL_SCANCODE_UNKNOWN) log_unknown("key", name);
  key_names_.emplace(std::move(n), sc);
  return sc;
}

bool Input::get_key(SDL_Scancode sc) const {
  return sc > SDL_SCANCODE_UNKNOWN && sc < SDL_NUM_SCANCODES && (keys_[sc] & kKeyHeld);
}
bool Input::get_key_down(SDL_Scancode sc) const {
  return sc > SDL_SCANCODE_UNKNOWN && sc < SDL_NUM_SCANCODES && (keys_[sc] & kKeyDown);
}
bool Input::get_key_up(SDL_Scancode sc) const {
  return sc > SDL_SCANCODE_UNKNOWN && sc < SDL_NUM_SCANCODES && (keys_[sc] & kKeyUp);
}

bool Input::get_key(std::string_view name) const { return get_key(scancode_for(name)); }
bool Input::get_key_down(std::string_view name) const { return get_key_down(scancode_for(name)); }
bool Input::get_key_up(std::string_view name) const { return get_key_up(scancode_for(name)); }

bool Input::get_key(SDL_Keycode key) const { return get_key(scancode_for_key(key)); }
bool Input::get_key_down(SDL_Keycode key) const { return get_key_down(scancode_for_key(key)); }
bool Input::get_key_up(SDL_Keycode key) const { return get_key_up(scancode_for_key(key)); }

void Input::use_key_down(SDL_Scancode sc) {
  if (sc <= SDL_SCANCODE_UNKNOWN || sc >= SDL_NUM_SCANCODES) return;
  keys_[sc] = static_cast<uint8_t>(keys_[sc] & ~kKeyDown);
  presses_[sc] = 0;
}

int Input::key_presses(std::string_view name) const {
  SDL_Scancode sc = scancode_for(name);
  return sc == SDL_SCANCODE_UNKNOWN ? 0 : presses_[sc];
}

bool Input::inject_key(std::string_view name, bool down) {
  SDL_Scancode sc = scancode_for(name);
  if (sc == SDL_SCANCODE_UNKNOWN) return false;
  queue({.kind = down ? EventKind::key_down : EventKind::key_up, .code = static_cast<int>(sc)});
  return true;
}

void Input::inject_text(std::string_view text) {
  if (!text.empty()) queue({.kind = EventKind::text, .text = std::string(text)});
}

void Input::start_text_input() {
  if (video_up()) SDL_StartTextInput();
}

void Input::stop_text_input() {
  if (video_up()) SDL_StopTextInput();
}

SDL_Scancode Input::key_down_this_frame() const {
  for (size_t sc = 1; sc < keys_.size(); ++sc)
    if (keys_[sc] & kKeyDown) return static_cast<SDL_Scancode>(sc);
  return SDL_SCANCODE_UNKNOWN;
}

}  // namespace eng
