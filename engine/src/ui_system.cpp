#include "engine/ui_system.h"

#include "engine/automation.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/ui_builders.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_image.h"
#include "engine/ui_input_field.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_text.h"
#include "engine/ui_text_label_3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

std::unique_ptr<System> make_ui_system() { return std::make_unique<UiSystem>(); }

namespace {

UiSystem* g_ui = nullptr;

// The button or input field nearest above a hit element (within its canvas), or nullptr.
Component* handler_of(GameObject* o) {
  for (; o; o = o->parent()) {
    if (Button* b = o->get_component<Button>(); b && b->enabled()) return b;
    if (InputField* f = o->get_component<InputField>(); f && f->enabled()) return f;
    if (o->get_component<Canvas>()) break;
  }
  return nullptr;
}

// The scroll view nearest above a hit element; with `prefer_axis` (0 x, 1 y) the nearest
// one that scrolls along it, else the nearest at all.
ScrollView* scroll_of(GameObject* o, int prefer_axis = -1) {
  ScrollView* nearest = nullptr;
  for (; o; o = o->parent()) {
    if (ScrollView* s = o->get_component<ScrollView>(); s && s->enabled() && s->content) {
      if (!nearest) nearest = s;
      if (prefer_axis < 0) return s;
      if ((prefer_axis == 0 && s->horizontal) || (prefer_axis == 1 && s->vertical)) return s;
    }
    if (o->get_component<Canvas>()) break;
  }
  return nearest;
}

bool read_text(GameObject* o, std::string& out) {
  if (!o) return false;
  if (const Text* t = o->get_component<Text>()) {
    out = t->text;
    return true;
  }
  if (const InputField* f = o->get_component<InputField>()) {
    out = f->text;
    return true;
  }
  if (const TextLabel3D* l = o->get_component<TextLabel3D>()) {
    out = l->text;
    return true;
  }
  // A button shows its label.
  if (o->get_component<Button>()) {
    if (const Text* t = o->get_component_in_children<Text>(true)) {
      out = t->text;
      return true;
    }
  }
  return false;
}

}  // namespace

UiSystem::UiSystem() {
  g_ui = this;
  Automation::set_text_reader(read_text);
}

UiSystem::~UiSystem() {
  if (g_ui == this) g_ui = nullptr;
}

UiSystem* UiSystem::get() { return g_ui; }

void UiSystem::refresh_canvases() const {
  for (Canvas* c : Canvas::top_first()) c->refresh();
  stale_ = false;
}

const UiNode* UiSystem::hit(Vec2 px) const {
  if (stale_) refresh_canvases();
  for (Canvas* c : Canvas::top_first())
    if (const UiNode* n = c->hit_test(px)) return n;
  return nullptr;
}

void UiSystem::begin_frame() {
  // Layout runs every frame (game code and scripts read where elements are); the hit-test
  // lists only when a touch went down, moved or lifted, or when something asks what is under
  // a pixel. Drawing builds its own list.
  bool touched = false;
  if (Input* in = Input::get(); in && use_input)
    for (const Touch& t : in->touches()) touched = touched || t.phase != TouchPhase::stationary;
  if (touched) {
    refresh_canvases();
  } else {
    for (Canvas* c : Canvas::top_first()) c->lay_out();
    stale_ = true;
  }
  if (use_input) route_input();
}

void UiSystem::route_input() {
  Input* in = Input::get();
  if (!in) return;
  routing_ = true;
  for (const Touch& t : in->touches()) {
    switch (t.phase) {
      case TouchPhase::began:
        pointer_down(t.id, t.position);
        break;
      case TouchPhase::moved:
        pointer_move(t.id, t.position);
        break;
      case TouchPhase::stationary:
        break;
      case TouchPhase::ended:
        pointer_up(t.id, t.position);
        break;
      case TouchPhase::cancelled:
        pointer_up(t.id, t.position, true);
        break;
    }
  }
  if (focused_field()) {
    if (!in->text_input().empty()) type_text(in->text_input());
    for (int i = in->key_presses("Backspace"); i > 0; --i) backspace();
    if (in->get_key_down("Return") || in->get_key_down("Keypad Enter")) submit();
  }
  routing_ = false;
  handle_keys();
}

namespace {

Vec2 centre_of(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// Screen rect of a focusable element (its RectTransform), or an empty rect.
Rect rect_of(const Component* c) {
  const RectTransform* rt = c->game_object()->get_component<RectTransform>();
  return rt ? rt->screen_rect() : Rect{};
}

// The button or input field on an object that a tap could use now, or nullptr.
Component* focus_target(GameObject* o) {
  if (!o) return nullptr;
  if (Button* b = o->get_component<Button>();
      b && b->enabled() && b->interactable && b->is_active_and_enabled())
    return b;
  if (InputField* f = o->get_component<InputField>();
      f && f->enabled() && f->interactable && f->is_active_and_enabled())
    return f;
  return nullptr;
}

constexpr const char* kFocusRingName = "KeyFocusRing";

}  // namespace

bool UiSystem::reachable(const UiNode& n, const Component* target) const {
  if (!n.interactable || n.alpha < 0.1f) return false;
  // Only what a finger would reach: its tap point is on screen and not under another
  // element (a dialog's dimmer covers the page below it).
  std::optional<Vec2> p = Input::screen_point_of(n.object);
  if (!p) return false;
  const UiNode* top = hit(*p);
  return top && top->interactable && handler_of(top->object) == target;
}

std::vector<Component*> UiSystem::focusable_elements(const Component* only) const {
  if (stale_) refresh_canvases();
  std::vector<Component*> out;
  std::vector<Canvas*> canvases = Canvas::top_first();
  std::reverse(canvases.begin(), canvases.end());  // build order: the bottom canvas first
  for (Canvas* c : canvases) {
    for (const UiNode& n : c->nodes()) {
      if (only && n.object != only->game_object()) continue;
      Component* target = focus_target(n.object);
      if (!target || !reachable(n, target)) continue;
      if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
    }
  }
  return out;
}

Component* UiSystem::key_focus_element() const {
  auto c = key_focus_.lock();
  if (!c || c->destroyed() || !c->is_active_and_enabled()) return nullptr;
  return c.get();
}

GameObject* UiSystem::key_focus() const {
  Component* c = key_focus_element();
  return c ? c->game_object() : nullptr;
}

void UiSystem::set_key_focus(GameObject* element) {
  Component* target = focus_target(element);
  if (auto ring = focus_ring_.lock(); ring && !ring->destroyed()) {
    if (target && ring->parent() == element) return;
    destroy(ring.get());
  }
  // Leaving a text field ends its editing; coming to one starts it.
  if (InputField* f = focused_field(); f && f != target) f->unfocus();
  focus_ring_.reset();
  key_focus_.reset();
  if (!target) return;
  key_focus_ = target->weak_from_this();
  if (auto* f = dynamic_cast<InputField*>(target)) f->focus();
  // A ring a little outside the element, in the shape of its picture.
  GameObject* ring = ui::make_image(element, kFocusRingName, ui::fill(-7), Color(1, 1, 1, 0),
                                    ImageShape::rounded_rect);
  Image* img = ring->get_component<Image>();
  img->raycast_target = false;
  img->border_width = 5;
  img->border_color = Color::hex(0xffd23f);
  const auto* button = dynamic_cast<Button*>(target);
  const Image* face = button ? button->target() : element->get_component<Image>();
  if (face) {
    img->shape = face->shape == ImageShape::circle ? ImageShape::circle : ImageShape::rounded_rect;
    img->corner_radius = face->shape == ImageShape::rect ? 8.0f : face->corner_radius + 7.0f;
  }
  focus_ring_ = ring->weak_from_this();
}

void UiSystem::handle_keys() {
  Input* in = Input::get();
  if (!in) return;
  // A finger or the mouse takes over from the keys, and so does a tap the game makes on
  // another control (the keys' own tap lands on the ring's button; the riding keys' touches
  // on the bike's touch buttons are no taps on controls).
  if (Component* focus = key_focus_element()) {
    for (const Touch& t : in->touches()) {
      if (t.phase != TouchPhase::began) continue;
      const UiNode* n = hit(t.position);
      Component* under = n ? handler_of(n->object) : nullptr;
      const bool real = t.id < Input::kFirstSyntheticTouchId;
      if ((real && under != focus) || (under && under != focus)) {
        set_key_focus(nullptr);
        return;
      }
    }
  }
  if (!key_navigation) {
    if (key_focus_element()) set_key_focus(nullptr);
    return;
  }
  const bool typing = focused_field() != nullptr;
  const bool shift = in->get_key("Left Shift") || in->get_key("Right Shift");
  const bool tab = in->get_key_down("Tab");
  const bool arrows = arrow_navigation && !typing;
  Vec2 dir{};
  if (arrows) {
    if (in->get_key_down("Left") || in->controller_button_down("dpleft")) dir = {-1, 0};
    if (in->get_key_down("Right") || in->controller_button_down("dpright")) dir = {1, 0};
    if (in->get_key_down("Up") || in->controller_button_down("dpup")) dir = {0, -1};
    if (in->get_key_down("Down") || in->controller_button_down("dpdown")) dir = {0, 1};
  }
  Component* current = key_focus_element();
  if (auto* b = dynamic_cast<Button*>(current); b && b->keeps_side_arrows && dir.x != 0) dir = {};
  if (current) {
    // The element went under a dialog or off screen: the ring goes with it.
    if (focusable_elements(current).empty()) {
      set_key_focus(nullptr);
      current = nullptr;
    }
  }
  // Return on a text field is its own (it ends the typing); on a button it taps the button.
  if (auto* b = dynamic_cast<Button*>(current); b && !typing && !b->keeps_side_arrows) {
    const SDL_Scancode confirm[] = {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE};
    bool pressed = in->controller_button_down("a");
    if (pressed) in->use_controller_button_down("a");
    for (SDL_Scancode sc : confirm)
      if (in->get_key_down(sc)) {
        pressed = true;
        in->use_key_down(sc);
      }
    if (pressed) {
      in->tap(current->game_object());
      return;
    }
  }
  if (!tab && dir.x == 0 && dir.y == 0) return;
  std::vector<Component*> list = focusable_elements();
  if (list.empty()) return;
  Component* next = nullptr;
  if (tab && current) {
    auto it = std::find(list.begin(), list.end(), current);
    if (shift)
      next = it == list.begin() ? list.back() : *(it - 1);
    else
      next = it + 1 == list.end() ? list.front() : *(it + 1);
  } else if (!current) {
    // The first key lands on the page's main button when the game named one, else on the
    // element nearest the middle of the screen.
    if (auto first = first_focus.lock(); first && !first->destroyed())
      if (Component* t = focus_target(first.get());
          t && std::find(list.begin(), list.end(), t) != list.end())
        next = t;
    const Vec2 mid = Canvas::screen_size() * 0.5f;
    float best = std::numeric_limits<float>::max();
    if (!next)
      for (Component* e : list)
        if (float d = Vec2::distance(centre_of(rect_of(e)), mid); d < best) {
          best = d;
          next = e;
        }
  } else {
    // The nearest element that way, first within 45 degrees of it (Right from a button in
    // the middle goes to the column on the right, not down the row below); being off to the
    // side counts three times.
    const Vec2 c = centre_of(rect_of(current));
    for (const bool in_cone : {true, false}) {
      float best = std::numeric_limits<float>::max();
      for (Component* e : list) {
        if (e == current) continue;
        const Vec2 d = centre_of(rect_of(e)) - c;
        const float along = d.x * dir.x + d.y * dir.y;
        const float aside = std::fabs(d.x * dir.y) + std::fabs(d.y * dir.x);
        if (along <= 4 || (in_cone && aside > along)) continue;
        if (float score = along + 3 * aside; score < best) {
          best = score;
          next = e;
        }
      }
      if (next) break;
    }
    if (!next) return;  // nothing further that way: the ring stays
  }
  set_key_focus(next ? next->game_object() : nullptr);
}

void UiSystem::pointer_down(int id, Vec2 px) {
  if (!routing_) refresh_canvases();
  if (touches_.count(id)) pointer_up(id, px, true);  // a lost lift: finish the old press
  TouchState st;
  st.start = st.last = px;
  const UiNode* n = hit(px);
  GameObject* obj = n ? n->object : nullptr;
  const bool interactable = n && n->interactable;
  std::shared_ptr<Component> handler;
  if (obj) {
    st.over = obj->weak_from_this();
    st.down_on = st.over;
    if (interactable) {
      if (Component* h = handler_of(obj)) handler = h->shared_from_this();
      if (ScrollView* s = scroll_of(obj)) st.scroll = s->weak_from_this();
    }
  }
  auto* button = dynamic_cast<Button*>(handler.get());
  auto* field = dynamic_cast<InputField*>(handler.get());
  // A non-interactable button takes the tap and does nothing with it.
  if ((button && button->interactable) || (field && field->interactable)) st.pressed = handler;
  touches_[id] = st;
  // Listeners last: they may change the UI or route again.
  if (InputField* f = focused_field(); f && f != field) f->unfocus();  // a tap elsewhere
  if (button && button->interactable) button->pointer_down();
}

void UiSystem::pointer_move(int id, Vec2 px) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  if (!routing_) refresh_canvases();
  TouchState& st = it->second;
  st.last = px;
  const UiNode* n = hit(px);
  GameObject* over = n ? n->object : nullptr;
  const Component* over_handler = n && n->interactable ? handler_of(over) : nullptr;
  st.over = over ? over->weak_from_this() : std::weak_ptr<GameObject>();
  std::shared_ptr<Component> taken;  // a press the drag takes over
  if (!st.dragging && !st.scroll.expired() && Vec2::distance(px, st.start) >= drag_threshold) {
    // The drag goes to the scroll view that moves along it (a row inside a column).
    const Vec2 d = px - st.start;
    const int along = std::fabs(d.x) >= std::fabs(d.y) ? 0 : 1;
    auto down = st.down_on.lock();
    ScrollView* s = down ? scroll_of(down.get(), along) : nullptr;
    if (!s) s = dynamic_cast<ScrollView*>(st.scroll.lock().get());
    if (s) {
      st.scroll = s->weak_from_this();
      st.dragging = true;
      taken = st.pressed.lock();
      st.pressed.reset();
      s->begin_drag(st.start);
    }
  }
  if (st.dragging) {
    if (auto* s = dynamic_cast<ScrollView*>(st.scroll.lock().get())) s->drag(px);
  } else if (auto* b = dynamic_cast<Button*>(st.pressed.lock().get())) {
    b->set_held_over(over_handler == b);
  }
  // Listeners last: they may route again and change the touch table.
  if (auto* b = dynamic_cast<Button*>(taken.get())) b->pointer_cancel();
}

void UiSystem::pointer_up(int id, Vec2 px, bool cancelled) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  if (!routing_) refresh_canvases();
  // Forget the touch before any listener runs (a listener may route again).
  TouchState st = it->second;
  touches_.erase(it);
  if (st.dragging) {
    if (auto* s = dynamic_cast<ScrollView*>(st.scroll.lock().get())) s->end_drag();
  }
  auto pressed = st.pressed.lock();
  if (!pressed) return;
  const UiNode* n = cancelled ? nullptr : hit(px);
  const bool inside = n && n->interactable && handler_of(n->object) == pressed.get();
  if (auto* b = dynamic_cast<Button*>(pressed.get())) {
    b->pointer_up(inside);
  } else if (auto* f = dynamic_cast<InputField*>(pressed.get())) {
    if (inside) f->focus();
  }
}

void UiSystem::scroll_wheel(Vec2 px, Vec2 notches) {
  if (!routing_) refresh_canvases();
  const UiNode* n = hit(px);
  if (!n || !n->interactable) return;
  if (ScrollView* s = scroll_of(n->object, notches.y != 0 ? 1 : 0)) s->scroll(notches);
}

void UiSystem::type_text(const std::string& utf8) {
  if (InputField* f = focused_field()) f->type(utf8);
}

void UiSystem::backspace() {
  if (InputField* f = focused_field()) f->backspace();
}

void UiSystem::submit() {
  if (InputField* f = focused_field()) f->unfocus();
}

bool UiSystem::pointer_over_ui(Vec2 px) const { return hit(px) != nullptr; }

GameObject* UiSystem::element_at(Vec2 px) const {
  const UiNode* n = hit(px);
  return n ? n->object : nullptr;
}

GameObject* UiSystem::touch_element(int id) const {
  auto it = touches_.find(id);
  return it == touches_.end() ? nullptr : it->second.over.lock().get();
}

GameObject* UiSystem::touch_pressed(int id) const {
  auto it = touches_.find(id);
  if (it == touches_.end()) return nullptr;
  auto c = it->second.pressed.lock();
  return c && !c->destroyed() ? c->game_object() : nullptr;
}

InputField* UiSystem::focused_field() const {
  auto c = focused_.lock();
  if (!c || c->destroyed()) return nullptr;
  return dynamic_cast<InputField*>(c.get());
}

void UiSystem::set_focus(InputField* field) {
  InputField* old = focused_field();
  if (old == field) return;
  if (old) old->unfocus();
  focused_ = field ? field->weak_from_this() : std::weak_ptr<Component>();
}

void UiSystem::clear_focus(InputField* field) {
  if (focused_field() == field) focused_.reset();
}

void UiSystem::scene_unloading() {
  touches_.clear();
  focused_.reset();
  key_focus_.reset();
  focus_ring_.reset();
  first_focus.reset();
  key_navigation = true;  // the next scene starts with the keys on the buttons
  arrow_navigation = true;
}

}  // namespace eng
