/*
 * Scrolls a content rectangle inside a view by changing its anchored position. bounds() gives the
 * range its lower-left corner may take, and dragging, wheel, normalized positions and the frame
 * update all measure against it. A drag places the content from a snapshot taken at its start,
 * while the late update estimates a velocity that carries on as a glide or a spring back after
 * release. Listeners hear of a change through notify_if_moved(), which compares normalized
 * positions.
 */
#include "engine/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/time.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_rect_transform.h"

namespace eng {

namespace {

// How far content pulled `excess` past an edge shows, for a viewport `view` long: the
// further it is pulled the less it follows.
float rubber(float excess, float view) {
  if (view <= 0) return 0;
  // The result approaches the view length but never reaches it: a pull of 200 in a 400 long view
  // shows as about 86.
  float k = 1.0f - 1.0f / (std::fabs(excess) * 0.55f / view + 1.0f);
  return k * view * (excess < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` taking about `smooth_time` seconds.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = std::max(1e-4f, smooth_time);
  const float omega = 2.0f / smooth_time;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step has passed the target; it then stops there with no velocity left, so it
  // doesn't swing back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = 0;
  }
  return out;
}

float axis(Vec2 v, int i) { return i == 0 ? v.x : v.y; }
void set_axis(Vec2& v, int i, float value) { (i == 0 ? v.x : v.y) = value; }

}  // namespace

RectTransform* ScrollView::view() const {
  if (viewport) return viewport;
  GameObject* o = game_object();
  return o ? o->get_component<RectTransform>() : nullptr;
}

bool ScrollView::bounds(Bounds& b) const {
  RectTransform* v = view();
  if (!content || !v || content->destroyed() || v->destroyed()) return false;
  const Rect vr = v->rect();
  // Measures the content as if the view were its direct parent frame.
  const Rect cr = content->rect_in(vr);
  b.content_min = {cr.x, cr.y};
  b.view_size = {vr.w, vr.h};
  const Vec2 hidden{cr.w - vr.w, cr.h - vr.h};
  // Horizontal: anywhere from showing the left edge to showing the right one; smaller
  // content sits at the left.
  b.hi.x = vr.x;
  // A 500 wide content in a 300 wide view at x 0 may range from -200 to 0.
  b.lo.x = hidden.x > 0 ? vr.x - hidden.x : vr.x;
  // Vertical: from the bottom shown to the top shown; smaller content sits at the top.
  b.hi.y = hidden.y > 0 ? vr.y : vr.y - hidden.y;
  // The lower limit shows the top. A 500 high content in a 300 high view at y 0 ranges from -200
  // to 0; one 100 high has both limits at 200. On both axes lo never exceeds hi, which the
  // std::clamp calls need.
  b.lo.y = vr.y - hidden.y;
  return true;
}

// x runs from 0 at the left to 1 at the right, y from 0 at the bottom to 1 at the top. Content
// that fits reports 0, 1. Nothing is clamped, so content pulled past an edge gives values outside
// 0 to 1.
Vec2 ScrollView::normalized_position() const {
  Bounds b;
  if (!bounds(b)) return {0, 0};
  Vec2 p{0, 1};
  const float hx = b.hi.x - b.lo.x, hy = b.hi.y - b.lo.y;
  if (hx > 1e-4f) p.x = (b.hi.x - b.content_min.x) / hx;
  if (hy > 1e-4f) p.y = (b.hi.y - b.content_min.y) / hy;
  return p;
}

void ScrollView::set_normalized_position(Vec2 p) {
  if (!content) return;
  // A list filled this frame has not been through a layout pass yet.
  LayoutGroup::layout_tree(content->game_object());
  Bounds b;
  if (!bounds(b)) return;
  // NaN is replaced first because comparisons with it are false, so it could slip through a clamp
  // and spoil the position.
  p = {clamp01(std::isnan(p.x) ? 0.0f : p.x), clamp01(std::isnan(p.y) ? 0.0f : p.y)};
  // The inverse of normalized_position(): with limits -200 and 0, 0.25 gives -50.
  const Vec2 target{b.hi.x - p.x * (b.hi.x - b.lo.x), b.hi.y - p.y * (b.hi.y - b.lo.y)};
  velocity_ = {};
  move_content_by(target - b.content_min);
  notify_if_moved();
}

void ScrollView::set_horizontal_normalized_position(float x) {
  // The other axis is read and written back, so it too is clamped into range, and the velocity is
  // cleared on both.
  set_normalized_position({x, normalized_position().y});
}

void ScrollView::set_vertical_normalized_position(float y) {
  set_normalized_position({normalized_position().x, y});
}

void ScrollView::move_content_by(Vec2 delta) {
  if (!content) return;
  content->set_anchored_position(content->anchored_position() + delta);
}

void ScrollView::notify_if_moved() {
  const Vec2 p = normalized_position();
  // The first call only records a starting point; listeners are not told.
  if (!have_reported_) {
    have_reported_ = true;
    last_reported_ = p;
    return;
  }
  if (std::fabs(p.x - last_reported_.x) < 1e-5f && std::fabs(p.y - last_reported_.y) < 1e-5f)
    return;
  // Stored before the listeners run, so one that moves the content again is compared with the new
  // value.
  last_reported_ = p;
  on_value_changed.invoke(p);
}

void ScrollView::begin_drag(Vec2 px) {
  RectTransform* v = view();
  if (!content || !v || !is_active_and_enabled()) return;
  dragging_ = true;
  // Kept in the view's local units, so a scaled canvas doesn't change how far the content follows
  // the pointer.
  drag_start_local_ = v->screen_to_local(px);
  drag_start_content_ = content->anchored_position();
  velocity_ = {};
}

void ScrollView::drag(Vec2 px) {
  RectTransform* v = view();
  if (!dragging_ || !content || !v) return;
  Vec2 delta = v->screen_to_local(px) - drag_start_local_;
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  // Placed from the start of the drag, not from the last move, so the edge correction below
  // doesn't build up from one move to the next.
  content->set_anchored_position(drag_start_content_ + delta);
  Bounds b;
  if (movement == ScrollMovement::unrestricted || !bounds(b)) return;
  Vec2 fix{};
  for (int i = 0; i < 2; ++i) {
    const float cur = axis(b.content_min, i);
    const float inside = std::clamp(cur, axis(b.lo, i), axis(b.hi, i));
    float f = inside - cur;
    // Elastic content goes back to the edge and then out by the damped amount: 200 past it in a
    // 400 long view, the correction is about -114 and 86 remains. Clamped content stops at the
    // edge.
    if (movement == ScrollMovement::elastic) f += rubber(cur - inside, axis(b.view_size, i));
    set_axis(fix, i, f);
  }
  move_content_by(fix);
}

// The velocity is left alone, for on_late_update() to use as the glide.
void ScrollView::end_drag() { dragging_ = false; }

void ScrollView::scroll(Vec2 notches) {
  if (!content || !is_active_and_enabled()) return;
  Vec2 d = notches * scroll_sensitivity;
  // In a view that scrolls only sideways, an ordinary vertical wheel drives the horizontal axis.
  if (!vertical && horizontal && d.x == 0) d = {-d.y, 0};
  // Wheel away from the user shows what is above: the content moves down.
  Vec2 move{horizontal ? -d.x : 0.0f, vertical ? -d.y : 0.0f};
  velocity_ = {};
  move_content_by(move);
  Bounds b;
  // The wheel stops hard at the edges, even for elastic movement. The limits are read after the
  // move, since content_min must be the new position.
  if (movement != ScrollMovement::unrestricted && bounds(b)) {
    move_content_by({std::clamp(b.content_min.x, b.lo.x, b.hi.x) - b.content_min.x,
                     std::clamp(b.content_min.y, b.lo.y, b.hi.y) - b.content_min.y});
  }
  notify_if_moved();
}

void ScrollView::on_late_update() {
  if (!content) return;
  const float dt = time().unscaled_delta_time;
  Bounds b;
  // A zero time step would also divide by zero in the drag velocity below.
  if (dt <= 0 || !bounds(b)) return;
  Vec2 ap = content->anchored_position();
  if (!dragging_) {
    for (int i = 0; i < 2; ++i) {
      const bool enabled = i == 0 ? horizontal : vertical;
      float v = axis(velocity_, i);
      if (!enabled) {
        set_axis(velocity_, i, 0);
        continue;
      }
      const float cur = axis(b.content_min, i);
      // The way back into range, zero while the content is inside it.
      const float offset = movement == ScrollMovement::unrestricted
                               ? 0.0f
                               : std::clamp(cur, axis(b.lo, i), axis(b.hi, i)) - cur;
      float pos = axis(ap, i);
      if (movement == ScrollMovement::elastic && std::fabs(offset) > 1e-4f) {
        pos = smooth_damp(pos, pos + offset, v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia && v != 0) {
        // The rate is the share of speed kept per second, so the glide slows alike at different
        // frame rates: at 0.1, a speed of 1000 falls to 100 after a second.
        v *= std::pow(deceleration_rate, dt);
        if (std::fabs(v) < 1) v = 0;
        pos += v * dt;
        if (movement == ScrollMovement::clamped) {
          // pos is an anchored position while the limits apply to the content's corner, so the
          // step is added to the corner before clamping. From -5 with a step of 20 and a limit of
          // 0, 15 is taken back and the glide ends.
          const float moved = cur + (pos - axis(ap, i));
          const float inside = std::clamp(moved, axis(b.lo, i), axis(b.hi, i));
          if (inside != moved) v = 0;
          pos += inside - moved;
        }
      } else {
        v = 0;
        // Brings content back at once when it lies outside without gliding, for example after its
        // size changed.
        if (movement == ScrollMovement::clamped) pos += offset;
      }
      set_axis(velocity_, i, v);
      set_axis(ap, i, pos);
    }
    content->set_anchored_position(ap);
  } else if (have_prev_ && inertia) {
    const Vec2 fresh = (ap - prev_anchored_) / dt;
    // Blends in the newest speed, about a sixth of it at 60 frames a second, so one jerky frame
    // doesn't decide the glide. From a tenth of a second upwards the new value replaces the old.
    velocity_ += (fresh - velocity_) * std::min(1.0f, dt * 10);
  }
  // Read back after this frame's movement, so the next drag frame measures only what has moved
  // since.
  prev_anchored_ = content->anchored_position();
  have_prev_ = true;
  notify_if_moved();
}

void ScrollView::on_disable() {
  dragging_ = false;
  velocity_ = {};
  // Without this, a drag after re-enabling could take a speed from a position stored before the
  // pause.
  have_prev_ = false;
}

}  // namespace eng
