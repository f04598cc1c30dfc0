#pragma once
// Input: touches, keys, typed text, game controllers and the pointer axes, gathered once per
// frame at the start of the frame (the input system's begin_frame, right after the window
// pumped its events). Everything read during a frame is the state of that frame.
//
// Touch sources, all in one list and indistinguishable for consumers:
//   - the mouse's left button is one touch (id kMouseTouchId);
//   - real fingers from SDL touch events (ids 0, 1, … : the lowest id not in use);
//   - synthetic touches made by code (hold_touch_on, tap, hold_touch_at: ids from
//     kFirstSyntheticTouchId up) — keyboard and controller bindings and the script runner use
//     these, so they reach the same code path as a finger.
//
// Touch phases. A touch is `began` in the frame it goes down, then `moved` (it moved since the
// last frame) or `stationary` each frame while held, then `ended` (lifted) or `cancelled`
// (taken away by the system: the window lost focus) for exactly one frame, then it is gone.
// A press and release that both happen between two frames still shows `began` first and
// `ended` one frame later, so no tap is lost. The id stays the same from began to the end.
//
// Pointer routing for a consumer (UI, touch buttons), per frame, for each touch:
//   - `began` and the position is over X            → pointer down on X; remember id → X;
//   - `moved` with a remembered id                  → drag on X by delta_position (pixels);
//   - `ended` with a remembered id                  → pointer up on X; a click if the position
//                                                     is still over X; forget the id;
//   - `cancelled` with a remembered id              → pointer up on X, never a click; forget.
//   `stationary` changes nothing. Touch::released() is true for both ended and cancelled.
//
// Synthetic calls, inject_key and inject_text take effect at the start of the next frame.
// Headless runs make no SDL call that needs a display; everything comes from synthetic input.
#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/engine.h"
#include "engine/math.h"

union SDL_Event;

namespace eng {

class BoxCollider3D;
class Camera;
class GameObject;

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
  int id = 0;           ///< finger id, stable from began to ended
  Vec2 position;        ///< screen pixels, origin top-left, y down
  Vec2 delta_position;  ///< movement since the last frame, pixels (0 in `began`)
  Vec2 start_position;  ///< where it went down, pixels
  TouchPhase phase = TouchPhase::began;
  /// Lifted this frame, by the finger (ended) or by the system (cancelled).
  bool released() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

class Input : public System {
 public:
  static constexpr int kMouseTouchId = -1;
  static constexpr int kFirstSyntheticTouchId = 1000;
  /// "Mouse X" / "Mouse Y" per pixel of pointer movement in a frame.
  static constexpr float kPointerAxisScale = 0.1f;
  /// Controller axis values below this magnitude read 0; above it they are rescaled to 0..1.
  static constexpr float kControllerDeadZone = 0.2f;

  Input();
  ~Input() override;
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// The running input system, or nullptr (no engine, or a build without it).
  static Input* get();

  // --- touches ---
  int touch_count() const { return static_cast<int>(touches_.size()); }
  /// The i-th touch of this frame (0 <= i < touch_count()), in the order they went down.
  const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  /// This frame's touch with that id, or nullptr.
  const Touch* find_touch(int id) const;

  // --- keyboard (names are SDL key names, any case: "Left Shift", "Space", "A", "Return") ---
  /// Held this frame.
  bool get_key(std::string_view name) const;
  /// Went down this frame (auto-repeat does not count).
  bool get_key_down(std::string_view name) const;
  /// Went up this frame.
  bool get_key_up(std::string_view name) const;
  bool get_key(SDL_Scancode sc) const;
  bool get_key_down(SDL_Scancode sc) const;
  bool get_key_up(SDL_Scancode sc) const;
  bool get_key(SDL_Keycode key) const;
  bool get_key_down(SDL_Keycode key) const;
  bool get_key_up(SDL_Keycode key) const;
  /// Uses up this frame's press of a key: get_key_down no longer sees it (it stays held).
  void use_key_down(SDL_Scancode sc);
  /// Down events of a key this frame including auto-repeat (text fields: "Backspace").
  int key_presses(std::string_view name) const;
  /// A key that went down this frame (the lowest scancode when several did), or
  /// SDL_SCANCODE_UNKNOWN: what a "press a key" prompt takes.
  SDL_Scancode key_down_this_frame() const;
  /// The scancode a key name stands for on the current layout; SDL_SCANCODE_UNKNOWN if none.
  SDL_Scancode scancode_for(std::string_view name) const;

  // --- typed text (a focused text field appends it; Backspace/Return come as keys) ---
  /// UTF-8 text typed this frame.
  const std::string& text_input() const { return text_; }
  /// Asks the platform for text events / an on-screen keyboard (no-op headless).
  void start_text_input();
  void stop_text_input();

  // --- game controllers (SDL GameController names: "a", "start", "dpleft", "leftx" …) ---
  /// Controllers currently open (always 0 headless).
  int controller_count() const { return static_cast<int>(pads_.size()); }
  /// Held this frame on any controller.
  bool controller_button(std::string_view name) const;
  bool controller_button_down(std::string_view name) const;
  bool controller_button_up(std::string_view name) const;
  /// Uses up this frame's press of a controller button (controller_button_down: false).
  void use_controller_button_down(std::string_view name);
  /// The axis in -1..1 (triggers 0..1) after the dead zone; y axes are positive down, as SDL
  /// reports them. With several controllers the one pushed furthest wins.
  float controller_axis(std::string_view name) const;

  // --- mouse wheel ---
  /// Wheel turns this frame: positive away from the player (scroll up), negative towards;
  /// one notch is 1. Where the pointer was when it turned: wheel_position().
  float mouse_wheel() const { return wheel_; }
  Vec2 wheel_position() const { return wheel_at_; }
  /// Turns the wheel by `notches` at a pixel, as the mouse would (shown next frame).
  void inject_wheel(float notches, Vec2 pixel);

  // --- axes ---
  /// "Mouse X": horizontal movement of the first touch this frame (the held mouse is a
  /// touch) × kPointerAxisScale, positive to the right; "Mouse Y": vertical, positive up.
  /// Unknown names read 0.
  float get_axis(std::string_view name) const;

  // --- synthetic input ---
  /// Puts a finger down on `target` and keeps it there (following the target if it moves)
  /// until release_touch. The pixel is the target's screen point (see screen_point_of).
  /// Returns the touch id, or -1 (and a log line) when the target is not on screen.
  int hold_touch_on(GameObject* target);
  /// Puts a finger down at a pixel; -1 never.
  int hold_touch_at(Vec2 pixel);
  /// Moves a synthetic touch to a pixel (it stops following its target). False if unknown.
  bool move_touch(int id, Vec2 pixel);
  /// Lifts a synthetic touch; unknown or already lifted ids are ignored.
  void release_touch(int id);
  /// Down next frame, up the frame after. The touch id, or -1 when not on screen.
  int tap(GameObject* target);
  int tap_at(Vec2 pixel);
  /// Presses or releases a key by name, as the keyboard would. False for unknown names.
  bool inject_key(std::string_view name, bool down);
  /// Adds typed text, as the keyboard would.
  void inject_text(std::string_view text);
  /// Holds or lets go of a button of a virtual controller that is merged with real ones.
  bool inject_controller_button(std::string_view name, bool down);
  /// Sets an axis of the virtual controller (-1..1, before the dead zone).
  bool inject_controller_axis(std::string_view name, float value);
  /// Unplugs the virtual controller, as pulling a real one's cable: its buttons let go, and
  /// when it was the controller in use, controller_in_use_unplugged() says so next frame.
  void inject_controller_unplugged();
  /// The controller the player was using (the last one whose button or stick moved) was
  /// unplugged in this frame's events. A race pauses on it.
  bool controller_in_use_unplugged() const { return in_use_unplugged_; }
  /// Lets go of every key, touch and controller input, as when the window loses focus.
  void release_all();
  /// The window loses (false) or gets back (true) the focus, as when the player switches to
  /// another program and back: input is let go and components hear on_application_focus.
  void inject_focus(bool focused);
  /// Whether the game's window has the focus (true headless unless inject_focus said not).
  bool focused() const { return focused_; }

  // --- picking ---
  /// The pixel a finger would press to hit `target`: a PointerTarget component's point (UI
  /// elements); else the centre of its BoxCollider3D, or its position, projected through
  /// the active cameras whose culling mask has its layer, highest depth first, the first one
  /// that sees it. Nothing for a missing or inactive target or one no camera sees.
  static std::optional<Vec2> screen_point_of(const GameObject* target);
  /// The nearest collider hit by the ray from `camera` through `pixel`, of those on layers
  /// in the camera's culling mask; nullptr if none.
  static BoxCollider3D* pick_collider(const Camera& camera, Vec2 pixel);
  /// The same over the active cameras, highest depth first: the first camera whose ray hits
  /// something wins. `hit_camera` receives that camera.
  static BoxCollider3D* pick_collider(Vec2 pixel, const Camera** hit_camera = nullptr);
  /// Current screen size in pixels (the renderer's, else the configured window size).
  static Vec2 screen_size();

  // --- system hooks ---
  void begin_frame() override;
  /// Takes one window event (the renderer's event listener calls this).
  void handle_event(const SDL_Event& e);

 private:
  enum class Source : uint8_t { mouse, finger, synthetic };
  enum class EventKind : uint8_t {
    key_down,
    key_repeat,
    key_up,
    text,
    pointer_down,
    pointer_move,
    pointer_up,
    focus_lost,
    focus_gained,
    pad_added,
    pad_removed,
    pad_button,
    pad_axis,
    keymap_changed,
    wheel
  };
  struct Event {
    EventKind kind;
    Source source = Source::synthetic;
    int code = 0;        // scancode, touch id, pad button/axis, device index, instance id
    int64_t device = 0;  // SDL touch device
    int64_t finger = 0;  // SDL finger
    Vec2 pos{};
    float value = 0;
    std::string text{};
    std::weak_ptr<GameObject> target{};  // synthetic touch: the object it is held on
    bool tap = false;                    // synthetic touch: lift right after `began`
  };
  struct Contact {
    int id = 0;
    Source source = Source::synthetic;
    int64_t device = 0, finger = 0;
    Vec2 pos, last, start;
    bool reported = false;  // `began` has been published
    bool up = false;        // lifted; published as ended/cancelled next
    bool cancelled = false;
    bool ended_reported = false;  // its last frame has been published
    bool tap = false;             // lift right after `began`
    bool follow = false;          // keep on the target's screen point
    std::weak_ptr<GameObject> target;
  };

  // `code` of a focus_lost event that is a real change of focus (release_all is not).
  static constexpr int kFocusChange = 1;
  void queue(Event e) { queue_.push_back(std::move(e)); }
  float wheel_ = 0;  // this frame's wheel notches
  Vec2 wheel_at_{};  // pointer pixel of the last wheel turn
  void hook_renderer();
  void apply(const Event& e);
  void apply_pointer(const Event& e);
  void apply_key(const Event& e);
  void apply_focus_lost();
  Contact* find_contact(Source source, int64_t device, int64_t finger);
  Contact* find_synthetic(int id);
  bool defer(const Event& e, std::vector<int>& deferred_keys, bool& deferred_mouse) const;
  int free_finger_id() const;
  void follow_targets();
  void publish_touches();
  void age_keys();
  void open_pad(int device_index);
  void close_pad(int instance_id);
  void close_all_pads();
  void load_controller_database();
  void sample_pads();
  int synthetic_touch(Vec2 pixel, GameObject* target, bool tap);
  Vec2 window_to_pixels(float x, float y) const;
  void log_unknown(std::string_view what, std::string_view name) const;

  std::vector<Event> queue_;
  std::vector<Contact> contacts_;
  std::vector<Touch> touches_;
  int next_synthetic_id_ = kFirstSyntheticTouchId;

  static constexpr uint8_t kKeyHeld = 1, kKeyDown = 2, kKeyUp = 4, kKeyDeferredUp = 8;
  // per scancode: kKey* bits, and this frame's down events (with auto-repeat)
  std::array<uint8_t, SDL_NUM_SCANCODES> keys_{};
  std::array<uint8_t, SDL_NUM_SCANCODES> presses_{};
  std::string text_;
  // Looked up by string_view without making a string (bindings ask every frame).
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  mutable std::unordered_map<std::string, SDL_Scancode, NameHash, std::equal_to<>> key_names_;
  mutable std::unordered_set<std::string> unknown_names_;

  std::vector<SDL_GameController*> pads_;
  bool pads_initialised_ = false;
  static constexpr int kVirtualPad = -2;  // the instance id the virtual controller goes by
  int pad_in_use_ = -1;                   // instance id of the controller last used, -1: none
  bool in_use_unplugged_ = false;
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> virtual_buttons_{};
  std::array<float, SDL_CONTROLLER_AXIS_MAX> virtual_axes_{};
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons_{};
  std::array<bool, SDL_CONTROLLER_BUTTON_MAX> buttons_prev_{};
  std::array<float, SDL_CONTROLLER_AXIS_MAX> axes_{};

  bool focused_ = true;
  bool hooked_ = false;
};

}  // namespace eng
