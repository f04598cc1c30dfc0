#include "ui/house_ad_art.h"

#include <engine/render.h>
#include <engine/ui_painter.h>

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
using eng::Vec3;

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
    case LevelTheme::desert:
    default:
      return {Color::hex(0xf08a4b), Color::hex(0xffd9a0), Color::hex(0xc9774a),
              Color::hex(0x9a5a2e), Color::hex(0xe8b36a), Color::hex(0xfff0c0)};
  }
}

Color tint(Color c, Color t) { return eng::multiply(c, t); }

}  // namespace

eng::Sprite level_preview(const LevelFile& level) {
  // The profile is sampled once, in 0..1 on both axes.
  std::vector<Vec2> profile;
  float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
  if (!level.terrain.empty()) {
    x0 = x1 = level.terrain.front().x;
    y0 = y1 = level.terrain.front().y;
    for (const auto& p : level.terrain) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    const int samples = 96;
    for (int i = 0; i <= samples; ++i) {
      float x = x0 + (x1 - x0) * static_cast<float>(i) / samples;
      auto y = level.ground_y(x);
      profile.push_back(
          {static_cast<float>(i) / samples, y ? (*y - y0) / std::max(1.0f, y1 - y0) : -0.3f});
    }
  }
  const ThemeColours tc = colours_of(level.theme);
  return eng::Sprite{
      "level_preview_" + std::to_string(level.level),
      [profile, tc](DrawList& dl, Rect px, Color t) {
        auto at = [&](float u, float v) {  // u right, v up, both 0..1 of the rect
          return Vec3{px.x + u * px.w, px.y + (1 - v) * px.h, 0};
        };
        dl.quad_gradient(at(0, 1), at(1, 1), at(1, 0), at(0, 0), tint(tc.sky_top, t),
                         tint(tc.sky_bottom, t));
        dl.circle(at(0.78f, 0.78f), px.h * 0.11f, tint(tc.sun, t), 32);
        // Far hills: a soft wave.
        std::vector<Vec3> hills{at(0, 0)};
        for (int i = 0; i <= 24; ++i) {
          float u = static_cast<float>(i) / 24;
          hills.push_back(at(u, 0.42f + 0.08f * std::sin(u * 9.0f) + 0.05f * std::sin(u * 23)));
        }
        hills.push_back(at(1, 0));
        dl.polygon(hills, tint(tc.far_hills, t).with_alpha(0.75f * t.a));
        if (profile.empty()) return;
        // The track: the ground band, then its edge.
        auto track = [&](Vec2 p) { return at(0.04f + 0.92f * p.x, 0.08f + 0.46f * p.y); };
        for (size_t i = 0; i + 1 < profile.size(); ++i) {
          if (profile[i].y < 0 || profile[i + 1].y < 0) continue;  // a gap in the ground
          Vec3 a = track(profile[i]), b = track(profile[i + 1]);
          dl.quad(a, b, {b.x, px.y + px.h, 0}, {a.x, px.y + px.h, 0}, tint(tc.ground, t));
          dl.line(a, b, std::max(3.0f, px.h * 0.025f), tint(tc.ground_edge, t));
        }
        // Start stand and finish flag.
        Vec3 s = track(profile.front());
        dl.quad({s.x - px.w * 0.012f, s.y - px.h * 0.1f, 0},
                {s.x + px.w * 0.012f, s.y - px.h * 0.1f, 0}, {s.x + px.w * 0.012f, s.y, 0},
                {s.x - px.w * 0.012f, s.y, 0}, tint(Color::hex(0x2a2f3a), t));
        Vec3 f = track(profile.back());
        const float pole = px.h * 0.22f, cell = px.h * 0.035f;
        dl.line(f, {f.x, f.y - pole, 0}, std::max(2.0f, px.w * 0.004f),
                tint(Color::hex(0x1d1d1d), t));
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 4; ++c) {
            Color cc = (r + c) % 2 ? Color::hex(0x111111) : Color::hex(0xffffff);
            float x = f.x + c * cell, y = f.y - pole + r * cell;
            dl.quad({x, y, 0}, {x + cell, y, 0}, {x + cell, y + cell, 0}, {x, y + cell, 0},
                    tint(cc, t));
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
        const float gap = px.w * 0.02f;
        const float tile_w = (px.w - gap * 5) / 4, tile_h = (px.h - gap * 3) / 2;
        for (int i = 0; i < 7; ++i) {
          const int row = i / 4, col = i % 4;
          // The second row is centred under the first.
          float x = px.x + gap + col * (tile_w + gap) + (row == 1 ? (tile_w + gap) * 0.5f : 0);
          float y = px.y + gap + row * (tile_h + gap);
          const bool claimed = i < reward_day;
          const bool next = i == reward_day;
          Color face = next      ? Color::hex(0xffb02e)
                       : claimed ? Color::hex(0x35415a)
                                 : Color::hex(0x26304a);
          Color top = next ? Color::hex(0xffd36b) : face;
          dl.quad_gradient({x, y, 0}, {x + tile_w, y, 0}, {x + tile_w, y + tile_h, 0},
                           {x, y + tile_h, 0}, tint(top, t), tint(face, t));
          Color ink = next ? Color::hex(0x3a2200) : Color::hex(0xeef2ff);
          dl.text({x + tile_w * 0.5f, y + tile_h * 0.2f, 0}, "DAY " + std::to_string(i + 1),
                  tile_h * 0.16f, tint(ink, t), eng::TextAlign::center, true);
          dl.text({x + tile_w * 0.5f, y + tile_h * 0.58f, 0}, kPrizes[i], tile_h * 0.26f,
                  tint(i == 6 ? Color::hex(0xff6b6b) : ink, t), eng::TextAlign::center, true);
          if (claimed) {
            Vec3 a{x + tile_w * 0.72f, y + tile_h * 0.78f, 0};
            dl.line({a.x - tile_h * 0.08f, a.y - tile_h * 0.06f, 0}, a, tile_h * 0.05f,
                    tint(Color::hex(0x59d37a), t));
            dl.line(a, {a.x + tile_h * 0.16f, a.y - tile_h * 0.2f, 0}, tile_h * 0.05f,
                    tint(Color::hex(0x59d37a), t));
          }
        }
      },
      2.0f};
}

eng::Sprite gift_icon() {
  return eng::Sprite{
      "gift",
      [](DrawList& dl, Rect px, Color t) {
        const float s = std::min(px.w, px.h);
        const float cx = px.x + px.w * 0.5f, cy = px.y + px.h * 0.5f;
        auto box = [&](float x0, float y0, float x1, float y1, Color c) {
          dl.quad({cx + x0 * s, cy + y0 * s, 0}, {cx + x1 * s, cy + y0 * s, 0},
                  {cx + x1 * s, cy + y1 * s, 0}, {cx + x0 * s, cy + y1 * s, 0}, tint(c, t));
        };
        box(-0.4f, -0.1f, 0.4f, 0.42f, Color::hex(0xe5484d));
        box(-0.46f, -0.28f, 0.46f, -0.08f, Color::hex(0xff6b6b));
        box(-0.07f, -0.28f, 0.07f, 0.42f, Color::hex(0xffd36b));
        dl.circle({cx - 0.13f * s, cy - 0.34f * s, 0}, 0.1f * s, tint(Color::hex(0xffd36b), t), 16);
        dl.circle({cx + 0.13f * s, cy - 0.34f * s, 0}, 0.1f * s, tint(Color::hex(0xffd36b), t), 16);
      },
      1.0f};
}

namespace {
// Square icons: `s` is half the shorter side, (cx, cy) the centre, y down.
struct IconFrame {
  float cx, cy, s;
  explicit IconFrame(Rect px)
      : cx(px.x + px.w * 0.5f), cy(px.y + px.h * 0.5f), s(std::min(px.w, px.h) * 0.5f) {}
  Vec3 at(float x, float y) const { return {cx + x * s, cy - y * s, 0}; }
};
}  // namespace

eng::Sprite trophy_icon() {
  return eng::Sprite{"trophy",
                     [](DrawList& dl, Rect px, Color t) {
                       IconFrame f(px);
                       const std::array<Vec3, 4> cup = {f.at(-0.55f, 0.8f), f.at(0.55f, 0.8f),
                                                        f.at(0.3f, -0.05f), f.at(-0.3f, -0.05f)};
                       dl.polygon(cup, t);
                       dl.ring(f.at(-0.55f, 0.45f), 0.14f * f.s, 0.26f * f.s, t, 18);
                       dl.ring(f.at(0.55f, 0.45f), 0.14f * f.s, 0.26f * f.s, t, 18);
                       dl.quad(f.at(-0.1f, -0.05f), f.at(0.1f, -0.05f), f.at(0.1f, -0.5f),
                               f.at(-0.1f, -0.5f), t);
                       dl.quad(f.at(-0.45f, -0.55f), f.at(0.45f, -0.55f), f.at(0.45f, -0.85f),
                               f.at(-0.45f, -0.85f), t);
                     },
                     1.0f};
}

eng::Sprite stopwatch_icon() {
  return eng::Sprite{"stopwatch",
                     [](DrawList& dl, Rect px, Color t) {
                       IconFrame f(px);
                       dl.ring(f.at(0, -0.1f), 0.62f * f.s, 0.82f * f.s, t, 32);
                       dl.quad(f.at(-0.15f, 0.95f), f.at(0.15f, 0.95f), f.at(0.15f, 0.72f),
                               f.at(-0.15f, 0.72f), t);
                       dl.line(f.at(0, -0.1f), f.at(0, 0.4f), 0.14f * f.s, t);
                       dl.line(f.at(0, -0.1f), f.at(0.32f, -0.3f), 0.14f * f.s, t);
                       dl.circle(f.at(0, -0.1f), 0.1f * f.s, t, 12);
                     },
                     1.0f};
}

eng::Sprite share_icon() {
  return eng::Sprite{"share",
                     [](DrawList& dl, Rect px, Color t) {
                       IconFrame f(px);
                       const Vec3 a = f.at(-0.55f, 0), b = f.at(0.5f, 0.55f),
                                  c = f.at(0.5f, -0.55f);
                       dl.line(a, b, 0.16f * f.s, t);
                       dl.line(a, c, 0.16f * f.s, t);
                       for (Vec3 p : {a, b, c}) dl.circle(p, 0.27f * f.s, t, 20);
                     },
                     1.0f};
}

}  // namespace house_ad_art
