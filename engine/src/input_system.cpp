// The input system's frame: window events and synthetic input are queued as they come and
// applied at the start of the next frame, in arrival order, so a frame sees one consistent
// state and every source (mouse, finger, code) goes through the same steps.
#include <SDL.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

namespace eng {

namespace {
// The live system; the renderer's listener reaches it through this, so a listener left
// behind after the system is gone does nothing.
Input* g_input = nullptr;
}  // namespace

std::unique_ptr<System> make_input_system() { return std::make_unique<Input>(); }

// Null before an input system is made and after it is destroyed.
Input* Input::get() { return g_input; }

Input::Input() {
  g_input = this;
  // A headless run opens no real controllers, and a failed start only warns. The virtual
  // controller works in both cases, as it needs nothing from SDL.
  if (!Engine::get().headless()) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
      pads_initialised_ = true;
      load_controller_database();
    } else {
      warning_log(std::string("Game controllers unavailable: ") + SDL_GetError());
    }
  }
  hook_renderer();
}

Input::~Input() {
  close_all_pads();
  // Cleared only if it still points here, so destroying an old instance cannot unhook a newer one.
  if (g_input == this) g_input = nullptr;
}

// Called by the constructor and again by each begin_frame, since the renderer may not exist yet
// the first time; once hooked, it returns at once.
void Input::hook_renderer() {
  if (hooked_) return;
  Renderer* r = Renderer::get();
  if (!r) return;
  r->set_event_listener([](const SDL_Event& e) {
    if (g_input) g_input->handle_event(e);
  });
  hooked_ = true;
}

Vec2 Input::screen_size() {
  if (Renderer* r = Renderer::get()) return r->screen_size();
  // Without a renderer the configured size stands in, so code that works in screen positions still
  // gets an answer.
  const EngineOptions& o = Engine::get().options();
  return {static_cast<float>(o.width), static_cast<float>(o.height)};
}

// Mouse events come in window coordinates; the screen (drawable) may have more pixels on a
// high-density display.
Vec2 Input::window_to_pixels(float x, float y) const {
  Renderer* r = Renderer::get();
  SDL_Window* w = r ? r->window() : nullptr;
  if (!w) return {x, y};
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w, &ww, &wh);
  // A window without area would mean dividing by zero below.
  if (ww <= 0 || wh <= 0) return {x, y};
  Vec2 s = r->screen_size();
  // With a 1280 by 720 window on a 2560 by 1440 drawable, x = 100 becomes 100 * 2560 / 1280 = 200.
  return {x * s.x / static_cast<float>(ww), y * s.y / static_cast<float>(wh)};
}

// Only queues. Keys, contacts and focus stay as they are until begin_frame applies the events, so
// nothing changes in the middle of a frame.
void Input::handle_event(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
      // Repeats are a kind of their own: they add to the press count of a held key without giving
      // it a new down edge.
      queue({.kind = e.key.repeat ? EventKind::key_repeat : EventKind::key_down,
             .code = static_cast<int>(e.key.keysym.scancode)});
      break;
    case SDL_KEYUP:
      queue({.kind = EventKind::key_up, .code = static_cast<int>(e.key.keysym.scancode)});
      break;
    case SDL_TEXTINPUT:
      queue({.kind = EventKind::text, .text = e.text.text});
      break;
    case SDL_KEYMAPCHANGED:
      queue({.kind = EventKind::keymap_changed});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Touches arrive as finger events too; skip the mouse copies SDL makes of them.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      queue(
          {.kind = e.type == SDL_MOUSEBUTTONDOWN ? EventKind::pointer_down : EventKind::pointer_up,
           .source = Source::mouse,
           .pos =
               window_to_pixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      queue({.kind = EventKind::pointer_move,
             .source = Source::mouse,
             .pos =
                 window_to_pixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so they are scaled to pixels: 0.5
      // on a screen 1920 wide is 960.
      Vec2 s = screen_size();
      EventKind k = e.type == SDL_FINGERDOWN ? EventKind::pointer_down
                    : e.type == SDL_FINGERUP ? EventKind::pointer_up
                                             : EventKind::pointer_move;
      queue({.kind = k,
             .source = Source::finger,
             .device = static_cast<int64_t>(e.tfinger.touchId),
             .finger = static_cast<int64_t>(e.tfinger.fingerId),
             .pos = {e.tfinger.x * s.x, e.tfinger.y * s.y}});
      break;
    }
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      // SDL reports a flipped wheel with opposite sign; negating it makes the same turn give the
      // same sign under either setting.
      const float notches =
          static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      queue({.kind = EventKind::wheel,
             .pos = {static_cast<float>(mx), static_cast<float>(my)},
             .value = notches});
      break;
    }
    case SDL_WINDOWEVENT:
      // kFocusChange marks a real loss of focus. release_all queues the same kind without it, to
      // let go of input while the focus stays.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        queue({.kind = EventKind::focus_lost, .code = kFocusChange});
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) queue({.kind = EventKind::focus_gained});
      break;
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, for a removed one an instance id; open_pad
      // and close_pad each expect their own form.
      queue({.kind = EventKind::pad_added, .code = e.cdevice.which});
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      queue({.kind = EventKind::pad_removed, .code = e.cdevice.which});
      break;
    default:
      break;
  }
}

// The order matters: old edges are cleared before new events set theirs, and touches and
// controllers are read once every event of the frame is in.
void Input::begin_frame() {
  hook_renderer();
  // What was lifted last frame is gone now; last frame's key edges are over.
  std::erase_if(contacts_, [](const Contact& c) { return c.ended_reported; });
  age_keys();
  text_.clear();
  in_use_unplugged_ = false;
  wheel_ = 0;

  // An event that cannot be shown this frame without losing an edge (a second click while
  // the first is still listed, a key pressed again before its release was shown) waits for
  // the next frame, with every later event of the same mouse or key.
  std::vector<Event> events = std::move(queue_);
  // A moved-from vector has no guaranteed content, so it is emptied before deferred events go back
  // in. Whatever is queued while events are applied also lands here and waits for the next frame.
  queue_.clear();
  std::vector<int> deferred_keys;
  bool deferred_mouse = false;
  for (const Event& e : events) {
    // Asked one event at a time, because the answer depends on what the events before it have
    // already changed.
    if (defer(e, deferred_keys, deferred_mouse))
      queue_.push_back(e);
    else
      apply(e);
  }

  // Before publishing, so that a touch is reported where its target is in this frame.
  follow_targets();
  publish_touches();
  // After the events, which may have changed the focus, the open controllers and the virtual
  // buttons and axes.
  sample_pads();
}

void Input::apply(const Event& e) {
  switch (e.kind) {
    case EventKind::key_down:
    case EventKind::key_repeat:
    case EventKind::key_up:
      apply_key(e);
      break;
    case EventKind::text:
      text_ += e.text;
      break;
    case EventKind::keymap_changed:
      key_names_.clear();
      // The cached names were resolved on the old keyboard layout; each is looked up again when
      // next asked for.
      break;
    case EventKind::pointer_down:
    case EventKind::pointer_move:
    case EventKind::pointer_up:
      apply_pointer(e);
      break;
    case EventKind::focus_lost:
      apply_focus_lost();
      // release_all gets as far as letting go but stops here. The world is told only when the
      // focus really changes, not on a repeated loss.
      if (e.code == kFocusChange && focused_) {
        focused_ = false;
        World::get().send_application_focus(false);
      }
      break;
    case EventKind::focus_gained:
      if (!focused_) {
        focused_ = true;
        World::get().send_application_focus(true);
      }
      break;
    case EventKind::pad_added:
      open_pad(e.code);
      break;
    case EventKind::pad_removed:
      close_pad(e.code);
      break;
    case EventKind::pad_button:
      // The code needs no range check here: inject_controller_button queues nothing for a name it
      // cannot resolve.
      virtual_buttons_[static_cast<size_t>(e.code)] = e.value != 0;
      break;
    case EventKind::pad_axis:
      virtual_axes_[static_cast<size_t>(e.code)] = e.value;
      break;
    case EventKind::wheel:
      // Notches of one frame add up, while the position is that of the last wheel event.
      wheel_ += e.value;
      wheel_at_ = e.pos;
      break;
  }
}

void Input::inject_wheel(float notches, Vec2 pixel) {
  queue({.kind = EventKind::wheel, .pos = pixel, .value = notches});
}

// Skips lifted contacts, so a finger that comes down again gets a new contact while its old one is
// still being reported as ended.
Input::Contact* Input::find_contact(Source source, int64_t device, int64_t finger) {
  for (Contact& c : contacts_)
    if (!c.up && c.source == source && c.device == device && c.finger == finger) return &c;
  return nullptr;
}

// Finds lifted contacts too, so callers must check `up` themselves.
Input::Contact* Input::find_synthetic(int id) {
  for (Contact& c : contacts_)
    if (c.source == Source::synthetic && c.id == id) return &c;
  return nullptr;
}

// Down, up, down of one key within a frame: the first two are applied and leave a deferred
// release, so the second down waits. In the next frame age_keys turns that release into an up edge
// and the down is applied. Once one event of a key waits, its later ones wait too, which keeps
// their order.
bool Input::defer(const Event& e, std::vector<int>& deferred_keys, bool& deferred_mouse) const {
  if (e.kind == EventKind::key_down || e.kind == EventKind::key_repeat ||
      e.kind == EventKind::key_up) {
    bool later =
        std::find(deferred_keys.begin(), deferred_keys.end(), e.code) != deferred_keys.end();
    if (!later && !(keys_[static_cast<size_t>(e.code)] & kKeyDeferredUp)) return false;
    if (!later) deferred_keys.push_back(e.code);
    return true;
  }
  if (e.source != Source::mouse) return false;
  if (!deferred_mouse && e.kind == EventKind::pointer_down) {
    // All mouse contacts share one id, so two must not be listed together. For a double click
    // within one frame, the first click shows `began`, then `ended` a frame later, and the second
    // begins in the third frame.
    deferred_mouse = std::any_of(contacts_.begin(), contacts_.end(), [](const Contact& c) {
      return c.source == Source::mouse && c.up;
    });
  }
  return deferred_mouse;
}

// The lowest id not in use. A lifted finger keeps its id until its contact is removed, so a new
// finger cannot take it while the old one is still listed.
int Input::free_finger_id() const {
  for (int id = 0;; ++id) {
    bool used = std::any_of(contacts_.begin(), contacts_.end(), [id](const Contact& c) {
      return c.source == Source::finger && c.id == id;
    });
    if (!used) return id;
  }
}

void Input::apply_pointer(const Event& e) {
  // Synthetic events name their contact by id (kept in `code`); mouse and fingers by source.
  const bool synthetic = e.source == Source::synthetic;
  Contact* c = synthetic ? find_synthetic(e.code) : find_contact(e.source, e.device, e.finger);
  if (e.kind == EventKind::pointer_down) {
    if (c) return;  // already down (a missed release)
    const int id = e.source == Source::mouse ? kMouseTouchId
                   : synthetic               ? e.code
                                             : free_finger_id();
    Contact& n = contacts_.emplace_back();
    n.id = id;
    n.source = e.source;
    n.device = e.device;
    n.finger = e.finger;
    n.pos = n.last = n.start = e.pos;
    n.tap = e.tap;
    n.target = e.target;
    // An event without a target holds an empty weak pointer, which counts as expired, so only a
    // touch on a living object follows.
    n.follow = !e.target.expired();
    return;
  }
  if (!c || c->up) return;
  if (e.kind == EventKind::pointer_move) {
    c->pos = e.pos;
    c->follow = false;  // a synthetic drag takes the touch off its target
    return;
  }
  // release_touch queues no position, so a synthetic touch ends where it last was.
  if (!synthetic) c->pos = e.pos;
  c->up = true;
}

void Input::apply_focus_lost() {
  for (Contact& c : contacts_) {
    if (c.up) continue;
    c.up = true;
    c.cancelled = true;
  }
  for (size_t sc = 0; sc < keys_.size(); ++sc) {
    // Goes through apply_key so that held keys get a proper up edge; one pressed in this same
    // frame still shows as held first.
    if (keys_[sc] & kKeyHeld) apply_key({.kind = EventKind::key_up, .code = static_cast<int>(sc)});
  }
  virtual_buttons_.fill(false);
  virtual_axes_.fill(0);
}

// Takes effect at the next begin_frame, after whatever was queued before it; input queued later is
// not let go.
void Input::release_all() { queue({.kind = EventKind::focus_lost}); }

void Input::inject_focus(bool focused) {
  queue({.kind = focused ? EventKind::focus_gained : EventKind::focus_lost, .code = kFocusChange});
}

// Shows each contact as `began` for one frame, then as moved or stationary, and last as ended or
// cancelled for one frame, after which begin_frame removes it.
void Input::publish_touches() {
  touches_.clear();
  for (Contact& c : contacts_) {
    Touch t;
    t.id = c.id;
    t.position = c.pos;
    t.start_position = c.start;
    if (!c.reported) {
      // A contact lifted before its first frame still shows `began` now, `ended` next.
      t.phase = TouchPhase::began;
      c.reported = true;
      // Lifted only after `began` is set, so the tap's end shows in the next frame.
      if (c.tap) c.up = true;
    } else {
      t.delta_position = c.pos - c.last;
      if (c.up) {
        t.phase = c.cancelled ? TouchPhase::cancelled : TouchPhase::ended;
        c.ended_reported = true;
      } else {
        t.phase = t.delta_position == Vec2{} ? TouchPhase::stationary : TouchPhase::moved;
      }
    }
    // The base for the next frame's delta: from (100, 50) to (103, 50) gives (3, 0) and `moved`.
    c.last = c.pos;
    touches_.push_back(t);
  }
}

// The pointer holds until the next publish_touches, which rebuilds the list.
const Touch* Input::find_touch(int id) const {
  for (const Touch& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

// Reads the first listed touch, so moving the mouse with no button held gives 0. Pixel y grows
// downwards, hence the minus sign that makes upward movement positive.
float Input::get_axis(std::string_view name) const {
  if (name == "Mouse X" || name == "Mouse Y") {
    if (touches_.empty()) return 0;
    const Vec2 d = touches_.front().delta_position;
    return name == "Mouse X" ? d.x * kPointerAxisScale : -d.y * kPointerAxisScale;
  }
  log_unknown("axis", name);
  return 0;
}

void Input::log_unknown(std::string_view what, std::string_view name) const {
  std::string key = std::string(what) + ":" + std::string(name);
  // insert reports whether the key is new, so a wrong name asked for every frame is logged once.
  // The kind is part of the key, so the same name is logged separately as a key and as an axis.
  if (unknown_names_.insert(key).second)
    debug_log("Input: unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

}  // namespace eng
