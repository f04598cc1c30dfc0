/*
 * Paints a medal from a rank captured in the sprite. The sprite's painter hands rank and rect to
 * draw_medal, which lays a square pen over the rect and works from back to front: ribbon, shadow,
 * rim, face, shine, star.
 */
#include "ui/medal_art.h"

#include <engine/render.h>
#include <engine/ui_painter.h>

#include <algorithm>
#include <cmath>

#include "ui/pen.h"

namespace medal_art {
namespace {

using eng::Color;
using eng::DrawList;
using eng::Rect;

struct Metal {
  Color face, rim, ribbon;
};

const Metal& metal_of(int medal) {
  static const Metal bronze{Color::hex(0xe0935a), Color::hex(0x8f4f22), Color::hex(0xc0392b)};
  static const Metal silver{Color::hex(0xe4ebf3), Color::hex(0x7f8c9c), Color::hex(0x2f6fd0)};
  static const Metal gold{Color::hex(0xffd24a), Color::hex(0xb27a0c), Color::hex(0x1f9e5a)};
  return medal == 3 ? gold : medal == 2 ? silver : bronze;
}

// The picture in a square frame -1..1 centred in `px`, y up.
art::Pen frame(DrawList& dl, Rect px) {
  // Half the shorter side is one unit, so a 200×100 rect gives 50 pixels and the medal stays
  // round.
  art::Pen p(dl, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, std::min(px.w, px.h) * 0.5f);
  p.disc_segments = 28;
  p.ring_segments = 28;
  return p;
}

void draw_medal(DrawList& dl, Rect px, Color tint, int medal) {
  art::Pen p = frame(dl, px);
  p.tint = tint;
  // metal_of treats ranks other than 2 and 3 as bronze, so the empty slot must return before it is
  // called.
  if (medal < 1 || medal > 3) {
    p.ring({0, -0.22f}, 0.5f, 0.64f, Color(1, 1, 1, 0.28f));
    return;
  }
  const Metal& m = metal_of(medal);
  // Two ribbon tails from the top, crossing behind the disc.
  p.poly({{-0.55f, 0.98f}, {-0.22f, 0.98f}, {0.12f, 0.1f}, {-0.2f, 0.1f}}, m.ribbon);
  p.poly({{0.22f, 0.98f}, {0.55f, 0.98f}, {0.2f, 0.1f}, {-0.12f, 0.1f}},
         eng::multiply(m.ribbon, Color(0.75f, 0.75f, 0.75f, 1)));
  // The disc with a dark rim, a light edge and a star.
  p.disc({0.04f, -0.3f}, 0.66f, Color(0, 0, 0, 0.3f));
  p.disc({0, -0.26f}, 0.66f, m.rim);
  p.disc({0, -0.26f}, 0.54f, m.face);
  p.arc({0, -0.26f}, 0.46f, 100, 170, 0.07f, Color(1, 1, 1, 0.55f));
  constexpr float kPi = 3.14159265f;
  for (int k = 0; k < 5; ++k) {
    // Each star point is a kite from the centre. For k = 0 the tip is at 90° and the inner corners
    // at 54° and 126°, which the neighbouring kites share.
    const float a = (90 + k * 72) * kPi / 180, l = a - 36 * kPi / 180, r = a + 36 * kPi / 180;
    p.poly({{0, -0.26f},
            {0.14f * std::cos(l), -0.26f + 0.14f * std::sin(l)},
            {0.34f * std::cos(a), -0.26f + 0.34f * std::sin(a)},
            {0.14f * std::cos(r), -0.26f + 0.14f * std::sin(r)}},
           m.rim);
  }
}

}  // namespace

eng::Sprite medal_icon(int medal) {
  static const char* kNames[] = {"medal_none", "medal_bronze", "medal_silver", "medal_gold"};
  // Folding other ranks to 0 keeps the name lookup inside its four entries.
  const int m = medal >= 1 && medal <= 3 ? medal : 0;
  return eng::Sprite{kNames[m],
                     [m](DrawList& dl, Rect px, Color tint) { draw_medal(dl, px, tint, m); }, 1};
}

}  // namespace medal_art
