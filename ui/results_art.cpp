/*
 * Builds sprites whose pictures are drawn by code: each function returns a sprite carrying a paint
 * callback, which receives the draw list, the target rect and the tint. The pictures with aspect 1
 * draw through a Pen in the unit frame, and the pen applies the tint. Those with aspect 0 work
 * directly in list coordinates, y down, and multiply the tint in themselves. Within a picture the
 * order of calls is the layering, since later shapes cover earlier ones. Only the speed lines
 * depend on time, which they read from the engine clock at each paint.
 */
#include "ui/results_art.h"

#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_painter.h>
#include <engine/ui_theme.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ui/pen.h"

namespace results_art {

namespace {

using eng::Color;
using eng::DrawList;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

using eng::kPi;

// Draws in a unit frame centred in the picture's rect: x and y from -1 to 1, y up, fitted
// square into the middle of the rect.
using art::Pen;

Pen pen_for(DrawList& list, Rect px, Color tint) {
  // Half the shorter side is one unit: a 200 by 100 rect gives a scale of 50, leaving 50 pixels
  // free at the left and right.
  return Pen(list, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, std::min(px.w, px.h) * 0.5f, tint);
}

eng::Sprite make(const char* name, float aspect, eng::UiPainterFn fn) {
  eng::Sprite s;
  s.name = name;
  s.aspect = aspect;
  s.paint = std::move(fn);
  return s;
}

// The three-step podium, steps coloured `face` (fronts graded darker), numbers in `digits`.
void podium(const Pen& p, Color face, Color digits) {
  struct Step {
    float x0, x1, top;
    const char* label;
  };
  // With the floor at -0.92 the steps are 0.62, 0.42 and 0.3 high. They share edges at x = -0.3
  // and 0.3, so no gap shows between them.
  const Step steps[] = {
      {-0.3f, 0.3f, -0.3f, "1"}, {-0.92f, -0.3f, -0.5f, "2"}, {0.3f, 0.92f, -0.62f, "3"}};
  const float floor_y = -0.92f;
  for (const Step& st : steps) {
    // The label's first character picks out the winner's step, which keeps the full face colour;
    // the other two are shaded.
    const Color f = st.label[0] == '1' ? face : eng::ui::shade(face, -0.12f);
    p.graded(st.x0, floor_y, st.x1, st.top, f, eng::ui::shade(f, -0.3f));
    p.box(st.x0, st.top - 0.06f, st.x1, st.top, eng::ui::shade(f, 0.25f));
    // The number sits 0.02 below the middle of the front, as the lighter lip takes 0.06 off the
    // top. For the first step that is y = -0.63.
    p.text({(st.x0 + st.x1) * 0.5f, (st.top + floor_y) * 0.5f - 0.02f}, st.label, 0.26f, digits);
  }
  p.box(-1.0f, floor_y - 0.05f, 1.0f, floor_y, eng::ui::shade(face, -0.45f));
}

void star(const Pen& p, Vec2 at, float r, Color col) {
  std::vector<Vec2> pts;
  for (int k = 0; k < 10; ++k) {
    // Corners go counter-clockwise from the top in steps of 36 degrees. Even ones are the points
    // at radius r, odd ones the notches at 0.45 r, and the kites below rely on this alternation.
    const float a = (90 + k * 36) * kPi / 180;
    const float rr = k % 2 == 0 ? r : r * 0.45f;
    pts.push_back({at.x + rr * std::cos(a), at.y + rr * std::sin(a)});
  }
  // A star is not convex: draw it as five kites around the centre.
  for (int k = 0; k < 10; k += 2) p.poly({at, pts[(k + 9) % 10], pts[k], pts[(k + 1) % 10]}, col);
}

void trophy(const Pen& p) {
  const Color gold = Color::hex(0xffc93c), deep = Color::hex(0xd9951c),
              light = Color::hex(0xfff0a6);
  // Plinth and name plate.
  p.graded(-0.24f, -0.3f, 0.24f, -0.14f, Color::hex(0x7a4a22), Color::hex(0x4e2c12));
  p.box(-0.1f, -0.26f, 0.1f, -0.18f, deep);
  // Stem and knob.
  p.poly({{-0.13f, -0.14f}, {0.13f, -0.14f}, {0.05f, 0.04f}, {-0.05f, 0.04f}}, deep);
  p.disc({0, 0.06f}, 0.075f, gold);
  // Handles behind the bowl.
  p.ring({-0.33f, 0.44f}, 0.08f, 0.15f, deep);
  p.ring({0.33f, 0.44f}, 0.08f, 0.15f, deep);
  // Bowl: the rim and a half ellipse below it.
  std::vector<Vec2> bowl;
  // The angle runs from 0 to -180 degrees, tracing the bowl from the right rim through its lowest
  // point (0, 0.12) at k = 12 to the left rim. The polygon's closing edge forms the flat top.
  for (int k = 0; k <= 24; ++k) {
    const float a = -kPi * k / 24.0f;
    bowl.push_back({0.35f * std::cos(a), 0.64f + 0.52f * std::sin(a)});
  }
  p.poly(bowl, gold);
  p.box(-0.38f, 0.62f, 0.38f, 0.7f, light);
  // Shine down the left of the bowl, and the star.
  p.poly({{-0.27f, 0.6f}, {-0.19f, 0.6f}, {-0.13f, 0.22f}, {-0.19f, 0.24f}},
         light.with_alpha(0.8f));
  star(p, {0.02f, 0.4f}, 0.13f, Color::hex(0xfffbe6));
}

void confetti(const Pen& p, const std::array<Color, 4>& colours) {
  struct Bit {
    float x, y, deg;
  };
  // Each entry is a centre in the unit frame and a turn in degrees.
  static const Bit bits[] = {{-0.8f, 0.75f, 20},  {-0.55f, 0.2f, 70},  {-0.7f, -0.15f, 35},
                             {0.62f, 0.8f, 110},  {0.75f, 0.3f, 15},   {0.55f, -0.05f, 60},
                             {-0.42f, 0.88f, 80}, {0.4f, 0.92f, 140},  {-0.88f, 0.4f, 160},
                             {0.88f, 0.55f, 45},  {-0.2f, 0.95f, 100}, {0.18f, 0.86f, 25}};
  int i = 0;
  for (const Bit& b : bits) {
    // w and h are half sizes, so a piece measures 0.1 by 0.044.
    const float a = b.deg * kPi / 180, w = 0.05f, h = 0.022f;
    // The piece's two half axes, at right angles to each other; adding and subtracting them from
    // the centre gives the four corners.
    const Vec2 ax{std::cos(a) * w, std::sin(a) * w}, ay{-std::sin(a) * h, std::cos(a) * h};
    const Vec2 c{b.x, b.y};
    // The colours are dealt out in turn, so the twelve pieces use each of the four three times.
    p.poly({c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay}, colours[i++ % colours.size()]);
  }
}

// A rounded rect graded from `top` to `bottom`, in screen pixels.
void rounded_band(DrawList& list, Rect r, float radius, Color top, Color bottom) {
  std::vector<Vec2> outline;
  eng::UiPainter::rounded_rect(r, radius, 6, outline);
  // Fewer than three points enclose no area, so nothing is drawn.
  if (outline.size() < 3) return;
  const Vec2 mid{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  // The colour at height y: in a rect from y = 100 that is 50 high, y = 110 gives t = 0.2. Points
  // outside are clamped to the end colours, and a rect without height gets `top` instead of a
  // division by zero.
  auto at = [&](float y) {
    const float t = r.h > 0 ? std::clamp((y - r.y) / r.h, 0.0f, 1.0f) : 0;
    return Color(top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                 top.b + (bottom.b - top.b) * t, top.a + (bottom.a - top.a) * t);
  };
  std::vector<Vec3> tri;
  std::vector<Color> col;
  // A fan of triangles from the centre to each outline edge, which works because a rounded rect is
  // convex. The modulo joins the last point to the first.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    tri.insert(tri.end(), {{mid.x, mid.y, 0}, {a.x, a.y, 0}, {b.x, b.y, 0}});
    // One colour per vertex, in the order the vertices were added above; the two lists must grow
    // together.
    col.insert(col.end(), {at(mid.y), at(a.y), at(b.y)});
  }
  list.triangles(tri, col);
}

}  // namespace

eng::Sprite trophy_podium() {
  return make("trophy_podium", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    p.disc({0, 0.32f}, 0.78f, Color::hex(0xffc93c, 0.10f), 48);
    // This disc lies inside the larger one, so the middle of the glow is tinted twice and looks
    // stronger.
    p.disc({0, 0.32f}, 0.56f, Color::hex(0xffc93c, 0.16f), 48);
    podium(p, Color::hex(0x2f8fff), Color::hex(0xffffff));
    // The plinth's lower edge is at -0.3, exactly the top of the first step. Moving either one
    // means moving the other.
    trophy(p);
    confetti(p, {Color::hex(0xff7b1c), Color::hex(0x2fbf62), Color::hex(0xffc93c),
                 Color::hex(0xe5484d)});
  });
}

eng::Sprite fallen_flag() {
  return make("fallen_flag", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    p.disc({0, 0.2f}, 0.7f, Color::hex(0x8090a8, 0.10f), 48);
    podium(p, Color::hex(0x556173), Color::hex(0xb8c2d0));
    // The pole lies across the podium, the flag drooping from its tip.
    const Vec2 foot{-0.78f, -0.46f}, tip{0.5f, -0.02f};
    const Vec2 along = tip - foot;
    const Vec2 hang{0.16f, -0.5f};  // from the pole down the flag's free edge
    const int cols = 5, rows = 3;
    for (int i = 0; i < cols; ++i)
      for (int j = 0; j < rows; ++j) {
        // Maps cloth coordinates to the picture: u runs from 55% of the way up the pole (0) to its
        // tip (1), v from the pole (0) down to the hem (1). For u = v = 0 that is about (-0.08,
        // -0.22). The wave depends only on u and v, so neighbouring cells compute the same shared
        // corners and leave no cracks.
        auto corner = [&](float u, float v) {
          const Vec2 top = foot + along * (0.55f + 0.45f * u);
          const float wave = 0.04f * std::sin(u * 5.0f + v * 2.0f);
          return top + hang * v + Vec2{0, wave};
        };
        const float u0 = static_cast<float>(i) / cols, u1 = static_cast<float>(i + 1) / cols;
        const float v0 = static_cast<float>(j) / rows, v1 = static_cast<float>(j + 1) / rows;
        // Cells whose indices add up to an even number are light, the rest dark, which gives the
        // chequered pattern.
        const Color c = (i + j) % 2 == 0 ? Color::hex(0xd9dee7) : Color::hex(0x272c36);
        p.poly({corner(u0, v0), corner(u1, v0), corner(u1, v1), corner(u0, v1)}, c);
      }
    // Drawn after the cloth so that the pole covers its upper edge; it runs 4% past the tip, where
    // the knob sits.
    p.line(foot, tip + along * 0.04f, 0.06f, Color::hex(0x9aa3ad));
    p.disc(tip + along * 0.04f, 0.05f, Color::hex(0xc9ced6));
    // The badge.
    p.disc({0.56f, 0.58f}, 0.25f, Color::hex(0xe5484d));
    p.ring({0.56f, 0.58f}, 0.25f, 0.29f, Color::hex(0xffffff, 0.85f));
    // The two strokes cross at (0.56, 0.58), the centre of the badge.
    p.line({0.45f, 0.47f}, {0.67f, 0.69f}, 0.08f, Color::hex(0xffffff));
    p.line({0.45f, 0.69f}, {0.67f, 0.47f}, 0.08f, Color::hex(0xffffff));
  });
}

eng::Sprite player_row() {
  return make("player_row", 0, [](DrawList& list, Rect px, Color tint) {
    // The corner radius follows the height: a row 52 pixels high gets 14, one of 104 gets 28.
    const float radius = std::min(px.h * 0.5f, 14.0f * px.h / 52.0f);
    // Both ends have the same colour, so this is a flat band; what stays visible of it around the
    // inner one is the rim.
    rounded_band(list, px, radius, eng::multiply(Color::hex(0xffd08a), tint),
                 eng::multiply(Color::hex(0xffd08a), tint));
    // The rim is 5% of the height but at least 2 pixels: 2.6 for a height of 52, 2 for a height of
    // 30. Taking it off the radius as well keeps the rim equally wide around the corners.
    const float in = std::max(2.0f, px.h * 0.05f);
    rounded_band(list, {px.x + in, px.y + in, px.w - 2 * in, px.h - 2 * in}, radius - in,
                 eng::multiply(Color::hex(0xffa040), tint),
                 eng::multiply(Color::hex(0xe2621a), tint));
  });
}

eng::Sprite result_row() {
  return make("result_row", 0, [](DrawList& list, Rect px, Color tint) {
    // The same corner rule as in player_row, so the two kinds of row have matching shapes.
    const float radius = std::min(px.h * 0.5f, 14.0f * px.h / 52.0f);
    rounded_band(list, px, radius, eng::multiply(Color::hex(0x364a66), tint),
                 eng::multiply(Color::hex(0x2a3a51), tint));
  });
}

eng::Sprite prize_rays() {
  return make("prize_rays", 0, [](DrawList& list, Rect px, Color tint) {
    const Vec3 c{px.x + px.w * 0.5f, px.y + px.h * 0.5f, 0};
    // Half the longer side, so on the shorter axis rays reach past the rect: a 300 by 100 rect
    // gives a radius of 150, up to 100 pixels beyond its top and bottom.
    const float r = 0.5f * std::max(px.w, px.h);
    const Color in = eng::multiply(Color::hex(0xffd860, 0.45f), tint);
    // The same colour with no alpha, so the rays fade out without changing hue.
    const Color out = eng::multiply(Color::hex(0xffd860, 0.0f), tint);
    std::vector<Vec3> tri;
    std::vector<Color> col;
    constexpr int kRays = 14;
    for (int k = 0; k < kRays; ++k) {
      // Each ray fills the first half of its slot: slots are about 25.7 degrees apart, rays about
      // 12.9 degrees wide, with an equal gap after each.
      const float a0 = 2 * kPi * k / kRays, a1 = a0 + kPi / kRays;
      tri.insert(tri.end(), {c,
                             {c.x + r * std::cos(a0), c.y + r * std::sin(a0), 0},
                             {c.x + r * std::cos(a1), c.y + r * std::sin(a1), 0}});
      col.insert(col.end(), {in, out, out});
    }
    list.triangles(tri, col);
  });
}

eng::Sprite home_icon() {
  return make("home", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    const Color w = Color::hex(0xffffff);
    p.poly({{-0.92f, 0.02f}, {0, 0.86f}, {0.92f, 0.02f}}, w);
    p.box(-0.64f, -0.82f, -0.2f, 0.1f, w);
    p.box(0.2f, -0.82f, 0.64f, 0.1f, w);
    // This piece joins the two walls only above -0.22, leaving the doorway open below it.
    p.box(-0.2f, -0.22f, 0.2f, 0.1f, w);
    // It starts at 0.3, under the roof line (about 0.35 at its right side), so no gap opens
    // between the two.
    p.box(0.38f, 0.3f, 0.56f, 0.8f, w);  // chimney
  });
}

eng::Sprite restart_icon() {
  return make("restart", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    const Color w = Color::hex(0xffffff);
    // An arc of 290 degrees, open at the top right, with its arrow head there.
    const float r0 = 0.5f, r1 = 0.76f;
    constexpr int kSeg = 28;
    // Starting at 60 degrees and going counter-clockwise, the arc ends at 350, which leaves a gap
    // of 70 degrees.
    const float start = 60 * kPi / 180, sweep = 290 * kPi / 180;
    for (int k = 0; k < kSeg; ++k) {
      const float a0 = start + sweep * k / kSeg, a1 = start + sweep * (k + 1) / kSeg;
      // A piece of the band between the two radii; its end edge is the next piece's start edge.
      p.poly({{r0 * std::cos(a0), r0 * std::sin(a0)},
              {r1 * std::cos(a0), r1 * std::sin(a0)},
              {r1 * std::cos(a1), r1 * std::sin(a1)},
              {r0 * std::cos(a1), r0 * std::sin(a1)}},
             w);
    }
    const float a = start;
    // 0.63 is halfway between r0 and r1, so the head is centred on the band.
    const Vec2 mid{0.63f * std::cos(a), 0.63f * std::sin(a)};
    const Vec2 out{std::cos(a), std::sin(a)}, fwd{std::sin(a), -std::cos(a)};
    p.poly({mid + out * 0.32f, mid - out * 0.32f, mid - fwd * 0.36f}, w);
  });
}

eng::Sprite pause_icon() {
  return make("pause", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    p.box(-0.55f, -0.75f, -0.15f, 0.75f, Color::hex(0xffffff));
    p.box(0.15f, -0.75f, 0.55f, 0.75f, Color::hex(0xffffff));
  });
}

eng::Sprite camera_icon() {
  return make("camera", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    const Color w = Color::hex(0xffffff);
    p.poly({{-0.9f, -0.6f}, {0.9f, -0.6f}, {0.9f, 0.45f}, {-0.9f, 0.45f}}, w);
    // The hump shares the edge y = 0.45 with the body, so the two read as one outline.
    p.poly({{-0.35f, 0.45f}, {-0.22f, 0.72f}, {0.22f, 0.72f}, {0.35f, 0.45f}}, w);
    p.disc({0, -0.07f}, 0.4f, Color::hex(0x1a2433), 32);
    // Leaves a dark ring 0.14 wide around the lens.
    p.disc({0, -0.07f}, 0.26f, w.with_alpha(0.9f), 28);
    p.box(0.52f, 0.18f, 0.74f, 0.32f, Color::hex(0x1a2433));
  });
}

eng::Sprite boost_icon() {
  return make("boost", 1, [](DrawList& list, Rect px, Color tint) {
    Pen p = pen_for(list, px, tint);
    const Color gold = Color::hex(0xffd23c), edge = Color::hex(0xffffff);
    // A bolt (a simple outline, filled even-odd), over a white copy drawn larger.
    const Vec2 bolt[] = {{0.22f, 0.92f},   {-0.52f, -0.08f}, {-0.06f, -0.08f},
                         {-0.22f, -0.92f}, {0.52f, 0.1f},    {0.06f, 0.1f}};
    std::vector<Vec2> outer, inner;
    for (Vec2 b : bolt) {
      // Scaling about the origin makes the border wider the further a corner lies from the centre.
      // The top corner moves from 0.92 to about 1.07, slightly outside the unit frame.
      outer.push_back(b * 1.16f);
      inner.push_back(b);
    }
    p.poly(outer, edge);
    p.poly(inner, gold);
  });
}

eng::Sprite speed_lines() {
  return make("speed_lines", 0, [](DrawList& list, Rect px, Color tint) {
    constexpr int kStreaks = 18;
    // Unscaled time keeps the streaks moving independently of the game's time scale.
    const float t = static_cast<float>(eng::time().unscaled_time);
    std::vector<Vec3> tri;
    std::vector<Color> col;
    for (int i = 0; i < kStreaks; ++i) {
      // Each streak has its own height, length and pace; it runs from the edge inward and
      // fades toward its inner end.
      const float h = std::fmod(0.137f + i * 0.618034f, 1.0f);
      const float pace = 1.6f + std::fmod(i * 0.37f, 1.0f) * 1.4f;
      // Runs from 0 to 1 and starts over; the offset per index keeps the streaks from restarting
      // together.
      const float phase = std::fmod(t * pace + i * 0.29f, 1.0f);
      const float len = px.w * (0.12f + 0.1f * std::fmod(i * 0.53f, 1.0f));
      // This is half the width of the outer end, which spans y - thick to y + thick; the minimum
      // keeps streaks visible in small rects.
      const float thick = std::max(1.5f, px.h * (0.004f + 0.003f * std::fmod(i * 0.71f, 1.0f)));
      const bool left = i % 2 == 0;
      const float y = px.y + px.h * (0.08f + 0.84f * h);
      // Over one run the outer end travels up to 34% of the width inward.
      const float reach = px.w * 0.34f * phase;
      const float outer = left ? px.x + reach : px.x + px.w - reach;
      const float inner = left ? outer + len : outer - len;
      // Alpha falls from 0.7 to 0 over the run (0.35 halfway), which hides the jump back to the
      // edge.
      const Color head = eng::multiply(Color(1, 1, 1, 0.7f * (1 - phase)), tint);
      const Color tail = head.with_alpha(0);
      tri.insert(tri.end(), {{outer, y - thick, 0}, {inner, y, 0}, {outer, y + thick, 0}});
      col.insert(col.end(), {head, tail, head});
    }
    list.triangles(tri, col);
  });
}

}  // namespace results_art
