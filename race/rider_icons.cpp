/*
 * Draws the riders' badges and the rank row backgrounds from simple shapes, with no image files. A
 * style number picks one set of colours from a fixed table, and the icon drawing and the marker
 * colour both read that table, so a rider looks the same wherever it is used. Sprites carry the
 * style number only in their name, which style_of reads back.
 */
#include "race/rider_icons.h"

#include <cmath>
#include <string>

namespace {

using eng::Color;
using eng::Vec3;

// The background is also the rider's marker colour, so changing it changes both.
struct Style {
  Color background, helmet, stripe;
};

const Style kStyles[RiderIcons::kIcons] = {
    {Color::hex(0x2e6fd8), Color::hex(0xf4f4f0), Color::hex(0x2e6fd8)},
    {Color::hex(0x2fa84f), Color::hex(0xffd23a), Color::hex(0x1d6b33)},
    {Color::hex(0x8a45d1), Color::hex(0x26252b), Color::hex(0xc58cff)},
    {Color::hex(0xd93b3b), Color::hex(0xf4f4f0), Color::hex(0xd93b3b)},
    {Color::hex(0x1fa6b8), Color::hex(0xff8a2b), Color::hex(0x0f6470)},
    {Color::hex(0x6b7280), Color::hex(0xe5e7eb), Color::hex(0x374151)},
    {Color::hex(0xc0841a), Color::hex(0x1f2937), Color::hex(0xffc93c)},
    {Color::hex(0xdb2777), Color::hex(0xfdf2f8), Color::hex(0xdb2777)},
    {Color::hex(0x4b5563), Color::hex(0xa3e635), Color::hex(0x365314)},
    {Color::hex(0xff7b1c), Color::hex(0x1a2433), Color::hex(0xffc93c)},
};
constexpr const char* kIconPrefix = "rider_icon_";

// A rounded rectangle outline in screen pixels.
void rounded(eng::DrawList& list, eng::Rect r, float radius, Color c) {
  // Collects five points per corner, 22.5 degrees apart, starting at the right side and going over
  // the top; sine is subtracted because screen y runs down. The radius is capped at half of the
  // shorter side, else the corners would cross.
  std::vector<Vec3> pts;
  radius = std::min({radius, r.w / 2, r.h / 2});
  const float cx[4] = {r.x + r.w - radius, r.x + radius, r.x + radius, r.x + r.w - radius};
  const float cy[4] = {r.y + radius, r.y + radius, r.y + r.h - radius, r.y + r.h - radius};
  for (int corner = 0; corner < 4; ++corner)
    for (int k = 0; k <= 4; ++k) {
      float a = (corner * 90 + k * 22.5f) * eng::kDeg2Rad;
      pts.push_back({cx[corner] + std::cos(a) * radius, cy[corner] - std::sin(a) * radius, 0});
    }
  list.polygon(pts, c);
}

// Alpha is multiplied too: 0.78 under a tint of 0.5 gives 0.39.
Color tinted(Color c, Color tint) {
  return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
}

}  // namespace

std::vector<eng::Sprite> RiderIcons::icons() {
  std::vector<eng::Sprite> out;
  for (int i = 0; i < kIcons; ++i) {
    eng::Sprite s;
    s.name = kIconPrefix + std::to_string(i);
    s.aspect = 1;
    // The style number is captured by value because painting happens after the loop has ended. The
    // tint is ignored, so icons keep their colours. In a 60 by 40 rect the badge has radius 20.
    s.paint = [i](eng::DrawList& list, eng::Rect px, Color /*tint*/) {
      const float r = std::min(px.w, px.h) * 0.5f;
      paint(list, {px.x + px.w / 2, px.y + px.h / 2, 0}, r, i, false);
    };
    out.push_back(std::move(s));
  }
  return out;
}

int RiderIcons::style_of(const eng::Sprite& sprite) {
  const std::string prefix = kIconPrefix;
  // The name has to start with the prefix; "rider_icon_7" gives 7, while "rider_icon_12" is out of
  // range and gives -1.
  if (sprite.name.rfind(prefix, 0) != 0) return -1;
  int i = std::atoi(sprite.name.c_str() + prefix.size());
  return (i >= 0 && i < kIcons) ? i : -1;
}

Color RiderIcons::marker_color(int style) {
  // White for an unknown style, such as the -1 of style_of; paint falls back to style 0 instead.
  return (style >= 0 && style < kIcons) ? kStyles[style].background : Color(1, 1, 1);
}

void RiderIcons::paint(eng::DrawList& list, Vec3 c, float r, int style, bool y_up) {
  const Style& s = kStyles[(style >= 0 && style < kIcons) ? style : 0];
  const float up = y_up ? 1.0f : -1.0f;  // screen lists grow downward
  // Offsets are fractions of the radius with y upward. With radius 20, a dy of 0.5 moves 10 units
  // up in either kind of list.
  auto at = [&](float dx, float dy) { return Vec3{c.x + dx * r, c.y + up * dy * r, c.z}; };
  // Later shapes cover earlier ones: the smaller background disc leaves a white rim of 12 percent
  // of the radius.
  list.circle(c, r, Color(1, 1, 1, 0.95f), 28);
  list.circle(c, r * 0.88f, s.background, 28);
  // Helmet: a dome facing right, a chin guard, a dark visor with a glint, a stripe.
  list.circle(at(-0.04f, 0.08f), r * 0.56f, s.helmet, 24);
  list.quad(at(-0.5f, 0.05f), at(0.52f, 0.05f), at(0.4f, -0.42f), at(-0.36f, -0.42f), s.helmet);
  list.quad(at(0.02f, 0.22f), at(0.58f, 0.2f), at(0.56f, -0.1f), at(0.06f, -0.12f),
            Color::hex(0x1b2230));
  list.line(at(0.14f, 0.14f), at(0.42f, 0.14f), r * 0.07f, Color(1, 1, 1, 0.55f));
  list.line(at(-0.5f, 0.22f), at(0.18f, 0.62f), r * 0.12f, s.stripe);
}

eng::Sprite RiderIcons::player_row() {
  eng::Sprite s;
  s.name = "rank_row_player";
  s.paint = [](eng::DrawList& list, eng::Rect px, Color tint) {
    rounded(list, px, px.h * 0.3f, tinted(Color::hex(0xffc93c), tint));
    // A lighter band over the upper half, 2 pixels in. For a row 40 high it is 18 high, so its
    // radius of 10 is capped at 9.
    eng::Rect inner{px.x + 2, px.y + 2, px.w - 4, px.h * 0.5f - 2};
    rounded(list, inner, px.h * 0.25f, tinted(Color::hex(0xffe08a), tint));
  };
  return s;
}

eng::Sprite RiderIcons::other_row() {
  eng::Sprite s;
  s.name = "rank_row_other";
  s.paint = [](eng::DrawList& list, eng::Rect px, Color tint) {
    rounded(list, px, px.h * 0.3f, tinted(Color::hex(0x141b26, 0.78f), tint));
  };
  return s;
}
