#pragma once
// KeyBindings: which keys ride the bike. Every riding action has two key slots, held by
// physical key position (scancode), so a player's layout does not move them; the controller's
// buttons stay fixed. A slot the player changed is stored under a key of its own
// ("bindThrottle1", "bindBoost2" …, the scancode, 0 for no key), so a new version's defaults
// never overwrite a player's choice; a slot never changed follows the defaults.
#include <SDL_scancode.h>

#include <array>
#include <optional>
#include <string>

namespace eng {
class Input;
}

class KeyBindings {
 public:
  enum class Action { throttle, brake, lean_back, lean_forward, jump, boost };
  static constexpr int kActions = 6;
  static constexpr int kSlots = 2;
  static constexpr std::array<Action, kActions> kAll = {Action::throttle,  Action::brake,
                                                        Action::lean_back, Action::lean_forward,
                                                        Action::jump,      Action::boost};

  struct Slot {
    Action action;
    int slot;  ///< 0 or 1
  };

  /// What the Controls page and the help panel call the action ("Throttle").
  static const char* label(Action a);
  /// The controller's fixed buttons for it ("right trigger, stick right").
  static const char* controller(Action a);
  /// The stored key's name ("bindThrottle1").
  static std::string store_key(Action a, int slot);

  /// The key in a slot (SDL_SCANCODE_UNKNOWN: none).
  static SDL_Scancode key(Action a, int slot);
  static SDL_Scancode default_key(Action a, int slot);
  /// Puts `sc` into a slot and stores it. When another slot held that key it is emptied
  /// there (one key, one action), and that slot is returned so the page can say so.
  static std::optional<Slot> set_key(Action a, int slot, SDL_Scancode sc);
  /// Forgets every stored choice: the defaults again.
  static void reset();

  /// Whether a key of the action is held this frame.
  static bool held(const eng::Input& in, Action a);
  /// A key's name as the keyboard shows it ("D", "Left Shift"); "—" for none.
  static std::string key_name(SDL_Scancode sc);
  /// The action's keys: "Right / D" (one name when a slot is empty).
  static std::string keys_text(Action a);
};
