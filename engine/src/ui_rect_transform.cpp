/*
 * Works out where UI elements lie from their anchors, pivot, size delta and anchored position. An
 * element's rectangle depends on its parent frame, which is found by walking up the object tree,
 * so sizes and matrices recurse upwards until a canvas or a default frame ends the chain. These
 * are computed afresh on each call, so a change higher up shows at once but deep trees cost more.
 * Only the component lookup in parts() is cached.
 */
#include "engine/ui_rect_transform.h"

#include <algorithm>
#include <limits>

#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_content_size_fitter.h"
#include "engine/ui_graphic.h"
#include "engine/ui_layout_element.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_text.h"

#include "ui_geometry.h"

namespace eng {

namespace {

// The rect an element is laid out in and that rect's frame-to-screen map: the nearest
// RectTransform above it, or the canvas. Without a canvas the design default stands in.
struct ParentFrame {
  // In the owner's own coordinates: a RectTransform's rectangle has its pivot at the origin, a
  // canvas's starts at 0, 0.
  Rect rect;
  // At most one of rect_owner and canvas is set; both are null for the default frame.
  const RectTransform* rect_owner = nullptr;
  const Canvas* canvas = nullptr;
};

ParentFrame parent_frame(const GameObject* obj) {
  for (const GameObject* o = obj ? obj->parent() : nullptr; o; o = o->parent()) {
    // Canvas is tested first, so an object with both components acts as the canvas and its
    // RectTransform isn't used as the frame.
    if (const Canvas* c = o->get_component<Canvas>()) {
      Vec2 s = c->size();
      return {{0, 0, s.x, s.y}, nullptr, c};
    }
    if (const RectTransform* rt = o->get_component<RectTransform>()) {
      return {rt->rect(), rt, nullptr};
    }
  }
  Vec2 s = Canvas::fit_to({1280, 720}, Canvas::screen_size(), CanvasFit::letterbox).size;
  return {{0, 0, s.x, s.y}, nullptr, nullptr};
}

Affine2 frame_to_screen(const ParentFrame& f) {
  if (f.rect_owner) return f.rect_owner->screen_matrix();
  if (f.canvas) return f.canvas->root_matrix();
  CanvasFitResult fit = Canvas::fit_to({1280, 720}, Canvas::screen_size(), CanvasFit::letterbox);
  // Frame y runs up and screen y runs down, hence the negative scale. With scale 2, height 360 and
  // no offset, y 0 lands at 720 and y 360 at 0.
  return {fit.scale, 0, 0, -fit.scale, fit.offset.x, fit.offset.y + fit.size.y * fit.scale};
}

using ui_geometry::bounds_of;
using ui_geometry::intersect;

}  // namespace

bool RectTransform::is_canvas_root() const {
  const GameObject* o = game_object();
  return o && o->get_component<Canvas>() != nullptr;
}

Canvas* RectTransform::canvas() const {
  const GameObject* o = game_object();
  return o ? o->get_component_in_parent<Canvas>() : nullptr;
}

RectTransform* RectTransform::parent_rect() const {
  const GameObject* o = game_object();
  for (o = o ? o->parent() : nullptr; o; o = o->parent()) {
    // An element directly below a canvas has no parent rectangle, even if the canvas object
    // carries a RectTransform.
    if (o->get_component<Canvas>()) return nullptr;
    if (RectTransform* rt = o->get_component<RectTransform>()) return rt;
  }
  return nullptr;
}

Vec2 RectTransform::parent_size() const {
  Rect r = parent_frame(game_object()).rect;
  return {r.w, r.h};
}

Vec2 RectTransform::size() const {
  if (const Canvas* c = game_object() ? game_object()->get_component<Canvas>() : nullptr)
    return c->size();
  return size_for(parent_size());
}

// The size delta is added to the span between the anchors. Anchors 0 and 1 in a 400 wide parent
// with delta -20 give 380; when both anchors are equal, the delta is the size itself.
Vec2 RectTransform::size_for(Vec2 ps) const {
  return {(anchor_max_.x - anchor_min_.x) * ps.x + size_delta_.x,
          (anchor_max_.y - anchor_min_.y) * ps.y + size_delta_.y};
}

Rect RectTransform::rect_for(Vec2 ps) const {
  Vec2 s = size_for(ps);
  // The pivot is the origin of local space: 200 by 100 with a centred pivot gives x -100, y -50.
  // matrix_in() relies on this when it moves the origin to the pivot point.
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
  if (is_canvas_root()) {
    Vec2 s = size();
    return {0, 0, s.x, s.y};
  }
  return rect_for(parent_size());
}

Rect RectTransform::rect_in(Rect p) const {
  const Vec2 amin{p.x + anchor_min_.x * p.w, p.y + anchor_min_.y * p.h};
  const Vec2 amax{p.x + anchor_max_.x * p.w, p.y + anchor_max_.y * p.h};
  const Vec2 s{amax.x - amin.x + size_delta_.x, amax.y - amin.y + size_delta_.y};
  // The position is measured from the point that lies at the pivot's fraction between the anchors.
  // For a parent from -100 to 100, anchors at 0.5, position 30, size 40 and a centred pivot, the
  // result spans 10 to 50. Rotation and scale are not part of this rectangle.
  const Vec2 pivot_pt{amin.x + (amax.x - amin.x) * pivot_.x + anchored_position_.x,
                      amin.y + (amax.y - amin.y) * pivot_.y + anchored_position_.y};
  return {pivot_pt.x - s.x * pivot_.x, pivot_pt.y - s.y * pivot_.y, s.x, s.y};
}

Rect RectTransform::rect_in_parent() const { return rect_in(parent_frame(game_object()).rect); }

Affine2 RectTransform::matrix_in(Rect parent_rect) const {
  Rect r = rect_in(parent_rect);
  Vec2 pivot_pt{r.x + r.w * pivot_.x, r.y + r.h * pivot_.y};
  const Transform& t = transform();
  Vec3 sc = t.local_scale();
  float turn = t.local_euler().z;
  // Read right to left: a local point is scaled, then turned, then moved, so scale and rotation
  // act about the pivot. Swapping the factors would skew unevenly scaled elements or swing them
  // around the parent's origin.
  Affine2 m = Affine2::translate(pivot_pt);
  if (turn != 0) m = m * Affine2::rotate(turn);
  if (sc.x != 1 || sc.y != 1) m = m * Affine2::scale({sc.x, sc.y});
  return m;
}

Affine2 RectTransform::local_matrix() const { return matrix_in(parent_frame(game_object()).rect); }

Affine2 RectTransform::screen_matrix() const {
  if (is_canvas_root()) return game_object()->get_component<Canvas>()->root_matrix();
  ParentFrame f = parent_frame(game_object());
  // Recurses through the parent's screen_matrix() until a canvas or the default frame supplies the
  // last factor.
  return frame_to_screen(f) * matrix_in(f.rect);
}

Rect RectTransform::screen_rect() const { return bounds_of(screen_matrix(), rect()); }

Rect RectTransform::canvas_rect() const {
  // Canvas frame to canvas units with y down: flip about the canvas rect's height.
  const Canvas* c = canvas();
  float h = c ? c->size().y : 720.0f;
  // Maps y to h - y, so with a height of 720 a point at 100 comes out at 620.
  Affine2 to_canvas{1, 0, 0, -1, 0, h};
  if (is_canvas_root()) return bounds_of(to_canvas, rect());
  // The inverse root matrix takes the screen mapping back out, leaving canvas units.
  Affine2 to_root = c ? c->root_matrix().inverse() * screen_matrix() : Affine2{};
  return bounds_of(to_canvas * to_root, rect());
}

Vec2 RectTransform::screen_center() const {
  Rect r = rect();
  return screen_matrix().apply({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
}

Vec2 RectTransform::screen_to_local(Vec2 px) const { return screen_matrix().inverse().apply(px); }

bool RectTransform::contains_screen_point(Vec2 px) const {
  // Testing in local space follows the true shape of a turned or scaled element instead of its
  // screen box. Points on the edges count as inside.
  Vec2 p = screen_to_local(px);
  Rect r = rect();
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w && p.y <= r.y + r.h;
}

void RectTransform::set_size(Vec2 s) { set_size_for(s, parent_size()); }

void RectTransform::set_size_for(Vec2 s, Vec2 ps) {
  // Solves size_for() for the delta: 380 wanted across a stretched 400 parent gives -20. The pivot
  // point doesn't depend on the delta, so the element grows or shrinks around its pivot.
  size_delta_ = {s.x - (anchor_max_.x - anchor_min_.x) * ps.x,
                 s.y - (anchor_max_.y - anchor_min_.y) * ps.y};
}

void RectTransform::set_pivot_keep_rect(Vec2 p) {
  Rect parent = parent_frame(game_object()).rect;
  // Must be read before pivot_ changes, as it is the rectangle to preserve. In a 100 wide parent
  // with anchors at 0.5, a centred 40 wide element starts at 30; moving its pivot to 0 makes the
  // position -20, and it still starts at 30. A turned or scaled element can still shift on screen,
  // because those act about the new pivot.
  Rect r = rect_in(parent);
  const Vec2 amin{parent.x + anchor_min_.x * parent.w, parent.y + anchor_min_.y * parent.h};
  const Vec2 amax{parent.x + anchor_max_.x * parent.w, parent.y + anchor_max_.y * parent.h};
  pivot_ = p;
  anchored_position_ = {r.x + r.w * p.x - (amin.x + (amax.x - amin.x) * p.x),
                        r.y + r.h * p.y - (amin.y + (amax.y - amin.y) * p.y)};
}

std::optional<Vec2> RectTransform::screen_point() const {
  const GameObject* o = game_object();
  if (!o || !o->active_in_hierarchy() || !is_active_and_enabled()) return std::nullopt;
  const Canvas* c = canvas();
  if (!c || !c->is_active_and_enabled()) return std::nullopt;
  Vec2 screen = Canvas::screen_size();
  Rect visible = intersect(screen_rect(), {0, 0, screen.x, screen.y});
  // Only masks on ancestors cut the element, up to and including those on the canvas object. The
  // result is the centre of what remains: an element from 0 to 100 masked from 60 onwards answers
  // 80.
  for (const GameObject* a = o->parent(); a; a = a->parent()) {
    if (const RectMask* m = a->get_component<RectMask>(); m && m->enabled()) {
      if (const RectTransform* mr = a->get_component<RectTransform>())
        visible = intersect(visible, mr->screen_rect());
    }
    if (a->get_component<Canvas>()) break;
  }
  if (visible.w <= 0 || visible.h <= 0) return std::nullopt;
  return Vec2{visible.x + visible.w * 0.5f, visible.y + visible.h * 0.5f};
}

const UiParts& RectTransform::parts() const {
  static const UiParts kNone;
  const GameObject* o = game_object();
  if (!o) return kNone;
  const auto& comps = o->components();
  // The cache holds while the same components stand in the same order with the same destroyed
  // flags. The returned reference is to a member, so a later call may change what it shows.
  bool same = comps.size() == parts_seen_.size();
  for (size_t i = 0; same && i < comps.size(); ++i)
    same = parts_seen_[i].first == comps[i].get() && parts_seen_[i].second == comps[i]->destroyed();
  if (same) return parts_;
  parts_ = UiParts{};
  parts_seen_.clear();
  for (const auto& sp : comps) {
    Component* c = sp.get();
    // Destroyed components are recorded before being skipped; otherwise the lists would differ in
    // length and each call would rebuild.
    parts_seen_.push_back({c, c->destroyed()});
    if (c->destroyed()) continue;
    auto take = [c](auto*& slot) {
      // The first live component of a type wins, while graphics collects them all.
      if (!slot) slot = dynamic_cast<std::remove_reference_t<decltype(slot)>>(c);
    };
    take(parts_.canvas);
    take(parts_.group);
    take(parts_.layout);
    take(parts_.fitter);
    take(parts_.element);
    take(parts_.mask);
    take(parts_.button);
    take(parts_.text);
    if (auto* g = dynamic_cast<UiGraphic*>(c)) parts_.graphics.push_back(g);
  }
  return parts_;
}

}  // namespace eng
