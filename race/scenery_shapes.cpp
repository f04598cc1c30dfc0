/*
 * Builds each prop from flat quads, triangles, circles and polygons that all lie at the depth of
 * its base point. Depth therefore cannot separate the parts, and shading and snow are issued after
 * the body they cover. tree() hands over to one private shape per theme, while bush(), rock() and
 * sign() build theirs directly. Differences come from remainders or bits of `variant`, with no
 * stored state, so the same arguments give the same shape.
 */
#include "race/scenery_shapes.h"

#include <cmath>
#include <vector>

#include "race/theme_look.h"

namespace scenery_shapes {

namespace {

using eng::Color;
using eng::Vec3;

Color scaled(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// `base` is the middle of the bottom edge: the box rises h above it and reaches w / 2 to either
// side.
void box(eng::DrawList& l, Vec3 base, float w, float h, Color c) {
  l.quad({base.x - w / 2, base.y + h, base.z}, {base.x + w / 2, base.y + h, base.z},
         {base.x + w / 2, base.y, base.z}, {base.x - w / 2, base.y, base.z}, c);
}

void triangle(eng::DrawList& l, Vec3 a, Vec3 b, Vec3 c, Color col) {
  Vec3 v[] = {a, b, c};
  Color k[] = {col};
  l.triangles(v, k);
}

void cactus(eng::DrawList& l, const ThemeLook& look, Vec3 b, float s, unsigned variant) {
  const float w = 0.34f * s, h = 2.6f * s;
  const Color c = look.plant, dark = look.plantDark;
  box(l, b, w, h, c);
  l.circle({b.x, b.y + h, b.z}, w / 2, c, 10);
  box(l, {b.x + w * 0.18f, b.y, b.z}, w * 0.22f, h, dark);  // shaded side
  // Two arms: out, then up.
  const float arm_y[2] = {0.45f + 0.1f * (variant % 3), 0.62f};
  const float dir[2] = {-1, 1};
  for (int i = 0; i < 2; ++i) {
    // The right arm is left out when `variant` is a multiple of 4. The left arm is always drawn,
    // at 0.45, 0.55 or 0.65 of the height.
    if (i == 1 && variant % 4 == 0) break;
    const float y = b.y + h * arm_y[i];
    const float x = b.x + dir[i] * (w * 0.5f + 0.22f * s);
    // x is the middle of the upright, 0.39 s from the trunk's middle. The level piece is centred
    // 0.11 s nearer, so it spans 0.06 s to 0.50 s: its inner end is buried in the trunk, whose
    // half width is 0.17 s.
    box(l, {x - dir[i] * 0.11f * s, y, b.z}, 0.44f * s, w * 0.75f, c);
    box(l, {x, y, b.z}, w * 0.75f, h * 0.32f, c);
    l.circle({x, y + h * 0.32f, b.z}, w * 0.375f, c, 8);
  }
}

void palm(eng::DrawList& l, const ThemeLook& look, Vec3 b, float s, unsigned variant) {
  const float h = 3.6f * s;
  const float lean = (variant % 2 ? 0.5f : -0.35f) * s;
  // A curved trunk in five rings.
  Vec3 prev = b;
  for (int i = 1; i <= 5; ++i) {
    float t = i / 5.0f;
    // Squaring t keeps the foot nearly upright and bends the upper trunk: at t = 0.4 only 0.16 of
    // the lean is applied, at t = 1 all of it.
    Vec3 p{b.x + lean * t * t, b.y + h * t, b.z};
    float w = (0.26f - 0.1f * t) * s;
    l.quad({prev.x - w, prev.y, b.z}, {prev.x + w, prev.y, b.z}, {p.x + w * 0.9f, p.y, b.z},
           {p.x - w * 0.9f, p.y, b.z}, i % 2 ? look.trunk : scaled(look.trunk, 0.82f));
    // After the last ring this holds the top of the trunk, where the fronds are attached.
    prev = p;
  }
  // Fronds: drooping leaves in two shades.
  const float angles[] = {160, 125, 90, 55, 20, 200, -20};
  for (int i = 0; i < 7; ++i) {
    float a = angles[i] * eng::kDeg2Rad;
    // Bit i of `variant` lengthens frond i from 1.5 s to 1.8 s, so variant 5 lengthens fronds 0
    // and 2.
    float len = (1.5f + 0.3f * ((variant >> i) & 1)) * s;
    // The tip is lowered and the middle raised, which makes the leaf droop. For the 90 degree
    // frond at length 1.5 s, the middle is 0.95 s above the crown and the tip 0.375 s.
    Vec3 tip{prev.x + std::cos(a) * len, prev.y + std::sin(a) * len * 0.55f - 0.45f * s, b.z};
    Vec3 mid{prev.x + std::cos(a) * len * 0.5f, prev.y + std::sin(a) * len * 0.5f + 0.2f * s, b.z};
    Color c = i % 2 ? look.plant : look.plantDark;
    triangle(l, prev, mid, tip, c);
    triangle(l, {prev.x, prev.y - 0.15f * s, b.z}, mid, tip, scaled(c, 0.9f));
  }
  l.circle(prev, 0.2f * s, scaled(look.trunk, 0.7f), 8);
}

void pine(eng::DrawList& l, const ThemeLook& look, Vec3 b, float s, unsigned variant) {
  const float h = (3.2f + 0.4f * (variant % 3)) * s;
  box(l, b, 0.3f * s, h * 0.25f, look.trunk);
  // Three tiers, each with a snowy rim.
  for (int tier = 0; tier < 3; ++tier) {
    // Tiers start at 0.18, 0.42 and 0.66 of h and are 0.42 h tall, so neighbours overlap by 0.18 h
    // and the peak ends at 1.08 h. The trunk, 0.25 h tall, reaches into the lowest tier and leaves
    // no gap.
    float y0 = b.y + h * (0.18f + 0.24f * tier);
    float w = (1.25f - 0.3f * tier) * s;
    float top = y0 + h * 0.42f;
    triangle(l, {b.x - w, y0, b.z}, {b.x + w, y0, b.z}, {b.x, top, b.z}, look.plant);
    triangle(l, {b.x, y0, b.z}, {b.x + w, y0, b.z}, {b.x, top, b.z}, look.plantDark);
    l.quad({b.x - w, y0 + 0.12f * s, b.z}, {b.x + w, y0 + 0.12f * s, b.z},
           {b.x + w * 1.02f, y0, b.z}, {b.x - w * 1.02f, y0, b.z}, look.snowCap);
    triangle(l, {b.x - w * 0.22f, top - h * 0.1f, b.z}, {b.x + w * 0.22f, top - h * 0.1f, b.z},
             {b.x, top, b.z}, look.snowCap);
  }
}

}  // namespace

float hash01(int n) {
  // Unsigned arithmetic wraps, so negative or large n is well defined. The low 24 bits fit a float
  // exactly, and dividing by their maximum includes both 0 and 1; n = 0 gives 0.
  uint32_t h = static_cast<uint32_t>(n) * 2654435761u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  return (h & 0xffffff) / static_cast<float>(0xffffff);
}

void tree(eng::DrawList& list, LevelTheme theme, const ThemeLook& look, Vec3 base, float size,
          unsigned variant) {
  switch (theme) {
    case LevelTheme::desert:
      cactus(list, look, base, size, variant);
      break;
    case LevelTheme::jungle:
      palm(list, look, base, size, variant);
      break;
    case LevelTheme::snow:
      pine(list, look, base, size, variant);
      break;
  }
}

void bush(eng::DrawList& list, LevelTheme theme, const ThemeLook& look, Vec3 base, float size,
          unsigned variant) {
  const Color c =
      theme == LevelTheme::desert ? Color::lerp(look.plant, look.rock, 0.45f) : look.plant;
  const float r = 0.55f * size;
  const float offs[][2] = {{-0.8f, 0.55f}, {0.75f, 0.5f}, {0.0f, 0.85f}, {-0.35f, 1.25f}};
  for (int i = 0; i < 4; ++i) {
    // Bit i of `variant` picks a radius of 0.8 r or 1.1 r for lobe i. The two side lobes dip below
    // the base point at either size.
    float rr = r * (0.8f + 0.3f * ((variant >> i) & 1));
    list.circle({base.x + offs[i][0] * r, base.y + offs[i][1] * r, base.z}, rr,
                i % 2 ? c : scaled(c, 0.85f), 12);
  }
  if (theme == LevelTheme::snow)
    list.circle({base.x - 0.1f * r, base.y + 1.5f * r, base.z}, r * 0.7f, look.snowCap, 12);
}

void rock(eng::DrawList& list, LevelTheme theme, const ThemeLook& look, Vec3 base, float size,
          unsigned variant) {
  const float w = 1.3f * size, h = (0.7f + 0.25f * (variant % 3)) * size;
  // The points run round the outline from the bottom left. The shadow and the snow cap reuse them
  // by index, so reordering them changes both. The bottom edge is sunk by a fixed 0.05 units,
  // whatever the size.
  std::vector<Vec3> pts = {{base.x - w * 0.55f, base.y - 0.05f, base.z},
                           {base.x + w * 0.55f, base.y - 0.05f, base.z},
                           {base.x + w * 0.48f, base.y + h * 0.55f, base.z},
                           {base.x + w * 0.15f, base.y + h, base.z},
                           {base.x - w * 0.3f, base.y + h * 0.9f, base.z},
                           {base.x - w * 0.52f, base.y + h * 0.45f, base.z}};
  list.polygon(pts, look.rock);
  std::vector<Vec3> shadow = {pts[1], pts[2], pts[3], {base.x + w * 0.05f, base.y - 0.05f, base.z}};
  list.polygon(shadow, look.rockDark);
  if (theme == LevelTheme::snow) {
    // Follows the rock's upper outline from left to right, then returns through two inner points,
    // which gives the snow an uneven lower edge. This outline is not convex.
    std::vector<Vec3> cap = {pts[5],
                             pts[4],
                             pts[3],
                             pts[2],
                             {base.x + w * 0.2f, base.y + h * 0.7f, base.z},
                             {base.x - w * 0.2f, base.y + h * 0.62f, base.z}};
    list.polygon(cap, look.snowCap);
  }
}

void sign(eng::DrawList& list, const ThemeLook& look, Vec3 base, float size) {
  const Color wood = look.trunk, board = Color::lerp(look.trunk, Color(1, 0.9f, 0.7f), 0.35f);
  box(list, base, 0.14f * size, 1.5f * size, wood);
  // y is the middle of the board, which spans 0.94 to 1.36 of `size`; the post is 1.5 tall and
  // shows above it.
  const float y = base.y + 1.15f * size, w = 1.1f * size, h = 0.42f * size;
  std::vector<Vec3> arrow = {{base.x - w * 0.45f, y - h / 2, base.z},
                             {base.x + w * 0.35f, y - h / 2, base.z},
                             {base.x + w * 0.6f, y, base.z},
                             {base.x + w * 0.35f, y + h / 2, base.z},
                             {base.x - w * 0.45f, y + h / 2, base.z}};
  list.polygon(arrow, board);
  list.line({base.x - w * 0.3f, y, base.z}, {base.x + w * 0.3f, y, base.z}, 0.06f * size,
            scaled(wood, 0.8f));
}

}  // namespace scenery_shapes
