/*
 * Finds the keys of a riding action by laying the player's stored choices over a fixed table of
 * defaults. Lookups pass through key(), which held() and keys_text() ask slot by slot. The
 * bindings themselves are not cached here, so what set_key() or reset() writes to the preferences
 * counts from the next lookup.
 */
#include "state/key_bindings.h"

#include <SDL_keyboard.h>
#include <engine/input.h>
#include <engine/prefs.h>

#include <array>
#include <string>

namespace {

using Action = KeyBindings::Action;

struct ActionInfo {
  const char* label;
  const char* store_name;  // after "bind"
  SDL_Scancode keys[KeyBindings::kSlots];
  const char* controller;
};

const ActionInfo& info(Action a) {
  // Rows are picked by the enum's number, so they must stay in the order of Action. A changed
  // store name would lose the choices already saved under the old one.
  static const ActionInfo table[KeyBindings::kActions] = {
      {"Throttle", "Throttle", {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}, "right trigger, stick right"},
      {"Brake / reverse", "Brake", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, "left trigger, stick left"},
      {"Lean back", "LeanBack", {SDL_SCANCODE_UP, SDL_SCANCODE_W}, "stick up, d-pad up"},
      {"Lean forward",
       "LeanForward",
       {SDL_SCANCODE_DOWN, SDL_SCANCODE_S},
       "stick down, d-pad down"},
      {"Jump / stunt", "Jump", {SDL_SCANCODE_SPACE, SDL_SCANCODE_UNKNOWN}, "A"},
      {"Boost", "Boost", {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_UNKNOWN}, "right shoulder"},
  };
  return table[static_cast<int>(a)];
}

}  // namespace

const char* KeyBindings::label(Action a) { return info(a).label; }
const char* KeyBindings::controller(Action a) { return info(a).controller; }

std::string KeyBindings::store_key(Action a, int slot) {
  return std::string("bind") + info(a).store_name + std::to_string(slot + 1);
}

SDL_Scancode KeyBindings::default_key(Action a, int slot) { return info(a).keys[slot]; }

SDL_Scancode KeyBindings::key(Action a, int slot) {
  // Read for every binding every frame: the names are made once.
  static const auto keys = [] {
    std::array<std::array<std::string, kSlots>, kActions> out;
    for (Action each : kAll)
      for (int s = 0; s < kSlots; ++s) out[static_cast<size_t>(each)][s] = store_key(each, s);
    return out;
  }();
  const std::string& k = keys[static_cast<size_t>(a)][static_cast<size_t>(slot)];
  // A missing name means the slot was not changed and takes its default; a stored 0 means it was
  // emptied.
  if (!eng::prefs().has_key(k)) return default_key(a, slot);
  const int sc = eng::prefs().get_int(k, 0);
  // A stored number that is no key (a damaged store) counts as no key.
  return sc > 0 && sc < SDL_NUM_SCANCODES ? static_cast<SDL_Scancode>(sc) : SDL_SCANCODE_UNKNOWN;
}

std::optional<KeyBindings::Slot> KeyBindings::set_key(Action a, int slot, SDL_Scancode sc) {
  std::optional<Slot> moved;
  // Emptying a slot skips the search, since "no key" would match other empty slots and report one
  // as moved.
  if (sc != SDL_SCANCODE_UNKNOWN)
    for (Action other : kAll)
      for (int s = 0; s < kSlots; ++s)
        if ((other != a || s != slot) && key(other, s) == sc) {
          // Stores 0 instead of deleting the name, which would bring the default back: giving Left
          // Shift to Jump leaves bindBoost1 at 0.
          eng::prefs().set_int(store_key(other, s), 0);
          moved = Slot{other, s};
        }
  eng::prefs().set_int(store_key(a, slot), static_cast<int>(sc));
  return moved;
}

void KeyBindings::reset() {
  for (Action a : kAll)
    for (int s = 0; s < kSlots; ++s) eng::prefs().delete_key(store_key(a, s));
}

bool KeyBindings::held(const eng::Input& in, Action a) {
  for (int s = 0; s < kSlots; ++s)
    if (SDL_Scancode sc = key(a, s); sc != SDL_SCANCODE_UNKNOWN && in.get_key(sc)) return true;
  return false;
}

std::string KeyBindings::key_name(SDL_Scancode sc) {
  if (sc == SDL_SCANCODE_UNKNOWN) return "\xE2\x80\x94";  // an em dash: no key
  const char* n = SDL_GetScancodeName(sc);
  // SDL gives an empty name for scancodes it has no name for; the number stands in.
  return n && *n ? n : "key " + std::to_string(static_cast<int>(sc));
}

std::string KeyBindings::keys_text(Action a) {
  std::string out;
  for (int s = 0; s < kSlots; ++s)
    if (SDL_Scancode sc = key(a, s); sc != SDL_SCANCODE_UNKNOWN)
      out += (out.empty() ? "" : " / ") + key_name(sc);
  return out.empty() ? "no key" : out;
}
