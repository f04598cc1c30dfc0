/*
 * Draws helmeted riders as layers of flat shapes and holds the colour sets they are drawn with. A
 * style goes into rider_portrait, which wraps it in a sprite; when that sprite is painted,
 * paint_portrait lays its shapes from back to front, so a later shape covers an earlier one. The
 * outline helpers return points in the unit frame, and the pen places and scales them into the
 * target rect. The style tables are built once and shared between calls.
 */
#include "ui/rider_portrait.h"

#include <engine/render.h>
#include <engine/ui_painter.h>
#include <engine/ui_theme.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/pen.h"

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

// A portrait is drawn in a unit frame: the round frame has radius 1, x right, y up.
using art::Pen;

// Walks the outer arc from a0 to a1 and then the inner arc back, so the points form one closed
// outline. Angles are in degrees, anticlockwise from the right. With 24 segments this gives 25 +
// 25 = 50 points; segments must be above 0 because it is a divisor.
std::vector<Vec2> arc_band(Vec2 c, float r0, float r1, float a0, float a1, int segments) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= segments; ++i) {
    float a = (a0 + (a1 - a0) * i / segments) * eng::kDeg2Rad;
    pts.push_back({c.x + std::cos(a) * r1, c.y + std::sin(a) * r1});
  }
  for (int i = segments; i >= 0; --i) {
    float a = (a0 + (a1 - a0) * i / segments) * eng::kDeg2Rad;
    pts.push_back({c.x + std::cos(a) * r0, c.y + std::sin(a) * r0});
  }
  return pts;
}

// Starts with a tip straight up at 90 degrees and turns 36 degrees per point. Even points lie at r
// and odd ones at 0.45 r, which gives five tips and five notches.
std::vector<Vec2> star(Vec2 c, float r) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = (90.0f + i * 36.0f) * eng::kDeg2Rad;
    float rr = i % 2 == 0 ? r : r * 0.45f;
    pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr});
  }
  return pts;
}

// Goes anticlockwise from the bottom right corner with five points per corner; k = 1, the top
// right one, runs from 0 to 90 degrees. The straight sides come from joining one corner to the
// next. r must not exceed half the shorter side, or the corner centres pass each other.
std::vector<Vec2> rounded_box(float x0, float y0, float x1, float y1, float r) {
  std::vector<Vec2> pts;
  const Vec2 corners[4] = {{x1 - r, y0 + r}, {x1 - r, y1 - r}, {x0 + r, y1 - r}, {x0 + r, y0 + r}};
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i <= 4; ++i) {
      float a = (-90.0f + k * 90.0f + i * 22.5f) * eng::kDeg2Rad;
      pts.push_back({corners[k].x + std::cos(a) * r, corners[k].y + std::sin(a) * r});
    }
  return pts;
}

// The shoulders: the top of an ellipse below the head, kept inside the round frame.
std::vector<Vec2> shoulders(float inner) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 24; ++i) {
    float t = eng::kPi * i / 24.0f;
    Vec2 q{0.92f * std::cos(t), -1.08f + 0.66f * std::sin(t)};
    // The ellipse leaves the frame at its ends: at t = 0 the point (0.92, -1.08) is 1.42 from the
    // centre, so with inner = 0.92 it is pulled in to about (0.60, -0.70).
    if (q.length() > inner) q = q.normalized() * inner;
    pts.push_back(q);
  }
  for (int i = 1; i < 12; ++i) {  // the frame's bottom arc, right to left
    float a = (-10.0f - 160.0f * i / 12.0f) * eng::kDeg2Rad;
    pts.push_back({std::cos(a) * inner, std::sin(a) * inner});
  }
  std::reverse(pts.begin(), pts.end());
  return pts;
}

// Paints over a shell already drawn with this centre and radius; sizes are fractions of r, so the
// pattern scales with the shell. The rider faces right, so an arc from 40 to 215 degrees runs from
// the front of the crown over the top to the back of the head.
void helmet_pattern(const Pen& pen, const PortraitStyle& s, Vec2 shell, float r) {
  using P = PortraitStyle::Pattern;
  switch (s.pattern) {
    case P::stripe:
      pen.poly(arc_band(shell, r * 0.52f, r * 0.74f, 40, 215, 24), s.accent);
      break;
    case P::twin_stripes:
      pen.poly(arc_band(shell, r * 0.40f, r * 0.52f, 40, 215, 24), s.accent);
      pen.poly(arc_band(shell, r * 0.64f, r * 0.76f, 40, 215, 24), s.accent);
      break;
    case P::two_tone: {
      std::vector<Vec2> cap;
      // The points run from 70 to 220 degrees, and the outline closes with a straight chord, so
      // the accent fills the upper back of the shell.
      for (int i = 0; i <= 24; ++i) {
        float a = (70.0f + 150.0f * i / 24.0f) * eng::kDeg2Rad;
        cap.push_back({shell.x + std::cos(a) * r, shell.y + std::sin(a) * r});
      }
      pen.poly(cap, s.accent);
      break;
    }
    case P::stars:
      // Each star fits inside the shell: this one's centre is 0.57 r out and its tips add 0.22 r,
      // which makes 0.79 r.
      pen.poly(star({shell.x - r * 0.45f, shell.y + r * 0.35f}, r * 0.22f), s.accent);
      pen.poly(star({shell.x - r * 0.05f, shell.y + r * 0.68f}, r * 0.16f), s.accent);
      pen.poly(star({shell.x - r * 0.72f, shell.y - r * 0.15f}, r * 0.14f), s.accent);
      break;
    case P::flames:
      for (int k = 0; k < 3; ++k) {
        // Each lower flame is shorter: k = 0 sits 0.45 r above the shell's centre and reaches 0.95
        // r forward, k = 2 sits 0.19 r below it and reaches 0.71 r.
        float y = shell.y + r * (0.45f - k * 0.32f);
        float reach = r * (0.95f - k * 0.12f);
        pen.poly({{shell.x - r * 0.85f, y + r * 0.10f},
                  {shell.x - r * 0.85f + reach, y + r * 0.02f},
                  {shell.x - r * 0.85f + reach * 0.45f, y - r * 0.12f}},
                 s.accent);
      }
      break;
  }
}

void paint_portrait(eng::DrawList& list, eng::Rect px, Color tint, const PortraitStyle& s) {
  // The shorter side sets the scale, so a 200 by 100 rect gets a round portrait 100 across in its
  // middle, not a stretched one.
  const float side = std::min(px.w, px.h);
  Pen pen(list, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, side * 0.5f, tint);
  pen.disc_segments = 40;
  // Frame: a dark rim, the backdrop, and a soft light from above.
  pen.disc({0, 0}, 1.0f, eng::ui::shade(s.backdrop, -0.45f), 48);
  // Leaves a rim 0.08 wide. The two light discs that follow stay within this one, since their tops
  // reach 0.22 + 0.68 = 0.90 and 0.34 + 0.48 = 0.82.
  pen.disc({0, 0}, 0.92f, s.backdrop, 48);
  pen.disc({0, 0.22f}, 0.68f, eng::ui::shade(s.backdrop, 0.18f), 40);
  pen.disc({0, 0.34f}, 0.48f, eng::ui::shade(s.backdrop, 0.30f), 36);

  // Shoulders with a collar in the accent colour.
  pen.poly(shoulders(0.92f), s.jersey);
  pen.poly({{-0.34f, -0.40f}, {0.30f, -0.40f}, {0.10f, -0.62f}, {-0.12f, -0.62f}},
           eng::ui::shade(s.accent, -0.1f));
  pen.poly({{-0.56f, -0.62f}, {-0.40f, -0.50f}, {-0.44f, -0.92f}, {-0.64f, -0.88f}}, s.accent);
  pen.poly({{0.54f, -0.62f}, {0.40f, -0.50f}, {0.44f, -0.92f}, {0.64f, -0.88f}}, s.accent);
  if (s.number > 0) {
    // A dark number on a light jersey, a white one on a dark jersey.
    const float light = 0.3f * s.jersey.r + 0.59f * s.jersey.g + 0.11f * s.jersey.b;
    // The text goes straight to the draw list, so its size is given from the pixel side while the
    // pen converts only position and colour. A jersey of 0xff9f1c has a lightness of about 0.68
    // and gets the dark number; 0x1a2433 has about 0.14 and gets the white one.
    list.text(pen.p({0.02f, -0.78f}), std::to_string(s.number), side * 0.16f,
              pen.c(light > 0.6f ? Color::hex(0x1a2433) : Color::hex(0xffffff)),
              eng::TextAlign::center, true);
  }

  // Helmet: shell, pattern, peak, chin bar, goggles.
  const Vec2 shell{-0.06f, 0.20f};
  const float r = 0.55f;
  // This darker disc of the same size is shifted right and down, so only a thin shaded edge shows
  // once the shell covers it.
  pen.disc({shell.x + 0.03f, shell.y - 0.04f}, r, eng::ui::shade(s.helmet, -0.35f), 40);
  pen.disc(shell, r, s.helmet, 40);
  // The highlight lies 0.20 off the shell's centre with radius 0.30, so it stays inside the 0.55
  // shell.
  pen.disc({shell.x - 0.12f, shell.y + 0.16f}, r * 0.55f, eng::ui::shade(s.helmet, 0.22f), 28);
  // The pattern must come after the shell and highlight, which would hide it, and before the chin
  // bar, peak and goggles, which overlap its front.
  helmet_pattern(pen, s, shell, r);
  pen.poly({{0.10f, -0.06f}, {0.60f, -0.10f}, {0.56f, -0.34f}, {0.26f, -0.42f}, {0.00f, -0.30f}},
           eng::ui::shade(s.helmet, -0.18f));
  for (int k = 0; k < 3; ++k) {
    float x = 0.30f + k * 0.09f;
    pen.poly({{x, -0.18f}, {x + 0.04f, -0.18f}, {x + 0.03f, -0.30f}, {x - 0.01f, -0.30f}},
             eng::ui::shade(s.helmet, -0.5f));
  }
  pen.poly({{0.02f, 0.66f}, {0.80f, 0.56f}, {0.76f, 0.44f}, {0.18f, 0.50f}},
           eng::ui::shade(s.accent, -0.08f));
  // Goggle strap, frame and lens with a glint.
  pen.poly(arc_band(shell, r * 0.94f, r * 1.0f, 150, 200, 8), Color::hex(0x1b1f27));
  // The lens is smaller than this box on every side, by 0.05 to 0.08, and what remains visible is
  // the goggle frame.
  pen.poly(rounded_box(-0.08f, 0.00f, 0.62f, 0.34f, 0.10f), Color::hex(0x1b1f27));
  pen.poly(rounded_box(0.00f, 0.05f, 0.56f, 0.29f, 0.07f), s.lens);
  pen.poly({{0.08f, 0.24f}, {0.30f, 0.24f}, {0.20f, 0.10f}, {0.04f, 0.10f}}, Color(1, 1, 1, 0.35f));
}

// The values fill PortraitStyle by position, so their order must match its fields. The five
// colours share one integer type, so swapping two still compiles.
PortraitStyle style(uint32_t backdrop, uint32_t helmet, uint32_t accent, uint32_t lens,
                    uint32_t jersey, PortraitStyle::Pattern pattern, int number) {
  return {Color::hex(backdrop),
          Color::hex(helmet),
          Color::hex(accent),
          Color::hex(lens),
          Color::hex(jersey),
          pattern,
          number};
}

}  // namespace

eng::Sprite rider_portrait(const std::string& name, const PortraitStyle& s) {
  eng::Sprite sprite;
  sprite.name = name;
  sprite.aspect = 1;
  // The style is captured by value, so the sprite can outlive the object the caller passed in.
  sprite.paint = [s](eng::DrawList& list, eng::Rect px, Color tint) {
    paint_portrait(list, px, tint, s);
  };
  return sprite;
}

const std::vector<PortraitStyle>& avatar_styles() {
  using P = PortraitStyle::Pattern;
  // Position is meaning here: avatar 1 is the first entry, so inserting or reordering entries
  // changes the picture behind existing avatar numbers.
  static const std::vector<PortraitStyle> styles = {
      style(0x2f8fff, 0xff7b1c, 0xffffff, 0x39c6ff, 0x1a2433, P::stripe, 7),
      style(0x2fbf62, 0xf1f4f8, 0xe5484d, 0xffc93c, 0xe5484d, P::twin_stripes, 21),
      style(0xe5484d, 0x1a2433, 0xffc93c, 0xff7b1c, 0x2f4159, P::flames, 3),
      style(0xffc93c, 0x7b3fe4, 0xffffff, 0x6df0c2, 0x7b3fe4, P::stars, 11),
      style(0x7b3fe4, 0x2fbf62, 0x1a2433, 0xc0f7ff, 0x2fbf62, P::two_tone, 44),
      style(0x16a3a3, 0xffc93c, 0x1a2433, 0xff4fa0, 0x1a2433, P::stripe, 9),
      style(0xff7b1c, 0x2f8fff, 0xf1f4f8, 0xffe066, 0xf1f4f8, P::twin_stripes, 12),
      style(0x3a4656, 0xe5484d, 0xf1f4f8, 0x39c6ff, 0xe5484d, P::two_tone, 99),
  };
  return styles;
}

const std::vector<PortraitStyle>& opponent_styles() {
  using P = PortraitStyle::Pattern;
  // None of these race numbers occurs among the avatars, so a number alone also tells the two sets
  // apart.
  static const std::vector<PortraitStyle> styles = {
      style(0x8c2f39, 0xd9d9d9, 0x8c2f39, 0x2bd9fe, 0x262b33, P::stripe, 13),
      style(0x1f6f50, 0x262b33, 0x7fe0a8, 0xffb347, 0x1f6f50, P::flames, 27),
      style(0x44355b, 0xff9f1c, 0x44355b, 0x8affff, 0xff9f1c, P::two_tone, 5),
      style(0x23395b, 0x7de2d1, 0x23395b, 0xff5d8f, 0x23395b, P::twin_stripes, 61),
      style(0x9c6644, 0xfefae0, 0xbc6c25, 0x48cae4, 0x283618, P::stars, 18),
      style(0x5a189a, 0xf72585, 0xffffff, 0x4cc9f0, 0x3a0ca3, P::stripe, 33),
      style(0x0b6e4f, 0xf4d35e, 0x0b6e4f, 0xee964b, 0x08415c, P::two_tone, 72),
      style(0x6d6875, 0x2a9d8f, 0xe9c46a, 0xf4a261, 0x264653, P::flames, 8),
      style(0xb5179e, 0x101820, 0xb5179e, 0xfee440, 0x101820, P::twin_stripes, 46),
      style(0x3d5a80, 0xee6c4d, 0xe0fbfc, 0x98c1d9, 0x293241, P::stars, 15),
      style(0x2d6a4f, 0xd8f3dc, 0x40916c, 0xff006e, 0x1b4332, P::stripe, 88),
      style(0x7f5539, 0x001d3d, 0xffc300, 0x00b4d8, 0x7f5539, P::flames, 24),
  };
  return styles;
}

// Number 0 makes paint_portrait skip the jersey number.
PortraitStyle unknown_rider_style() {
  return style(0x3a4656, 0x5b6b80, 0x77889e, 0x2a3342, 0x2f4159, PortraitStyle::Pattern::stripe, 0);
}
