/*
 * Builds sprites whose pictures are painted by callbacks: each function returns at once, and the
 * drawing runs later with the draw list, rect and tint it is handed. The callbacks set up a pen
 * with y pointing up, so shapes are given in fractions of the rect and scale with it. Wide
 * pictures measure in rect heights from the bottom-left corner, icons in half-sides from the
 * centre. Shapes are painted in call order, so later ones cover earlier ones.
 */
#include "ui/house_ad_art.h"

#include <engine/render.h>
#include <engine/ui_painter.h>

#include "ui/pen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace house_ad_art {

using eng::Color;
using eng::DrawList;
using eng::Rect;
using eng::Vec2;

namespace {

struct ThemeColours {
  Color sky_top, sky_bottom, far_hills, ground, ground_edge, sun;
};

ThemeColours colours_of(LevelTheme theme) {
  switch (theme) {
    case LevelTheme::jungle:
      return {Color::hex(0x3f8fc9), Color::hex(0xbfe6d4), Color::hex(0x3c7a4a),
              Color::hex(0x5b3a22), Color::hex(0x58b548), Color::hex(0xfff2b0)};
    case LevelTheme::snow:
      return {Color::hex(0x6d8fc2), Color::hex(0xe3ecf7), Color::hex(0x9fb3cf),
              Color::hex(0x7b8fa8), Color::hex(0xf7fbff), Color::hex(0xfffbe8)};
    // Desert doubles as the fallback, so a theme value outside the enum still gets a full set of
    // colours.
    case LevelTheme::desert:
    default:
      return {Color::hex(0xf08a4b), Color::hex(0xffd9a0), Color::hex(0xc9774a),
              Color::hex(0x9a5a2e), Color::hex(0xe8b36a), Color::hex(0xfff0c0)};
  }
}

// A pen on a picture rect: origin at its bottom-left corner, one unit its height, y up.
art::Pen rect_pen(DrawList& dl, Rect px, Color tint) {
  // Screen y grows downwards, so the bottom edge is px.y + px.h.
  return art::Pen(dl, {px.x, px.y + px.h}, px.h, tint);
}

// A pen on a square icon: origin at the centre, one unit half the shorter side, y up.
art::Pen icon_pen(DrawList& dl, Rect px, Color tint) {
  return art::Pen(dl, {px.x + px.w * 0.5f, px.y + px.h * 0.5f}, std::min(px.w, px.h) * 0.5f, tint);
}

}  // namespace

eng::Sprite level_preview(const LevelFile& level) {
  // The profile is sampled once, in 0..1 on both axes (y < 0: a gap in the ground).
  std::vector<Vec2> profile;
  // Without terrain the profile stays empty, and the painter then stops after the sky, sun and
  // hills.
  if (!level.terrain.empty()) {
    float x0 = level.terrain.front().x, x1 = x0;
    float y0 = level.terrain.front().y, y1 = y0;
    for (const auto& p : level.terrain) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    // 96 steps give 97 points, so both ends of the track are sampled.
    const int samples = 96;
    for (int i = 0; i <= samples; ++i) {
      const float x = x0 + (x1 - x0) * static_cast<float>(i) / samples;
      auto y = level.ground_y(x);
      // Heights are scaled by the terrain's own range: with y0 = 2 and y1 = 10, ground at 4
      // becomes 0.25. The divisor is at least 1, so a flat track does not divide by zero and small
      // bumps are not blown up to full height. The value -1 marks a gap, since the painter skips
      // negative heights.
      profile.push_back(
          {static_cast<float>(i) / samples, y ? (*y - y0) / std::max(1.0f, y1 - y0) : -1.0f});
    }
  }
  const ThemeColours tc = colours_of(level.theme);
  return eng::Sprite{
      "level_preview_" + std::to_string(level.level),
      [profile, tc](DrawList& dl, Rect px, Color t) {
        const art::Pen pen = rect_pen(dl, px, t);
        // The picture's width in pen units, 2 for a 2:1 rect. The floor of one pixel keeps an
        // empty rect from dividing by zero.
        const float w = px.w / std::max(1.0f, px.h);
        pen.graded(0, 0, w, 1, tc.sky_top, tc.sky_bottom);
        pen.disc({w * 0.78f, 0.78f}, 0.11f, tc.sun);
        // Far hills: a soft wave.
        std::vector<Vec2> hills{{0, 0}};
        for (int i = 0; i <= 24; ++i) {
          const float u = static_cast<float>(i) / 24;
          // The two waves add up to at most 0.13, so the ridge stays between 0.29 and 0.55 of the
          // height.
          hills.push_back({u * w, 0.42f + 0.08f * std::sin(u * 9.0f) + 0.05f * std::sin(u * 23)});
        }
        hills.push_back({w, 0});
        pen.poly(hills, tc.far_hills.with_alpha(0.75f));
        if (profile.empty()) return;
        // The track: the ground band under each stretch, then its edge.
        auto track = [&](Vec2 q) { return Vec2{w * (0.04f + 0.86f * q.x), 0.08f + 0.46f * q.y}; };
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
          // A stretch needs ground at both ends; dropping it when either is missing leaves the gap
          // open to the sky.
          if (profile[i].y < 0 || profile[i + 1].y < 0) continue;
          // In a 2:1 rect the profile maps to x from 0.08 to 1.8 and to y from 0.08 to 0.54. The
          // wider margin on the right leaves room for the flag, which is 4 * 0.035 = 0.14 wide and
          // so ends at 1.94.
          const Vec2 a = track(profile[i]), b = track(profile[i + 1]);
          pen.poly({a, b, {b.x, 0}, {a.x, 0}}, tc.ground);
          pen.line(a, b, 0.025f, tc.ground_edge);
        }
        // The start stand, and the chequered flag at the finish.
        const Vec2 st = track(profile.front());
        pen.box(st.x - 0.024f, st.y, st.x + 0.024f, st.y + 0.1f, Color::hex(0x2a2f3a));
        const Vec2 f = track(profile.back());
        const float pole = 0.22f, cell = 0.035f;
        pen.line(f, {f.x, f.y + pole}, 0.008f, Color::hex(0x1d1d1d));
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 4; ++c) {
            // Rows count down from the top of the pole and columns run right from it, so the cloth
            // hangs over the upper 0.105 of the 0.22 pole.
            const float x = f.x + c * cell, y = f.y + pole - (r + 1) * cell;
            pen.box(x, y, x + cell, y + cell,
                    (r + c) % 2 ? Color::hex(0x111111) : Color::hex(0xffffff));
          }
      },
      2.0f};
}

eng::Sprite calendar(int reward_day) {
  return eng::Sprite{
      "calendar_" + std::to_string(reward_day),
      [reward_day](DrawList& dl, Rect px, Color t) {
        static const std::array<const char*, 7> kPrizes = {"1000",  "BIKE", "5000", "BIKE",
                                                           "10000", "BIKE", "ALL"};
        const art::Pen pen = rect_pen(dl, px, t);
        const float w = px.w / std::max(1.0f, px.h);
        const float gap = w * 0.02f;
        // Four tiles share the width with five gaps, and two rows share the height with three. At
        // w = 2 the gap is 0.04, a tile 0.45 wide and 0.44 high.
        const float tile_w = (w - gap * 5) / 4, tile_h = (1 - gap * 3) / 2;
        for (int i = 0; i < 7; ++i) {
          // Days 1 to 4 fill the first row and days 5 to 7 the second, which moves right by half a
          // tile and gap.
          const int row = i / 4, col = i % 4;
          // The second row is centred under the first.
          const float x = gap + col * (tile_w + gap) + (row == 1 ? (tile_w + gap) * 0.5f : 0);
          // The pen's y points up, so rows are laid out from the top edge down: at w = 2 the tile
          // tops are at 0.96 and 0.48.
          const float top = 1 - gap - row * (tile_h + gap), y = top - tile_h;
          // Here `i` counts from 0: a reward_day of 3 ticks days 1 to 3 and lights day 4, while 7
          // ticks every tile and lights none.
          const bool claimed = i < reward_day;
          const bool next = i == reward_day;
          const Color face = next      ? Color::hex(0xffb02e)
                             : claimed ? Color::hex(0x35415a)
                                       : Color::hex(0x26304a);
          // Other tiles pass the same colour twice and so look flat; only the next day's tile gets
          // a gradient.
          pen.graded(x, y, x + tile_w, top, next ? Color::hex(0xffd36b) : face, face);
          const Color ink = next ? Color::hex(0x3a2200) : Color::hex(0xeef2ff);
          const float cx = x + tile_w * 0.5f;
          pen.text({cx, top - tile_h * 0.2f}, "DAY " + std::to_string(i + 1), tile_h * 0.16f, ink);
          pen.text({cx, top - tile_h * 0.58f}, kPrizes[i], tile_h * 0.26f,
                   i == 6 ? Color::hex(0xff6b6b) : ink);
          if (claimed) {
            // The low corner of the tick, where its short left stroke meets the long right one.
            const Vec2 a{x + tile_w * 0.8f, top - tile_h * 0.92f};
            const Color tick = Color::hex(0x59d37a);
            pen.line({a.x - tile_h * 0.08f, a.y + tile_h * 0.06f}, a, tile_h * 0.05f, tick);
            pen.line(a, {a.x + tile_h * 0.16f, a.y + tile_h * 0.2f}, tile_h * 0.05f, tick);
          }
        }
      },
      2.0f};
}

eng::Sprite gift_icon() {
  return eng::Sprite{"gift",
                     [](DrawList& dl, Rect px, Color t) {
                       const art::Pen pen = icon_pen(dl, px, t);
                       pen.box(-0.4f, -0.42f, 0.4f, 0.1f, Color::hex(0xe5484d));
                       pen.box(-0.46f, 0.08f, 0.46f, 0.28f, Color::hex(0xff6b6b));
                       // The ribbon is drawn after the box and lid so that it runs across both.
                       pen.box(-0.07f, -0.42f, 0.07f, 0.28f, Color::hex(0xffd36b));
                       pen.disc({-0.13f, 0.34f}, 0.1f, Color::hex(0xffd36b), 16);
                       pen.disc({0.13f, 0.34f}, 0.1f, Color::hex(0xffd36b), 16);
                     },
                     1.0f};
}

eng::Sprite trophy_icon() {
  return eng::Sprite{
      "trophy",
      [](DrawList& dl, Rect px, Color t) {
        const art::Pen pen = icon_pen(dl, px, t);
        const Color white(1, 1, 1, 1);
        // The cup is wider at the rim than at the base. It is plain white, like the other button
        // icons, so that the tint decides the colour.
        pen.poly({{-0.55f, 0.8f}, {0.55f, 0.8f}, {0.3f, -0.05f}, {-0.3f, -0.05f}}, white);
        pen.ring({-0.55f, 0.45f}, 0.14f, 0.26f, white, 18);
        pen.ring({0.55f, 0.45f}, 0.14f, 0.26f, white, 18);
        pen.box(-0.1f, -0.5f, 0.1f, -0.05f, white);
        pen.box(-0.45f, -0.85f, 0.45f, -0.55f, white);
      },
      1.0f};
}

eng::Sprite stopwatch_icon() {
  return eng::Sprite{"stopwatch",
                     [](DrawList& dl, Rect px, Color t) {
                       const art::Pen pen = icon_pen(dl, px, t);
                       const Color white(1, 1, 1, 1);
                       pen.ring({0, -0.1f}, 0.62f, 0.82f, white);
                       pen.box(-0.15f, 0.72f, 0.15f, 0.95f, white);
                       // Both hands start at the ring's centre, (0, -0.1), and are at most 0.5
                       // long, so they end short of the ring's inner radius of 0.62.
                       pen.line({0, -0.1f}, {0, 0.4f}, 0.14f, white);
                       pen.line({0, -0.1f}, {0.32f, -0.3f}, 0.14f, white);
                       pen.disc({0, -0.1f}, 0.1f, white, 12);
                     },
                     1.0f};
}

eng::Sprite share_icon() {
  return eng::Sprite{"share",
                     [](DrawList& dl, Rect px, Color t) {
                       const art::Pen pen = icon_pen(dl, px, t);
                       const Color white(1, 1, 1, 1);
                       const Vec2 a{-0.55f, 0}, b{0.5f, 0.55f}, c{0.5f, -0.55f};
                       pen.line(a, b, 0.16f, white);
                       pen.line(a, c, 0.16f, white);
                       // The dots come after the lines and cover their ends: their radius of 0.27
                       // exceeds half the line width, 0.08.
                       for (Vec2 q : {a, b, c}) pen.disc(q, 0.27f, white, 20);
                     },
                     1.0f};
}

}  // namespace house_ad_art
