/*
 * Builds named sprites whose painter callbacks draw polygons, circles and text straight into the
 * rect they are handed, so a picture is worked out anew on each paint and follows the rect's size.
 * Settings such as the subtitle, the rider count or the bike colour are captured by value, because
 * a painter can outlive the call that made it. Scenery is laid out in screen pixels with y down,
 * while the icons and the rider use a Pen in its own small units with y up. Painting order gives
 * the depth, and motion comes from the engine's ambient clock.
 */
#include "ui/menu_art.h"

#include <engine/render.h>
#include <engine/time.h>
#include <engine/ui_painter.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/pen.h"

namespace menu_art {
namespace {

using eng::Color;
using eng::DrawList;
using eng::Rect;
using eng::Vec2;
using eng::Vec3;

using art::Pen;
using eng::kPi;

// A pen for the front end's pictures (screen pixels, y down; coarser circles than the default).
Pen pen_at(DrawList& dl, Vec2 origin, float scale) {
  Pen pen(dl, origin, scale);
  pen.disc_segments = 24;
  pen.ring_segments = 28;
  return pen;
}

// A square icon frame centred in `px`: coordinates -1..1 across the square.
Pen icon_pen(DrawList& dl, Rect px) {
  // Half the shorter side is one unit, so a 120×80 rect gives 40 pixels a unit and leaves 20 free
  // at either side instead of stretching the icon.
  return pen_at(dl, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, std::min(px.w, px.h) * 0.5f);
}

Color tinted(Color base, Color tint) { return eng::multiply(base, tint); }

eng::Sprite icon(const char* name, eng::UiPainterFn fn, float aspect = 1) {
  return eng::Sprite{name, std::move(fn), aspect};
}

// --- backdrop -------------------------------------------------------------------------------

// A repeatable pseudo-random number in 0..1 for index i (stars, tufts).
float hash01(int i) {
  // The arithmetic is unsigned because it overflows on purpose, which is undefined for int. The
  // same index gives the same value on every paint, so stars and tufts stay put. Callers add
  // offsets such as 100 or 200 to get unrelated values for one item.
  unsigned x = static_cast<unsigned>(i) * 2654435761u + 1013904223u;
  x ^= x >> 13;
  x *= 1274126177u;
  return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

// A band of terrain from `y_of(u)` (0..1 across, fraction of the height from the top) down to
// the bottom of the rect.
template <class F>
void terrain(DrawList& dl, Rect px, int steps, Color col, F y_of) {
  std::vector<Vec3> pts;
  pts.push_back({px.x, px.y + px.h, 0});
  for (int i = 0; i <= steps; ++i) {
    // `steps` must be at least 1, and the cast avoids an integer division that would give 0 at
    // every point but the last.
    float u = static_cast<float>(i) / steps;
    pts.push_back({px.x + u * px.w, px.y + y_of(u) * px.h, 0});
  }
  pts.push_back({px.x + px.w, px.y + px.h, 0});
  // Fill strip by strip so every piece is convex whatever the profile.
  for (size_t i = 1; i + 2 < pts.size(); ++i) {
    // The first and last points are bottom corners and the rest lie on the profile. With 24 steps
    // there are 27 points and i runs from 1 to 24, one quad a step.
    Vec3 q[4] = {pts[i], pts[i + 1], {pts[i + 1].x, px.y + px.h, 0}, {pts[i].x, px.y + px.h, 0}};
    dl.polygon(q, col);
  }
}

void sky(DrawList& dl, Rect px, Color tint) {
  const float x0 = px.x, x1 = px.x + px.w, y0 = px.y;
  // The two gradients share their colour at `mid`, so no seam shows there. The sky stops at 78% of
  // the height, and the far mountains must cover the rest: their ridge is at most 0.58 + 0.05 =
  // 0.63 down, and they fill to the bottom.
  const float mid = px.y + px.h * 0.42f, hz = px.y + px.h * 0.78f;
  dl.quad_gradient({x0, y0, 0}, {x1, y0, 0}, {x1, mid, 0}, {x0, mid, 0},
                   tinted(Color::hex(0x120e2e), tint), tinted(Color::hex(0x5a2766), tint));
  dl.quad_gradient({x0, mid, 0}, {x1, mid, 0}, {x1, hz, 0}, {x0, hz, 0},
                   tinted(Color::hex(0x5a2766), tint), tinted(Color::hex(0xff8a4a), tint));
  for (int i = 0; i < 46; ++i) {
    float x = x0 + hash01(i) * px.w, y = y0 + hash01(i + 100) * px.h * 0.4f;
    // Stars fade toward the horizon: at the very top the alpha can reach 0.25 + 0.6 = 0.85, while
    // at the 40% line it is 0.25 for all of them.
    float a = 0.25f + 0.6f * hash01(i + 200) * (1 - (y - y0) / (px.h * 0.4f));
    dl.circle({x, y, 0}, 1.0f + 1.6f * hash01(i + 300), tinted(Color(1, 1, 1, a), tint), 8);
  }
  // The low sun with its glow.
  Vec3 sun{x0 + px.w * 0.72f, px.y + px.h * 0.5f, 0};
  const float r = px.h * 0.12f;
  // The faint discs shrink from 3.25 to 1.45 radii and overlap, so the glow builds up inward from
  // one 7% layer to five. The solid sun has to follow them.
  for (int i = 5; i >= 1; --i)
    dl.circle(sun, r * (1 + 0.45f * i), tinted(Color::hex(0xffb25a, 0.07f), tint), 48);
  dl.circle(sun, r, tinted(Color::hex(0xffe09a), tint), 48);
}

void clouds(DrawList& dl, Rect px, Color tint, float t) {
  for (int i = 0; i < 4; ++i) {
    float speed = 6 + 4 * hash01(i + 40);
    // Dividing by the width makes `speed` pixels per second: 8 on a 1200-pixel rect adds 1/150 a
    // second, so a lap of 1.2 widths takes 180 s. The range -0.1 to 1.1 puts the jump back to the
    // start outside the rect, and the max avoids dividing by a zero width.
    float u = std::fmod(hash01(i + 50) + t * speed / std::max(1.0f, px.w), 1.2f) - 0.1f;
    float x = px.x + u * px.w, y = px.y + px.h * (0.16f + 0.22f * hash01(i + 60));
    float s = px.h * (0.035f + 0.02f * hash01(i + 70));
    Color c = tinted(Color::hex(0xffb3a0, 0.16f), tint);
    dl.circle({x, y, 0}, s, c, 20);
    dl.circle({x + s * 1.2f, y + s * 0.2f, 0}, s * 0.8f, c, 20);
    dl.circle({x - s * 1.1f, y + s * 0.3f, 0}, s * 0.7f, c, 20);
    dl.circle({x + s * 0.3f, y - s * 0.5f, 0}, s * 0.75f, c, 20);
  }
}

// Where the jumping rider's rear wheel hub is, as fractions of the backdrop (from the top
// left): beyond the kicker, with sky between the wheels and the far hills' ridge, and clear of
// the logo's banner above and the main menu's buttons beside it.
constexpr Vec2 kRiderAt{0.8f, 0.47f};

// The near ground: rolling track with a kicker ramp under the jumping rider.
float ground_y(float u) {
  float y = 0.86f + 0.025f * std::sin(u * 9.0f) + 0.015f * std::sin(u * 23.0f + 1.0f);
  // y counts down from the top, so subtracting raises the ground. The power 1.6 starts the ramp
  // gently and makes it steepest at the lip: halfway, at u = 0.555, it has risen about 0.056 of
  // its 0.17.
  if (u > 0.48f && u < 0.63f) y -= 0.17f * std::pow((u - 0.48f) / 0.15f, 1.6f);  // the kicker
  // The back of the ramp starts from the same 0.17 and falls straight to nothing at u = 0.66, so
  // the two pieces meet at the lip without a step.
  if (u >= 0.63f && u < 0.66f) y -= 0.17f * (1 - (u - 0.63f) / 0.03f);
  return y;
}

}  // namespace

// The rider and bike silhouette in the backdrop, drawn around `pen` (wheelbase 2 units).
static void rider_silhouette(const Pen& pen, Color body, Color rim, float spin) {
  // The hubs at x -1 and 1 set the scale for the other coordinates. The parts overlap freely,
  // which stays unseen as long as `body` is opaque.
  const Vec2 rear{-1, 0}, front{1, 0};
  for (Vec2 w : {rear, front}) {
    pen.ring(w, 0.3f, 0.44f, body, 30);
    pen.disc(w, 0.09f, body, 12);
    for (int k = 0; k < 3; ++k) {
      float a = spin + k * kPi / 3;
      pen.line({w.x - 0.3f * std::cos(a), w.y - 0.3f * std::sin(a)},
               {w.x + 0.3f * std::cos(a), w.y + 0.3f * std::sin(a)}, 0.04f, body);
    }
  }
  pen.line(rear, {-0.15f, 0.38f}, 0.12f, body);  // swingarm
  pen.line(front, {0.62f, 0.98f}, 0.1f, body);   // fork
  pen.poly({{-0.4f, 0.3f}, {0.5f, 0.45f}, {0.72f, 0.78f}, {0.1f, 0.84f}, {-0.7f, 0.72f}},
           body);  // engine and tank
  pen.poly({{-0.7f, 0.72f}, {-0.2f, 0.8f}, {-1.05f, 0.86f}, {-1.2f, 0.74f}}, body);  // seat
  pen.poly({{0.9f, 0.55f}, {1.3f, 0.62f}, {1.25f, 0.5f}}, body);                     // front fender
  pen.line({0.5f, 1.02f}, {0.8f, 1.1f}, 0.07f, body);                                // handlebar
  pen.line({-0.35f, 0.92f}, {0.15f, 0.55f}, 0.16f, body);                            // thigh
  pen.line({0.15f, 0.55f}, {-0.05f, 0.28f}, 0.13f, body);                            // shin
  pen.line({-0.35f, 0.92f}, {0.2f, 1.5f}, 0.26f, body);                              // torso
  pen.line({0.2f, 1.45f}, {0.62f, 1.08f}, 0.11f, body);                              // arm
  pen.disc({0.36f, 1.7f}, 0.22f, body, 20);                                          // helmet
  pen.poly({{0.42f, 1.62f}, {0.72f, 1.6f}, {0.6f, 1.74f}}, body);                    // visor peak
  // Rim light from the sun behind.
  pen.arc({0.36f, 1.7f}, 0.21f, 60, 160, 0.035f, rim);
  pen.line({-0.33f, 0.98f}, {0.18f, 1.56f}, 0.03f, rim);
  pen.arc(rear, 0.43f, 70, 160, 0.03f, rim);
  pen.arc(front, 0.43f, 40, 130, 0.03f, rim);
}

// The rider in the air beyond the kicker, nose up, clear above the far hills; `px` is the
// backdrop's rect.
static void jumping_rider(DrawList& dl, Rect px, Color tint, float t) {
  float bob = std::sin(t * 1.4f) * px.h * 0.006f;
  // One unit is 7.5% of the height, so on a 1000-pixel backdrop the hubs are 150 pixels apart
  // about the pen's origin, and the 14° turn lifts the front one.
  Pen pen = pen_at(dl, {px.x + px.w * kRiderAt.x, px.y + px.h * kRiderAt.y + bob}, px.h * 0.075f)
                .turned(14);
  // The angle falls with time, so the wheels roll clockwise, forward for a bike facing right, at 9
  // radians or about 1.4 turns a second.
  rider_silhouette(pen, tinted(Color::hex(0x0a0714), tint),
                   tinted(Color::hex(0xff9a52, 0.9f), tint), -t * 9.0f);
}

// It shares its clock and its fractions of the rect with the full backdrop, so in an equal rect
// the rider lands where backdrop(true) would draw it.
eng::Sprite backdrop_rider() {
  return icon(
      "backdrop_rider",
      [](DrawList& dl, Rect px, Color tint) {
        jumping_rider(dl, px, tint, static_cast<float>(eng::time().ambient_time));
      },
      0);
}

eng::Sprite backdrop(bool with_rider) {
  return icon(
      with_rider ? "backdrop" : "backdrop_no_rider",
      [with_rider](DrawList& dl, Rect px, Color tint) {
        // The idle-decoration clock: the clouds and the rider hold still on a menu left alone.
        const float t = static_cast<float>(eng::time().ambient_time);
        sky(dl, px, tint);
        clouds(dl, px, tint, t);
        terrain(dl, px, 24, tinted(Color::hex(0x452a5c), tint), [](float u) {
          // k runs from 0 to 1 seven times across, and folding it at 0.5 makes seven peaks, each
          // 0.12 × 0.5 = 0.06 of the height. The sine shifts the whole ridge by up to 0.05 either
          // way.
          float k = std::fmod(u * 7.0f, 1.0f);
          return 0.58f - 0.12f * (k < 0.5f ? k : 1 - k) - 0.05f * std::sin(u * 13.0f);
        });
        terrain(dl, px, 40, tinted(Color::hex(0x2d1c44), tint), [](float u) {
          // The sines keep this ridge between 0.63 and 0.81 down, so it never hides the far one,
          // which is at most 0.63 down.
          return 0.72f - 0.06f * std::sin(u * 5.0f + 0.6f) - 0.03f * std::sin(u * 17.0f);
        });
        // The ramp's back is only 0.03 of the width, so this layer needs fine strips: at 1/90
        // each, two or three fall on it, where 24 would miss the lip.
        terrain(dl, px, 90, tinted(Color::hex(0x170f28), tint), ground_y);
        // Dust kicked up from the lip of the ramp.
        for (int i = 0; i < 7; ++i) {
          float x = px.x + px.w * (0.63f - 0.04f * hash01(i)),
                y = px.y + px.h * (0.66f + 0.05f * hash01(i + 9));
          dl.circle({x, y, 0}, px.h * (0.012f + 0.02f * hash01(i + 5)),
                    tinted(Color::hex(0xffa066, 0.18f), tint), 14);
        }
        if (with_rider) jumping_rider(dl, px, tint, t);
        // A darker band at the bottom edge grounds the pages.
        dl.quad_gradient({px.x, px.y + px.h * 0.9f, 0}, {px.x + px.w, px.y + px.h * 0.9f, 0},
                         {px.x + px.w, px.y + px.h, 0}, {px.x, px.y + px.h, 0},
                         tinted(Color(0, 0, 0, 0), tint), tinted(Color(0, 0, 0, 0.35f), tint));
      },
      0);
}

eng::Sprite logo(const char* subtitle) {
  // The copy lets the painter run after the caller's characters are gone. `subtitle` must not be
  // null, since a std::string is built from it.
  std::string sub = subtitle;
  return icon(
      "logo",
      [sub](DrawList& dl, Rect px, Color tint) {
        const float size = px.h * 0.62f;
        const float cx = px.x + px.w * 0.5f, cy = px.y + px.h * 0.38f;
        const float tw = eng::Text::measure_width("DIRTLINE", size, true);
        // A slanted dark banner behind the word, with speed stripes trailing off its left end.
        const float bw = tw * 0.5f + size * 0.3f, bh = size * 0.56f;
        Vec3 b[4] = {{cx - bw + bh * 0.4f, cy - bh, 0},
                     {cx + bw + bh * 0.4f, cy - bh, 0},
                     {cx + bw - bh * 0.4f, cy + bh, 0},
                     {cx - bw - bh * 0.4f, cy + bh, 0}};
        dl.polygon(b, tinted(Color::hex(0x1a0f2e, 0.72f), tint));
        for (int i = 0; i < 3; ++i) {
          float y = cy - bh * 0.55f + i * bh * 0.55f;
          // Each stripe ends just short of the banner's slanted left edge. That edge is shifted by
          // 0.4 bh at the top, 0 in the middle and -0.4 bh at the bottom, so the three stripes
          // shift by 0.22 bh, 0 and -0.22 bh.
          float x1 = cx - bw + bh * 0.4f * (1 - (y - (cy - bh)) / bh) - size * 0.08f;
          float len = size * (0.9f - 0.25f * i);
          dl.line({x1 - len, y, 0}, {x1, y, 0}, size * 0.07f,
                  tinted(Color::hex(0xff8a1f, 0.85f - 0.2f * i), tint));
        }
        const float o = std::max(2.0f, size * 0.06f);
        const Color outline = tinted(Color::hex(0x2b0d05), tint);
        dl.text({cx + o * 0.5f, cy + o * 1.6f, 0}, "DIRTLINE", size,
                tinted(Color(0, 0, 0, 0.45f), tint), eng::TextAlign::center, true);
        // Twelve copies of the word, 30° apart on a circle of radius `o`, make the outline, so the
        // orange word must be drawn after them.
        for (int k = 0; k < 12; ++k) {
          float a = k * kPi / 6;
          dl.text({cx + o * std::cos(a), cy + o * std::sin(a), 0}, "DIRTLINE", size, outline,
                  eng::TextAlign::center, true);
        }
        dl.text({cx, cy, 0}, "DIRTLINE", size, tinted(Color::hex(0xffa21f), tint),
                eng::TextAlign::center, true);
        // The ribbon with the subtitle.
        const float rs = px.h * 0.15f, rw = eng::Text::measure_width(sub, rs, true) * 0.5f + rs;
        const float ry = px.y + px.h * 0.83f;
        Vec3 r[4] = {{cx - rw, ry - rs * 0.8f, 0},
                     {cx + rw, ry - rs * 0.8f, 0},
                     {cx + rw - rs * 0.4f, ry + rs * 0.8f, 0},
                     {cx - rw - rs * 0.4f, ry + rs * 0.8f, 0}};
        dl.polygon(r, tinted(Color::hex(0xe8431f), tint));
        dl.text({cx - rs * 0.2f, ry, 0}, sub, rs, tinted(Color::hex(0xfff3e0), tint),
                eng::TextAlign::center, true);
      },
      3);
}

// --- icons ------------------------------------------------------------------------------------

eng::Sprite play_icon() {
  return icon("play", [](DrawList& dl, Rect px, Color tint) {
    icon_pen(dl, px).poly({{-0.55f, -0.8f}, {0.85f, 0}, {-0.55f, 0.8f}}, tint);
  });
}

eng::Sprite gear_icon() {
  return icon("gear", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    for (int k = 0; k < 8; ++k) {
      // The teeth start at radius 0.5, well inside the ring's outer 0.72, so no gap opens between
      // tooth and body.
      Pen t = p.turned(k * 45.0f);
      t.poly({{-0.17f, 0.5f}, {0.17f, 0.5f}, {0.14f, 0.95f}, {-0.14f, 0.95f}}, tint);
    }
    p.ring({0, 0}, 0.3f, 0.72f, tint, 32);
  });
}

eng::Sprite star_icon() {
  return icon("star", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    for (int k = 0; k < 5; ++k) {
      // A whole star is concave, so it is drawn as five convex kites. For k = 1 the tip is at 162°
      // and the inner corners are at 126° and 198°, each shared with a neighbour.
      float a = (90 + k * 72) * kPi / 180, l = a - 36 * kPi / 180, r = a + 36 * kPi / 180;
      p.poly({{0, 0},
              {0.4f * std::cos(l), 0.4f * std::sin(l)},
              {0.95f * std::cos(a), 0.95f * std::sin(a)},
              {0.4f * std::cos(r), 0.4f * std::sin(r)}},
             tint);
    }
  });
}

eng::Sprite grid_icon() {
  return icon("grid", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    for (float x : {-0.47f, 0.47f})
      for (float y : {-0.47f, 0.47f}) p.disc({x, y}, 0.36f, tint, 20);
  });
}

eng::Sprite shield_icon() {
  return icon("shield", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.poly(
        {{0, 0.92f}, {0.78f, 0.62f}, {0.7f, -0.1f}, {0, -0.95f}, {-0.7f, -0.1f}, {-0.78f, 0.62f}},
        tint);
    Color dark = tinted(Color::hex(0x1a2433, 0.85f), tint);
    p.line({-0.35f, 0.05f}, {-0.08f, -0.25f}, 0.16f, dark);
    p.line({-0.08f, -0.25f}, {0.4f, 0.35f}, 0.16f, dark);
  });
}

eng::Sprite power_icon() {
  return icon("power", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    // The end angle passes 360 so that the arc goes the long way round: 290°, leaving a 70° gap
    // centred on 90°, the top, for the upright stroke.
    p.arc({0, -0.08f}, 0.68f, 125, 415, 0.2f, tint);
    p.line({0, 0.95f}, {0, 0.12f}, 0.2f, tint);
  });
}

namespace {
// Shared by both speaker icons, so turning the sound off changes only what lies to the right of
// the cone.
void speaker(const Pen& p, Color c) {
  p.poly({{-0.85f, -0.3f}, {-0.45f, -0.3f}, {-0.45f, 0.3f}, {-0.85f, 0.3f}}, c);
  p.poly({{-0.5f, -0.3f}, {0.05f, -0.78f}, {0.05f, 0.78f}, {-0.5f, 0.3f}}, c);
}
}  // namespace

eng::Sprite speaker_on_icon() {
  return icon("speaker_on", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    speaker(p, tint);
    p.arc({0.05f, 0}, 0.38f, -45, 45, 0.13f, tint);
    p.arc({0.05f, 0}, 0.72f, -50, 50, 0.13f, tint);
  });
}

eng::Sprite speaker_off_icon() {
  return icon("speaker_off", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    speaker(p, tint);
    Color red = tinted(Color::hex(0xff5a5f), tint);
    p.line({0.3f, -0.35f}, {0.9f, 0.35f}, 0.16f, red);
    p.line({0.3f, 0.35f}, {0.9f, -0.35f}, 0.16f, red);
  });
}

eng::Sprite music_icon() {
  return icon("music", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.disc({-0.45f, -0.6f}, 0.28f, tint);
    p.disc({0.5f, -0.42f}, 0.28f, tint);
    p.line({-0.2f, -0.6f}, {-0.2f, 0.75f}, 0.13f, tint);
    p.line({0.75f, -0.42f}, {0.75f, 0.92f}, 0.13f, tint);
    p.poly({{-0.26f, 0.62f}, {0.81f, 0.8f}, {0.81f, 1.0f}, {-0.26f, 0.85f}}, tint);
  });
}

eng::Sprite coin_icon() {
  return icon("coin", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.disc({0.04f, -0.06f}, 0.95f, tinted(Color::hex(0xb86a00), tint), 36);
    p.disc({0, 0}, 0.95f, tinted(Color::hex(0xffc21c), tint), 36);
    p.ring({0, 0}, 0.66f, 0.76f, tinted(Color::hex(0xe09400), tint), 32);
    Pen s = p;
    for (int k = 0; k < 5; ++k) {
      float a = (90 + k * 72) * kPi / 180, l = a - 36 * kPi / 180, r = a + 36 * kPi / 180;
      s.poly({{0, 0},
              {0.2f * std::cos(l), 0.2f * std::sin(l)},
              {0.48f * std::cos(a), 0.48f * std::sin(a)},
              {0.2f * std::cos(r), 0.2f * std::sin(r)}},
             tinted(Color::hex(0xfff2a8), tint));
    }
    p.arc({0, 0}, 0.86f, 100, 170, 0.08f, tinted(Color(1, 1, 1, 0.7f), tint));
  });
}

eng::Sprite lock_icon() {
  return icon("lock", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.arc({0, 0.2f}, 0.42f, 0, 180, 0.17f, tinted(Color::hex(0xc9d3e0), tint));
    // The legs carry the half circle's ends down to y 0, below the body's top at 0.12, so the body
    // must be drawn later to hide them.
    p.line({-0.42f, 0.2f}, {-0.42f, 0.0f}, 0.17f, tinted(Color::hex(0xc9d3e0), tint));
    p.line({0.42f, 0.2f}, {0.42f, 0.0f}, 0.17f, tinted(Color::hex(0xc9d3e0), tint));
    p.poly({{-0.7f, -0.9f}, {0.7f, -0.9f}, {0.7f, 0.12f}, {-0.7f, 0.12f}},
           tinted(Color::hex(0xffb52e), tint));
    p.poly({{-0.7f, -0.9f}, {0.7f, -0.9f}, {0.7f, -0.7f}, {-0.7f, -0.7f}},
           tinted(Color::hex(0xd98a0b), tint));
    p.disc({0, -0.3f}, 0.15f, tinted(Color::hex(0x5a3a06), tint), 14);
    p.line({0, -0.35f}, {0, -0.6f}, 0.1f, tinted(Color::hex(0x5a3a06), tint));
  });
}

eng::Sprite back_icon() {
  return icon("back", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.poly({{-0.85f, 0}, {0.0f, 0.75f}, {0.0f, -0.75f}}, tint);
    p.poly({{-0.1f, 0.28f}, {0.8f, 0.28f}, {0.8f, -0.28f}, {-0.1f, -0.28f}}, tint);
  });
}

eng::Sprite video_icon() {
  return icon("video", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.poly({{-0.95f, -0.55f}, {0.4f, -0.55f}, {0.4f, 0.55f}, {-0.95f, 0.55f}}, tint);
    p.poly({{0.45f, -0.1f}, {0.95f, -0.5f}, {0.95f, 0.5f}, {0.45f, 0.1f}}, tint);
    p.poly({{-0.45f, -0.3f}, {0.05f, 0}, {-0.45f, 0.3f}}, tinted(Color::hex(0xe5484d), tint));
  });
}

eng::Sprite check_icon() {
  return icon("check", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    // The second stroke starts a little left of where this one ends, so the corner is filled.
    p.line({-0.75f, 0.0f}, {-0.2f, -0.55f}, 0.26f, tint);
    p.line({-0.28f, -0.55f}, {0.8f, 0.6f}, 0.26f, tint);
  });
}

eng::Sprite close_icon() {
  return icon("close", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    p.line({-0.65f, -0.65f}, {0.65f, 0.65f}, 0.26f, tint);
    p.line({-0.65f, 0.65f}, {0.65f, -0.65f}, 0.26f, tint);
  });
}

eng::Sprite hand_icon() {
  return icon("hand", [](DrawList& dl, Rect px, Color tint) {
    Pen p = icon_pen(dl, px);
    // The fingertip is near the top centre of the frame, which matters when placing a pointer's
    // box against its target.
    p.line({-0.1f, 0.9f}, {-0.1f, -0.1f}, 0.3f, tint);
    p.disc({0.1f, -0.45f}, 0.5f, tint);
  });
}

eng::Sprite helmets_icon(int riders) {
  // The array is static because the painter uses it without capturing it, after this function has
  // returned.
  static const Color kColours[6] = {Color::hex(0xff7b1c), Color::hex(0x2f8fff),
                                    Color::hex(0x2fbf62), Color::hex(0xe5484d),
                                    Color::hex(0xb46bff), Color::hex(0xffc93c)};
  return icon(
      "helmets",
      [riders](DrawList& dl, Rect px, Color tint) {
        // `riders` must be at least 1, as it divides the width. The radius obeys both cell and
        // height: five riders in a 300×60 rect get cells of 60 and r = min(25.2, 27) = 25.2.
        const float step = px.w / riders, r = std::min(step * 0.42f, px.h * 0.45f);
        for (int i = 0; i < riders; ++i) {
          Pen p = pen_at(dl, {px.x + step * (i + 0.5f), px.y + px.h * 0.5f}, r);
          Color c = tinted(kColours[i % 6], tint);
          p.disc({0.03f, -0.06f}, 0.98f, tinted(Color(0, 0, 0, 0.35f), tint), 28);
          p.disc({0, 0}, 0.92f, c, 28);
          p.poly({{0.05f, 0.05f}, {0.95f, 0.05f}, {0.9f, -0.4f}, {0.15f, -0.4f}},
                 tinted(Color::hex(0x1a2433), tint));
          p.poly({{-0.7f, 0.55f}, {0.2f, 0.85f}, {0.2f, 0.7f}, {-0.7f, 0.42f}},
                 tinted(Color(1, 1, 1, 0.8f), tint));
        }
      },
      static_cast<float>(riders));
}

eng::Sprite bike_icon(Color color) {
  return icon(
      "bike",
      [color](DrawList& dl, Rect px, Color tint) {
        // The unit follows the width, so the wheels' full span of 2.88 units takes about 0.78 of
        // it. The spin passed below is constant, so this bike stands still.
        Pen p = pen_at(dl, {px.x + px.w * 0.5f, px.y + px.h * 0.62f}, px.w * 0.27f);
        rider_silhouette(p, tinted(color, tint), tinted(Color(1, 1, 1, 0.5f), tint), 0.4f);
      },
      1.6f);
}

}  // namespace menu_art
