/*
 * Makes sprites that are painted by code instead of loaded from an image. A public function only
 * packs a name, an aspect and a paint closure into a sprite; the drawing happens later, when the
 * closure is called with a pixel rect and a tint. The closure first fits a Box of the icon's
 * aspect into that rect, then places its shapes in unit coordinates, later shapes covering earlier
 * ones. Closures capture their colour by value because they outlive the call that made them.
 */
#include "frontend/page_icons.h"

#include <engine/render.h>
#include <engine/ui_painter.h>
#include <engine/ui_theme.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace page_icons {

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// Icons are drawn in a unit box: x 0..1 left to right, y 0..1 top to bottom, fitted into the
// middle of the rect at the icon's aspect.
struct Box {
  eng::DrawList& list;
  eng::Rect r;
  Color tint;
  Vec3 p(float x, float y) const { return {r.x + x * r.w, r.y + y * r.h, 0}; }
  float s() const { return std::min(r.w, r.h); }
  Color c(Color col) const { return eng::multiply(col, tint); }
  // Applies the tint itself, so callers pass the plain colour; wrapping it in c() as well would
  // tint it twice. Direct calls on `list` do need c().
  void poly(std::initializer_list<Vec2> pts, Color col) const {
    std::vector<Vec3> out;
    for (Vec2 u : pts) out.push_back(p(u.x, u.y));
    list.polygon(out, c(col));
  }
};

Box fitted(eng::DrawList& list, eng::Rect px, Color tint, float aspect) {
  // Shrinks the side that is too long and centres the rest: a 100 x 100 rect at aspect 0.8 becomes
  // 80 x 100 with x moved by 10, at 1.3 it becomes 100 x 76.9 with y moved by about 11.5.
  float w = px.w, h = px.h;
  if (w / h > aspect)
    w = h * aspect;
  else
    h = w / aspect;
  return {list, {px.x + (px.w - w) * 0.5f, px.y + (px.h - h) * 0.5f, w, h}, tint};
}

// `aspect` must equal the one the closure passes to fitted(), or the icon will not fill the shape
// it announces.
eng::Sprite make(const char* name, float aspect, eng::UiPainterFn fn) {
  eng::Sprite s;
  s.name = name;
  s.aspect = aspect;
  s.paint = std::move(fn);
  return s;
}

}  // namespace

eng::Sprite padlock(Color color) {
  return make("padlock", 0.8f, [color](eng::DrawList& list, eng::Rect px, Color tint) {
    Box b = fitted(list, px, tint, 0.8f);
    // Shackle: a thick half ring above the body.
    Vec3 c = b.p(0.5f, 0.45f);
    float r_out = b.r.w * 0.34f, r_in = b.r.w * 0.21f;
    // One closed outline of 34 points: the outer arc from right to left over the top, then the
    // inner arc back. Running the second loop forwards would make the outline cross itself. Sine
    // is subtracted because y grows downwards.
    std::vector<Vec3> band;
    for (int i = 0; i <= 16; ++i) {
      float a = eng::kPi * i / 16.0f;
      band.push_back({c.x + std::cos(a) * r_out, c.y - std::sin(a) * r_out, 0});
    }
    for (int i = 16; i >= 0; --i) {
      float a = eng::kPi * i / 16.0f;
      band.push_back({c.x + std::cos(a) * r_in, c.y - std::sin(a) * r_in, 0});
    }
    list.polygon(band, b.c(eng::ui::shade(color, -0.2f)));
    // The legs continue the ring: 0.5 - 0.34 = 0.16 and 0.5 - 0.21 = 0.29. They reach down to
    // 0.55, past the body's top at 0.50, so the body drawn next hides their ends.
    b.poly({{0.16f, 0.45f}, {0.29f, 0.45f}, {0.29f, 0.55f}, {0.16f, 0.55f}},
           eng::ui::shade(color, -0.2f));
    b.poly({{0.71f, 0.45f}, {0.84f, 0.45f}, {0.84f, 0.55f}, {0.71f, 0.55f}},
           eng::ui::shade(color, -0.2f));
    // Body with a keyhole.
    b.poly({{0.06f, 0.50f}, {0.94f, 0.50f}, {0.94f, 0.98f}, {0.06f, 0.98f}}, color);
    b.poly({{0.06f, 0.50f}, {0.94f, 0.50f}, {0.94f, 0.60f}, {0.06f, 0.60f}},
           eng::ui::shade(color, 0.25f));
    list.circle(b.p(0.5f, 0.70f), b.r.w * 0.08f, b.c(Color::hex(0x1a2433)), 14);
    b.poly({{0.46f, 0.72f}, {0.54f, 0.72f}, {0.57f, 0.88f}, {0.43f, 0.88f}}, Color::hex(0x1a2433));
  });
}

eng::Sprite coin() {
  return make("coin", 1.0f, [](eng::DrawList& list, eng::Rect px, Color tint) {
    Box b = fitted(list, px, tint, 1.0f);
    Vec3 c = b.p(0.5f, 0.5f);
    float r = b.s() * 0.5f;
    list.circle(c, r, b.c(Color::hex(0xc98a12)), 28);
    // The face is smaller and shifted up, leaving 0.04 r of the dark disc above and 0.16 r below,
    // which reads as the coin's thickness.
    list.circle({c.x, c.y - r * 0.06f, 0}, r * 0.9f, b.c(Color::hex(0xffc93c)), 28);
    list.ring({c.x, c.y - r * 0.06f, 0}, r * 0.62f, r * 0.72f, b.c(Color::hex(0xe9a81f)), 28);
    list.text({c.x, c.y - r * 0.06f, 0}, "$", r * 0.95f, b.c(Color::hex(0xa86e05)),
              eng::TextAlign::center, true);
  });
}

eng::Sprite video(Color color) {
  return make("video", 1.3f, [color](eng::DrawList& list, eng::Rect px, Color tint) {
    Box b = fitted(list, px, tint, 1.3f);
    b.poly({{0.04f, 0.12f}, {0.96f, 0.12f}, {0.96f, 0.88f}, {0.04f, 0.88f}}, color);
    b.poly({{0.40f, 0.30f}, {0.68f, 0.50f}, {0.40f, 0.70f}}, Color::hex(0x1a2433));
  });
}

eng::Sprite tick() {
  return make("tick", 1.0f, [](eng::DrawList& list, eng::Rect px, Color tint) {
    Box b = fitted(list, px, tint, 1.0f);
    Vec3 c = b.p(0.5f, 0.5f);
    float r = b.s() * 0.5f;
    list.circle(c, r, b.c(Color::hex(0xffffff)), 28);
    list.circle(c, r * 0.84f, b.c(Color::hex(0x2fbf62)), 28);
    // The two strokes overlap between x 0.42 and 0.44 so that the corner of the tick has no notch.
    list.line(b.p(0.28f, 0.52f), b.p(0.44f, 0.68f), r * 0.2f, b.c(Color::hex(0xffffff)));
    list.line(b.p(0.42f, 0.68f), b.p(0.74f, 0.34f), r * 0.2f, b.c(Color::hex(0xffffff)));
  });
}

eng::Sprite chevron(bool left, Color color) {
  return make(left ? "chevron_left" : "chevron_right", 0.7f,
              [left, color](eng::DrawList& list, eng::Rect px, Color tint) {
                Box b = fitted(list, px, tint, 0.7f);
                float tip = left ? 0.15f : 0.85f, back = left ? 0.85f : 0.15f;
                float w = b.r.w * 0.22f;
                list.line(b.p(back, 0.1f), b.p(tip, 0.5f), w, b.c(color));
                list.line(b.p(tip, 0.5f), b.p(back, 0.9f), w, b.c(color));
                // A disc as wide as the strokes rounds the point where their square ends meet.
                list.circle(b.p(tip, 0.5f), w * 0.5f, b.c(color), 12);
              });
}

eng::Sprite seat(Color color) {
  return make("seat", 1.0f, [color](eng::DrawList& list, eng::Rect px, Color tint) {
    Box b = fitted(list, px, tint, 1.0f);
    // The head spans y 0.12 to 0.56, which leaves a thin gap above the shoulders, whose highest
    // point is at 0.58.
    list.circle(b.p(0.5f, 0.34f), b.s() * 0.22f, b.c(color), 20);
    b.poly({{0.14f, 0.98f}, {0.22f, 0.66f}, {0.5f, 0.58f}, {0.78f, 0.66f}, {0.86f, 0.98f}}, color);
  });
}

}  // namespace page_icons
