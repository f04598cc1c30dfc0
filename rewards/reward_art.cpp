/*
 * Builds the reward screens' pictures as code instead of image files. Each public function returns
 * a named sprite holding a painter, which runs later with the target rectangle and tint. The
 * painter first makes a pen that maps small unit coordinates onto that rectangle, then draws
 * shapes from back to front, so the order of calls decides what covers what. Square icons scale by
 * the shorter side, cards and the pointer by height.
 */
#include "rewards/reward_art.h"

#include "ui/pen.h"

#include <engine/render.h>
#include <engine/ui_painter.h>
#include <engine/ui_theme.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace reward_art {

namespace {

using eng::Color;
using eng::DrawList;
using eng::Rect;
using eng::Vec2;

using eng::kPi;

using art::Pen;

// A rounded rectangle as a cross of two boxes and four corner discs.
void round_rect(const Pen& p, float x0, float y0, float x1, float y1, float r, Color col) {
  // The two boxes overlap in the middle and the discs overlap both, so a translucent colour would
  // show darker patches; pass opaque ones. `r` must not exceed half the shorter side, or the boxes
  // turn inside out.
  p.box(x0 + r, y0, x1 - r, y1, col);
  p.box(x0, y0 + r, x1, y1 - r, col);
  for (Vec2 k :
       {Vec2{x0 + r, y0 + r}, Vec2{x1 - r, y0 + r}, Vec2{x0 + r, y1 - r}, Vec2{x1 - r, y1 - r}})
    p.disc(k, r, col, 12);
}

// A frame centred on the rect, -1..1 across its shorter side, y up.
Pen pen_in(DrawList& dl, Rect px, Color tint) {
  // In a 200 by 100 rectangle one unit is 50 pixels, so the icon keeps its proportions and leaves
  // the sides empty.
  return Pen(dl, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, std::min(px.w, px.h) * 0.5f, tint);
}

// A frame centred on the rect with y -1..1 over its height.
Pen tall_pen(DrawList& dl, Rect px, Color tint) {
  // Here x reaches width / height at the edges: a 70 by 100 rectangle spans -0.7 to 0.7. That is
  // why the cards use the same number as half-width and as aspect.
  return Pen(dl, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, px.h * 0.5f, tint);
}

// Some callers pass `c_str()` of a temporary string, so `name` may be read only during this call.
eng::Sprite sprite(const char* name, eng::UiPainterFn fn, float aspect = 1) {
  return eng::Sprite{name, std::move(fn), aspect};
}

// All offsets are fractions of `r`, so a coin looks the same at any size. The dark disc peeks out
// at the lower right and the white spot sits at the upper left, as y points up.
void coin(const Pen& p, Vec2 at, float r) {
  p.disc({at.x + r * 0.06f, at.y - r * 0.08f}, r, Color::hex(0xb86a00), 24);
  p.disc(at, r, Color::hex(0xffc21c), 24);
  p.ring(at, r * 0.66f, r * 0.78f, Color::hex(0xe09400), 24);
  p.disc({at.x - r * 0.25f, at.y + r * 0.3f}, r * 0.16f, Color(1, 1, 1, 0.7f), 10);
}

// Five four-sided pieces, each running from the centre through an inner corner, a tip and the
// other inner corner. For k = 0 the tip is at 90 degrees and the corners at 54 and 126; the next
// piece starts at 126, so they join without gaps. Each piece is convex, though the whole star is
// not.
void star(const Pen& p, Vec2 at, float r, Color col) {
  for (int k = 0; k < 5; ++k) {
    const float a = (90 + k * 72) * kPi / 180, l = a - 36 * kPi / 180, rr = a + 36 * kPi / 180;
    p.poly({at,
            {at.x + 0.42f * r * std::cos(l), at.y + 0.42f * r * std::sin(l)},
            {at.x + r * std::cos(a), at.y + r * std::sin(a)},
            {at.x + 0.42f * r * std::cos(rr), at.y + 0.42f * r * std::sin(rr)}},
           col);
  }
}

}  // namespace

eng::Sprite gift_icon() {
  return sprite("gift", [](DrawList& dl, Rect px, Color tint) {
    const Pen p = pen_in(dl, px, tint);
    p.box(-0.78f, -0.9f, 0.78f, 0.18f, Color::hex(0xe5484d));
    p.box(-0.78f, -0.9f, 0.78f, -0.72f, Color::hex(0xb02a32));
    p.box(-0.9f, 0.14f, 0.9f, 0.46f, Color::hex(0xff5a5f));
    // Drawn after the box and lid so that the ribbon crosses both; the knot comes last and covers
    // the point where the two bow halves meet.
    p.box(-0.16f, -0.9f, 0.16f, 0.46f, Color::hex(0xffc93c));
    p.poly({{0, 0.46f}, {-0.62f, 0.92f}, {-0.74f, 0.62f}, {-0.3f, 0.46f}}, Color::hex(0xffc93c));
    p.poly({{0, 0.46f}, {0.3f, 0.46f}, {0.74f, 0.62f}, {0.62f, 0.92f}}, Color::hex(0xffc93c));
    p.disc({0, 0.5f}, 0.14f, Color::hex(0xe09400), 14);
  });
}

eng::Sprite wheel_icon() {
  return sprite("wheel", [](DrawList& dl, Rect px, Color tint) {
    const Pen p = pen_in(dl, px, tint);
    const Color cols[4] = {Color::hex(0xff7b1c), Color::hex(0x2f8fff), Color::hex(0x2fbf62),
                           Color::hex(0xffc93c)};
    p.disc({0, -0.05f}, 0.92f, Color::hex(0x3a2a12), 32);
    // Eight sectors of 45 degrees share four colours, so opposite sectors match and neighbours
    // always differ, including the last and the first.
    for (int k = 0; k < 8; ++k) {
      const float a0 = k * kPi / 4, a1 = (k + 1) * kPi / 4;
      std::vector<Vec2> v = {{0, -0.05f}};
      // Five rim points, 11.25 degrees apart, approximate the arc. The first and last lie on the
      // sector's borders, where the neighbouring sectors begin and end.
      for (int j = 0; j <= 4; ++j) {
        const float a = a0 + (a1 - a0) * static_cast<float>(j) / 4;
        v.push_back({0.8f * std::cos(a), -0.05f + 0.8f * std::sin(a)});
      }
      p.poly(v, cols[k % 4]);
    }
    p.disc({0, -0.05f}, 0.2f, Color::hex(0xfff1c8), 16);
    // The tip at 0.62 reaches below the top of the coloured sectors, at 0.75, so the pointer
    // overlaps the wheel.
    p.poly({{-0.18f, 1.0f}, {0.18f, 1.0f}, {0, 0.62f}}, Color::hex(0xffffff));
  });
}

eng::Sprite cards_icon() {
  return sprite("cards", [](DrawList& dl, Rect px, Color tint) {
    const Pen p = pen_in(dl, px, tint);
    round_rect(p, -0.86f, -0.7f, 0.06f, 0.72f, 0.1f, Color::hex(0x2f8fff));
    round_rect(p, -0.78f, -0.62f, -0.02f, 0.64f, 0.08f, Color::hex(0x1d5fb8));
    // The white card is drawn over the blue one to look nearer. Its centre is x = 0.21, which is
    // where the star is placed.
    round_rect(p, -0.3f, -0.86f, 0.72f, 0.86f, 0.1f, Color::hex(0xffffff));
    round_rect(p, -0.22f, -0.78f, 0.64f, 0.78f, 0.08f, Color::hex(0xfff4d6));
    star(p, {0.21f, 0.02f}, 0.34f, Color::hex(0xff7b1c));
  });
}

eng::Sprite slot_icon() {
  return sprite("slot", [](DrawList& dl, Rect px, Color tint) {
    const Pen p = pen_in(dl, px, tint);
    round_rect(p, -0.95f, -0.55f, 0.95f, 0.45f, 0.14f, Color::hex(0x3a2a12));
    const Color cols[3] = {Color::hex(0x2fbf62), Color::hex(0xff7b1c), Color::hex(0x2f8fff)};
    for (int k = 0; k < 3; ++k) {
      // Centres fall at -0.58, 0 and 0.58. With a half-width of 0.25, that leaves a gap of 0.08
      // between windows.
      const float x = -0.58f + 0.58f * static_cast<float>(k);
      round_rect(p, x - 0.25f, -0.42f, x + 0.25f, 0.32f, 0.07f, cols[k]);
      coin(p, {x, -0.05f}, 0.15f);
    }
    p.poly({{-0.2f, 0.95f}, {0.2f, 0.95f}, {0, 0.5f}}, Color::hex(0xffc93c));
  });
}

eng::Sprite trophy_icon() {
  return sprite("trophy", [](DrawList& dl, Rect px, Color tint) {
    const Pen p = pen_in(dl, px, tint);
    const Color gold = Color::hex(0xffc93c), dark = Color::hex(0xc7860e);
    // The handles are full rings drawn first; the cup then hides their inner parts, leaving only
    // the outer loops visible.
    p.ring({-0.52f, 0.42f}, 0.18f, 0.3f, dark, 20);
    p.ring({0.52f, 0.42f}, 0.18f, 0.3f, dark, 20);
    p.poly({{-0.6f, 0.82f}, {0.6f, 0.82f}, {0.42f, 0.0f}, {-0.42f, 0.0f}}, gold);
    p.poly({{-0.42f, 0.0f}, {0.42f, 0.0f}, {0.14f, -0.3f}, {-0.14f, -0.3f}}, gold);
    p.box(-0.1f, -0.6f, 0.1f, -0.28f, dark);
    p.box(-0.5f, -0.92f, 0.5f, -0.6f, Color::hex(0x7a4a12));
    star(p, {0, 0.42f}, 0.26f, Color::hex(0xfff1a8));
  });
}

// `w` is the card's half-width in pen units, where the half-height is 1. Both card backs share
// this drawing, so they differ only in colour.
void draw_card_back(const Pen& p, float w, Color body, Color lattice) {
  round_rect(p, -w, -1, w, 1, 0.1f, Color::hex(0xffffff));
  round_rect(p, -w + 0.06f, -0.94f, w - 0.06f, 0.94f, 0.07f, body);
  // A diamond lattice.
  for (int i = -4; i <= 4; ++i)
    for (int j = -7; j <= 7; ++j) {
      // Odd rows shift by half a step. For negative odd `j` the remainder is -1, which still
      // counts as true, so rows below the centre shift as well.
      const float x = static_cast<float>(i) * 0.16f + (j % 2 ? 0.08f : 0.0f);
      const float y = static_cast<float>(j) * 0.12f;
      // Diamonds too near the edge are left out whole, not clipped. At w = 0.7 the limit for x is
      // 0.54: an even row ends at 0.48 and an odd one at 0.40 on both sides.
      if (std::fabs(x) > w - 0.16f || std::fabs(y) > 0.84f) continue;
      p.poly({{x, y + 0.05f}, {x + 0.05f, y}, {x, y - 0.05f}, {x - 0.05f, y}}, lattice);
    }
  // The discs cover the middle of the lattice to give the question mark a plain ground.
  p.disc({0, 0}, 0.3f, Color::hex(0xffffff), 24);
  p.disc({0, 0}, 0.24f, Color::hex(0xffc93c), 24);
  p.text({0, 0}, "?", 0.34f, Color::hex(0x7a2a12));
}

eng::Sprite card_back() {
  return sprite(
      "card_back",
      [](DrawList& dl, Rect px, Color tint) {
        // A rectangle narrower than the card's aspect shrinks the card: 60 by 100 gives a
        // half-width of 0.6. A wider one keeps 0.7 and leaves space at the sides.
        draw_card_back(tall_pen(dl, px, tint), std::min(0.7f, px.w / px.h), Color::hex(0xd6402f),
                       Color::hex(0xf27a5e));
      },
      0.7f);
}

eng::Sprite card_back_bright() {
  return sprite(
      "card_back_bright",
      [](DrawList& dl, Rect px, Color tint) {
        draw_card_back(tall_pen(dl, px, tint), std::min(0.7f, px.w / px.h), Color::hex(0xff6a3d),
                       Color::hex(0xffc4a8));
      },
      0.7f);
}

eng::Sprite card_face(const std::string& caption, bool coins, Color band) {
  return sprite(("card_" + caption).c_str(),
                [caption, coins, band](DrawList& dl, Rect px, Color tint) {
                  const Pen p = tall_pen(dl, px, tint);
                  const float w = std::min(0.7f, px.w / px.h);
                  round_rect(p, -w, -1, w, 1, 0.1f, Color::hex(0xffffff));
                  round_rect(p, -w + 0.05f, -0.95f, w - 0.05f, 0.95f, 0.08f, Color::hex(0xfff4d6));
                  // The band covers y from -0.95 to -0.5, and the caption below is centred in it
                  // at about -0.72.
                  round_rect(p, -w + 0.05f, -0.95f, w - 0.05f, -0.5f, 0.08f, band);
                  if (coins) {
                    coin(p, {-0.2f, 0.1f}, 0.24f);
                    coin(p, {0.2f, 0.1f}, 0.24f);
                    // Drawn last so that the upper coin overlaps the two below it.
                    coin(p, {0, 0.34f}, 0.26f);
                  } else {
                    star(p, {0, 0.22f}, 0.42f, band);
                  }
                  p.text({0, -0.72f}, caption, 0.22f, Color::hex(0xffffff));
                },
                0.7f);
}

eng::Sprite strip_card(const std::string& caption, Color band) {
  return sprite(("strip_" + caption).c_str(),
                [caption, band](DrawList& dl, Rect px, Color tint) {
                  const Pen p = tall_pen(dl, px, tint);
                  const float w = std::min(0.8f, px.w / px.h);
                  // The darker shade of the same colour remains visible as a border of 0.05 around
                  // the inner rectangle.
                  round_rect(p, -w, -1, w, 1, 0.12f, eng::ui::shade(band, -0.35f));
                  round_rect(p, -w + 0.05f, -0.95f, w - 0.05f, 0.95f, 0.1f, band);
                  p.disc({0, 0.3f}, 0.46f, Color(1, 1, 1, 0.18f), 24);
                  coin(p, {0, 0.3f}, 0.34f);
                  p.text({0, -0.58f}, caption, 0.3f, Color::hex(0xffffff));
                },
                0.8f);
}

eng::Sprite pointer_arrow() {
  return sprite(
      "pointer",
      [](DrawList& dl, Rect px, Color tint) {
        const Pen p = tall_pen(dl, px, tint);
        // Three triangles from dark to light form an outline, a body and a highlight on the left.
        // The outline's tip is at y = -1, so the pointer ends exactly at the bottom of its
        // rectangle.
        p.poly({{-0.75f, 1.0f}, {0.75f, 1.0f}, {0, -1.0f}}, Color::hex(0x7a4a12));
        p.poly({{-0.58f, 0.9f}, {0.58f, 0.9f}, {0, -0.78f}}, Color::hex(0xffc93c));
        p.poly({{-0.4f, 0.8f}, {-0.1f, 0.8f}, {0, -0.4f}}, Color::hex(0xfff1a8));
      },
      0.8f);
}

}  // namespace reward_art
