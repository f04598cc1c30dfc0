/*
 * Flattens the object tree under a canvas into a list of nodes, parents before children, each
 * carrying its screen matrix, rect, alpha, input flags and clip. Enabled canvases sit in one
 * shared registry, which top_first() sorts for callers. refresh() lays out and fills the list that
 * hit_test() reads, so taps are answered from the latest refresh; draw_screen() does its own
 * layout and fills a second list, where held buttons are scaled. Layout has to run before either
 * list is built, because nodes copy the rects it sets.
 */
#include "engine/ui_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/object.h"
#include "engine/ui_button.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_graphic.h"
#include "engine/ui_image.h"
#include "engine/ui_layout_group.h"
#include "engine/ui_painter.h"
#include "engine/ui_rect_mask.h"
#include "engine/ui_rect_transform.h"

#include "render_item.h"
#include "ui_geometry.h"

namespace eng {

namespace {

// Kept in the order canvases were enabled; top_first() uses that order to break ties.
std::vector<Canvas*>& registry() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

Vec2& screen_override() {
  static Vec2 size{};
  return size;
}

using ui_geometry::bounds_of;
using ui_geometry::intersect;

bool has_graphic(const GameObject* o) {
  for (const auto& c : o->components())
    if (!c->destroyed() && dynamic_cast<const UiGraphic*>(c.get())) return true;
  return false;
}

}  // namespace

// The smaller ratio wins so the whole design area fits. For a 1280x720 design on a 1920x1200
// screen the ratios are 1.5 and 1.667, so scale is 1.5: expand gives a 1280x800 canvas at offset
// 0, the other mode keeps 1280x720 and centres it with 60 pixels above and below. The design is
// repaired before the screen, since the screen may fall back to it and both are divided by.
CanvasFitResult Canvas::fit_to(Vec2 design, Vec2 screen, CanvasFit mode) {
  if (design.x <= 0 || design.y <= 0) design = {1280, 720};
  if (screen.x <= 0 || screen.y <= 0) screen = design;
  CanvasFitResult r;
  r.scale = std::min(screen.x / design.x, screen.y / design.y);
  if (mode == CanvasFit::expand) {
    r.size = screen / r.scale;
    r.offset = {0, 0};
  } else {
    r.size = design;
    r.offset = (screen - design * r.scale) * 0.5f;
  }
  return r;
}

CanvasFitResult Canvas::current_fit() const { return fit_to(design_size, screen_size(), fit); }

// Canvas units run y up and screen pixels y down, hence the negative y scale and the shift by the
// canvas height. In the 1920x1200 letterboxed case, y = 0 lands on pixel 1140 and y = 720 on pixel
// 60.
Affine2 Canvas::root_matrix() const {
  CanvasFitResult f = current_fit();
  return {f.scale, 0, 0, -f.scale, f.offset.x, f.offset.y + f.size.y * f.scale};
}

// Tries the override, the renderer, the engine options and then a constant; a source counts only
// when both sides are positive, so callers can divide by the result.
Vec2 Canvas::screen_size() {
  if (screen_override().x > 0 && screen_override().y > 0) return screen_override();
  if (Renderer* r = Renderer::get()) {
    Vec2 s = r->screen_size();
    if (s.x > 0 && s.y > 0) return s;
  }
  const EngineOptions& o = Engine::get().options();
  if (o.width > 0 && o.height > 0)
    return {static_cast<float>(o.width), static_cast<float>(o.height)};
  return {1280, 720};
}

// A size with a zero or negative side switches the override off again.
void Canvas::override_screen_size(Vec2 size) { screen_override() = size; }

const std::vector<Canvas*>& Canvas::all() { return registry(); }

std::vector<Canvas*> Canvas::top_first() {
  std::vector<Canvas*> out;
  // Walking backwards and then sorting stably puts the most recently enabled canvas first among
  // those with equal sorting_order.
  for (auto it = registry().rbegin(); it != registry().rend(); ++it)
    if ((*it)->is_active_and_enabled()) out.push_back(*it);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    return a->sorting_order > b->sorting_order;
  });
  return out;
}

void Canvas::on_enable() {
  auto& r = registry();
  // A second entry would make top_first() return the same canvas twice.
  if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Canvas::on_disable() {
  std::erase(registry(), this);
  // Nodes hold plain pointers to objects and rects, so they are dropped with the registration.
  // This also ends the life of any node pointer hit_test() returned.
  nodes_.clear();
  draw_nodes_.clear();
}

void Canvas::lay_out() {
  if (GameObject* o = game_object()) LayoutGroup::layout_tree(o);
}

void Canvas::refresh() {
  lay_out();
  build_nodes(false);
}

namespace {

// Canvas-group settings of an object folded into what its parent passed down.
void apply_group(const CanvasGroup* g, UiNode& node) {
  // Alpha multiplies down the tree (0.5 inside 0.5 gives 0.25), while the two flags can only be
  // switched off: a group cannot re-enable what an ancestor disabled.
  if (!g || !g->enabled()) return;
  node.alpha *= std::clamp(g->alpha, 0.0f, 1.0f);
  node.interactable = node.interactable && g->interactable;
  node.raycasts = node.raycasts && g->blocks_raycasts;
}

// What a masked element passes to its children: its rect cuts theirs.
void apply_mask(const RectMask* m, const UiNode& node, UiNode& child) {
  // Only the child's copy is changed, so a mask does not cut its own element. The clip is an
  // upright screen rect: a rotated mask cuts to its bounding box, and nested masks cut to their
  // overlap.
  if (!m || !m->enabled()) return;
  Rect r = bounds_of(node.to_screen, node.local);
  child.clip = node.clipped ? intersect(node.clip, r) : r;
  child.clipped = true;
}

// Graphics of a node's object: the cached parts of its RectTransform (the canvas object may
// have none).
std::vector<UiGraphic*> graphics_of(const UiNode& n) {
  if (n.rect) return n.rect->parts().graphics;
  std::vector<UiGraphic*> out;
  for (const auto& c : n.object->components())
    if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && !c->destroyed()) out.push_back(g);
  return out;
}

}  // namespace

// The root is placed by root_matrix() and size(), not by its own RectTransform. It gets a node
// only when it has a graphic, but its group and mask reach the children either way.
void Canvas::build_nodes(bool for_draw) {
  std::vector<UiNode>& out = for_draw ? draw_nodes_ : nodes_;
  out.clear();
  GameObject* root = game_object();
  if (!root || !root->active_in_hierarchy()) return;
  UiNode base;
  base.object = root;
  base.rect = root->get_component<RectTransform>();
  base.to_screen = root_matrix();
  const Vec2 s = size();
  base.local = {0, 0, s.x, s.y};
  apply_group(root->get_component<CanvasGroup>(), base);
  if (has_graphic(root)) out.push_back(base);
  UiNode inherit = base;
  apply_mask(root->get_component<RectMask>(), base, inherit);
  collect(root, base.to_screen, base.local, inherit, out, for_draw);
}

// Depth-first, each node pushed before its children, so later entries draw on top. `inherited`
// supplies alpha, flags and clip; the matrix and rect parameters describe the nearest ancestor
// that has a rect.
void Canvas::collect(GameObject* obj, const Affine2& parent_screen, Rect parent_local,
                     const UiNode& inherited, std::vector<UiNode>& out, bool for_draw) {
  for (Transform* t : obj->transform().children()) {
    GameObject* ch = t->game_object();
    if (!ch || ch->destroyed() || !ch->active_in_hierarchy()) continue;
    UiNode node = inherited;
    RectTransform* rt = ch->get_component<RectTransform>();
    if (!rt) {
      if (ch->get_component<Canvas>()) continue;  // a nested canvas draws itself
      apply_group(ch->get_component<CanvasGroup>(), node);
      // An object without a RectTransform adds no node: its children are laid against the rect
      // around it, though its group still applies.
      collect(ch, parent_screen, parent_local, node, out, for_draw);
      continue;
    }
    const UiParts& parts = rt->parts();
    if (parts.canvas) continue;
    apply_group(parts.group, node);
    node.object = ch;
    node.rect = rt;
    node.to_screen = parent_screen * rt->matrix_in(parent_local);
    node.local = rt->rect_for({parent_local.w, parent_local.h});
    // A held button dips about its centre; drawing only, taps use the real rect.
    if (for_draw && parts.button && parts.button->visual_scale() != 1.0f) {
      // Read right to left: move the centre to the origin, scale, move back. At k = 0.9 a
      // 100-unit-wide button loses 5 units on each side. Children are collected with this matrix,
      // so labels shrink along with the button.
      const Vec2 c{node.local.x + node.local.w * 0.5f, node.local.y + node.local.h * 0.5f};
      const float k = parts.button->visual_scale();
      node.to_screen =
          node.to_screen * Affine2::translate(c) * Affine2::scale({k, k}) * Affine2::translate(-c);
    }
    out.push_back(node);
    UiNode child_inherit = node;
    apply_mask(parts.mask, node, child_inherit);
    collect(ch, node.to_screen, node.local, child_inherit, out, for_draw);
  }
}

// Returns the topmost node under a screen pixel, or null. The pointer refers into nodes_ and lasts
// only until the next refresh or disable.
const UiNode* Canvas::hit_test(Vec2 px) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    const UiNode& n = *it;
    // The list is a snapshot, so the state of objects and graphics is checked again at the time of
    // the tap.
    if (!n.raycasts || n.object->destroyed() || !n.object->active_in_hierarchy()) continue;
    // The clip is in screen pixels, so it is tested before the point is mapped into the element's
    // own units.
    if (n.clipped && !n.clip.contains(px)) continue;
    const Vec2 local = n.to_screen.inverse().apply(px);
    for (const UiGraphic* g : graphics_of(n)) {
      if (g->destroyed() || !g->enabled() || !g->raycast_target) continue;
      if (g->hit_local(local, n.local)) return &n;
    }
  }
  return nullptr;
}

namespace {

// Half a pixel of slack absorbs rounding in the fit. A clipped node does not qualify, however
// large its clip is.
bool covers_screen(const UiNode& n, Vec2 screen) {
  const Rect& r = n.local;
  const Vec2 corners[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Rect px = UiPainter::bounds(corners, n.to_screen);
  return !n.clipped && px.x <= 0.5f && px.y <= 0.5f && px.x + px.w >= screen.x - 0.5f &&
         px.y + px.h >= screen.y - 0.5f;
}

// An opaque picture over the whole screen: nothing drawn before it shows.
bool is_cover(const UiGraphic* g, const UiNode& n, Vec2 screen) {
  const auto* im = dynamic_cast<const Image*>(g);
  // Each condition rules out a way for earlier drawing to show through, such as the bars left by a
  // preserved aspect or a partial fill.
  return im && im->opaque_sprite && im->sprite && !im->preserve_aspect &&
         im->fill_method == FillMethod::none && im->drawn_color(n.alpha).a >= 0.999f &&
         covers_screen(n, screen);
}

// A plain translucent rect over the whole screen (the dim behind a pop-up).
bool is_dim(const UiGraphic* g, const UiNode& n, Vec2 screen) {
  const auto* im = dynamic_cast<const Image*>(g);
  if (!im || im->sprite || im->shape != ImageShape::rect || im->gradient_bottom || im->shadow ||
      im->border_width > 0 || im->fill_method != FillMethod::none)
    return false;
  const float a = im->drawn_color(n.alpha).a;
  return a > 0.001f && a < 0.999f && covers_screen(n, screen);
}

bool drawn(const UiNode& n) {
  return n.alpha > 0.001f && !(n.clipped && (n.clip.w <= 0 || n.clip.h <= 0));
}

}  // namespace

void Canvas::draw_screen(DrawList& list) {
  lay_out();
  build_nodes(true);
  // The last full-screen dim above an opaque full-screen backdrop is not filled: blending a
  // colour d at alpha a over everything is the same as mixing every colour drawn from the
  // backdrop up to the dim toward d by a (blending is linear in the colours), so those
  // colours are mixed instead and the screen is filled once less.
  const Vec2 screen = screen_size();
  const UiGraphic* cover = nullptr;
  const UiGraphic* dim = nullptr;
  // This pass must skip the same nodes and graphics as the drawing pass below. Were a cover chosen
  // here but not drawn there, the start indices would stay 0 and the mixing would reach everything
  // already in the list.
  for (const UiNode& n : draw_nodes_) {
    if (!drawn(n)) continue;
    for (UiGraphic* g : graphics_of(n)) {
      if (g->destroyed() || !g->enabled()) continue;
      if (is_cover(g, n, screen)) {
        cover = g;
        // A dim found earlier lies beneath this new cover, so it no longer matters.
        dim = nullptr;
      } else if (cover && is_dim(g, n, screen)) {
        dim = g;
      }
    }
  }
  DrawList::Impl& m = list.impl();
  size_t first_vertex = 0, first_text = 0, first_item = 0;
  UiPainter painter(list);
  for (const UiNode& n : draw_nodes_) {
    if (!drawn(n)) continue;
    painter.set_clip(n.clipped ? &n.clip : nullptr);
    for (UiGraphic* g : graphics_of(n)) {
      if (g->destroyed() || !g->enabled()) continue;
      if (dim && g == cover) {
        // Taken before the cover draws, so its own output is mixed too; anything earlier in the
        // list keeps its colours.
        first_vertex = m.vertices.size();
        first_text = m.texts.size();
        first_item = m.items.size();
      }
      if (dim && g == dim) {
        const Color d = static_cast<const Image*>(g)->drawn_color(n.alpha);
        const float a = d.a;
        // The dim's share of each result, already scaled to 0-255 and by its alpha. A black dim at
        // alpha 0.6 adds 0 and turns a channel of 200 into 200 * 0.4 = 80.
        const float add[3] = {clamp01(d.r) * 255.0f * a, clamp01(d.g) * 255.0f * a,
                              clamp01(d.b) * 255.0f * a};
        auto fold = [&](SDL_Color& c) {
          auto mix = [&](Uint8 v, float plus) {
            return static_cast<Uint8>(std::lround(static_cast<float>(v) * (1.0f - a) + plus));
          };
          // Alpha stays as it was: mixing the colours of both a translucent layer and what lies
          // under it gives the same blend as dimming the result.
          c = {mix(c.r, add[0]), mix(c.g, add[1]), mix(c.b, add[2]), c.a};
        };
        for (size_t i = first_vertex; i < m.vertices.size(); ++i) fold(m.vertices[i].color);
        for (size_t i = first_text; i < m.texts.size(); ++i) fold(m.texts[i].color);
        for (size_t i = first_item; i < m.items.size(); ++i) fold(m.items[i].color);
        // The dim itself emits nothing; graphics after it are drawn with their own colours.
        continue;
      }
      g->draw_ui(painter, n);
    }
  }
}

}  // namespace eng
