/*
 * Draws the garage room around the showroom bikes from flat shapes: a checkered floor, a back wall
 * with posts and props, and a lit place for each bay. draw() puts the floor on a layer of its own,
 * then the wall, then the bays from left to right. Everything is placed from the object's position
 * and bay_spacing, which has to match the spacing of the bikes. The camera looks along +z, so a
 * slightly smaller z puts a shape in front of its neighbour.
 */
#include "frontend/garage_stage.h"

#include <engine/transform.h>
#include <engine/ui_theme.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using eng::Color;
using eng::Vec3;

// The floor ends at the z where the wall stands, so no gap opens between them; move kFloorFar and
// kWallZ together.
constexpr float kFloorNear = -8, kFloorFar = 5;  // z range of the floor
constexpr float kWallZ = 5, kWallTop = 8;
constexpr float kTile = 3;  // floor tile size along x; rows are 1 unit deep

const Color kNeon = Color::hex(0xff8a1f);

// Approximates a flat ellipse on the floor by a polygon; 36 segments give a corner every 10
// degrees.
void ellipse_xz(eng::DrawList& list, Vec3 c, float rx, float rz, Color col, int segments = 36) {
  std::vector<Vec3> pts;
  pts.reserve(segments);
  for (int k = 0; k < segments; ++k) {
    float a = k * (2 * eng::kPi / segments);
    pts.push_back({c.x + std::cos(a) * rx, c.y, c.z + std::sin(a) * rz});
  }
  list.polygon(pts, col);
}

// An upright rectangle facing the camera, without depth; x0, y0 is the lower left corner.
void box(eng::DrawList& list, float x0, float y0, float x1, float y1, float z, Color col) {
  list.quad({x0, y1, z}, {x1, y1, z}, {x1, y0, z}, {x0, y0, z}, col);
}

// Four tyres at a pitch of 0.32, each 0.28 high, which leaves dark gaps of 0.04. The lighter strip
// suggests the tread.
void tyre_stack(eng::DrawList& list, float x, float z) {
  for (int k = 0; k < 4; ++k) {
    float y0 = k * 0.32f;
    box(list, x - 0.55f, y0 + 0.02f, x + 0.55f, y0 + 0.3f, z, Color::hex(0x141219));
    box(list, x - 0.45f, y0 + 0.12f, x + 0.45f, y0 + 0.2f, z, Color::hex(0x26232f));
  }
}

void tool_chest(eng::DrawList& list, float x, float z) {
  box(list, x - 0.6f, 0.05f, x + 0.6f, 1.3f, z, Color::hex(0xb8322c));
  box(list, x - 0.6f, 1.3f, x + 0.6f, 1.38f, z, Color::hex(0x7e1f1b));
  for (int k = 0; k < 4; ++k) {
    // The drawer lines sit at 0.25, 0.52, 0.79 and 1.06, so the top handle, ending at 1.19, stays
    // below the lid at 1.3.
    float y = 0.25f + k * 0.27f;
    box(list, x - 0.52f, y, x + 0.52f, y + 0.02f, z, Color::hex(0x7e1f1b));
    box(list, x - 0.15f, y + 0.09f, x + 0.15f, y + 0.13f, z, Color::hex(0xd9dde3));
  }
}

}  // namespace

void GarageStage::draw(eng::DrawList& list) {
  const Vec3 o = transform().position();
  // The floor is its own layer under everything; the showroom bikes draw on the next one.
  floor(list, o);
  list.next_layer();
  wall(list, o);
  for (int i = 0; i < bays; ++i) bay(list, {o.x + i * bay_spacing, o.y, o.z}, i);
}

// Covers two spacings to the left of the first bay and two to the right of the last, so the
// floor's ends stay out of view. The colour darkens row by row towards the wall.
void GarageStage::floor(eng::DrawList& list, Vec3 o) const {
  const float x0 = o.x - 2 * bay_spacing, x1 = o.x + (bays + 1) * bay_spacing;
  const Color near_col = Color::hex(0x2b2449), far_col = Color::hex(0x15112a);
  int row = 0;
  // The small margin prevents an extra row behind the wall if rounding leaves z just short of the
  // end.
  for (float z = kFloorNear; z < kFloorFar - 1e-3f; z += 1, ++row) {
    const float t = (z - kFloorNear) / (kFloorFar - kFloorNear);
    const Color base = Color::lerp(near_col, far_col, t);
    int col = 0;
    // Tiles keep their full width, so the last may pass x1: 97.5 units take 33 tiles and overrun
    // by 1.5.
    for (float x = x0; x < x1; x += kTile, ++col) {
      // Row plus column being even or odd gives the checker pattern.
      const Color c = (row + col) % 2 == 0 ? base : eng::ui::shade(base, 0.06f);
      list.quad({x, o.y, o.z + z + 1}, {x + kTile, o.y, o.z + z + 1}, {x + kTile, o.y, o.z + z},
                {x, o.y, o.z + z}, c);
    }
  }
}

void GarageStage::wall(eng::DrawList& list, Vec3 o) const {
  const float x0 = o.x - 2 * bay_spacing, x1 = o.x + (bays + 1) * bay_spacing;
  const float z = o.z + kWallZ;
  list.quad_gradient({x0, o.y + kWallTop, z}, {x1, o.y + kWallTop, z}, {x1, o.y, z}, {x0, o.y, z},
                     Color::hex(0x0f0b1f), Color::hex(0x2a2150));
  box(list, x0, o.y, x1, o.y + 0.3f, z - 0.01f, Color::hex(0x0d0a1a));
  list.line({x0, o.y + 5.7f, z - 0.02f}, {x1, o.y + 5.7f, z - 0.02f}, 0.06f, kNeon);
  list.line({x0, o.y + 5.9f, z - 0.02f}, {x1, o.y + 5.9f, z - 0.02f}, 0.03f,
            kNeon.with_alpha(0.6f));
  // Posts stand midway between bays, with one more outside each end: at spacing 7.5 the first is
  // at -3.75.
  for (int i = -1; i <= bays; ++i) {
    const float x = o.x + (i + 0.5f) * bay_spacing;
    box(list, x - 0.28f, o.y, x + 0.28f, o.y + kWallTop, z - 0.02f, Color::hex(0x0c0918));
    // Props go just between two bays, so the outer posts get none. With 10 bays, i runs from 0 to
    // 8: five tyre stacks and four chests.
    if (i < 0 || i >= bays - 1) continue;
    if (i % 2 == 0)
      tyre_stack(list, x, o.z + 3.6f);
    else
      tool_chest(list, x, o.z + 3.6f);
  }
}

void GarageStage::bay(eng::DrawList& list, Vec3 c, int index) const {
  // Lies in front of the wall's strips and posts, which reach 0.02 out from the wall.
  const float wz = c.z + kWallZ - 0.04f;
  // The lit back panel with its light bar and the bay number.
  list.quad_gradient({c.x - 2.3f, c.y + 4.3f, wz}, {c.x + 2.3f, c.y + 4.3f, wz},
                     {c.x + 2.3f, c.y + 0.3f, wz}, {c.x - 2.3f, c.y + 0.3f, wz},
                     Color::hex(0x463a7e), Color::hex(0x2a2150));
  list.quad_gradient({c.x - 2.3f, c.y + 4.3f, wz - 0.01f}, {c.x + 2.3f, c.y + 4.3f, wz - 0.01f},
                     {c.x + 2.3f, c.y + 3.3f, wz - 0.01f}, {c.x - 2.3f, c.y + 3.3f, wz - 0.01f},
                     Color(1, 0.88f, 0.72f, 0.22f), Color(1, 0.88f, 0.72f, 0));
  list.line({c.x - 2.3f, c.y + 4.32f, wz - 0.02f}, {c.x + 2.3f, c.y + 4.32f, wz - 0.02f}, 0.09f,
            Color::hex(0xffe2b8));
  char number[16];
  // Numbers count from 1 with two digits, so index 0 gives "01"; the remainder keeps the text at
  // two digits, and index 99 gives "00".
  std::snprintf(number, sizeof number, "%02d", (index + 1) % 100);
  list.text({c.x, c.y + 4.95f, wz - 0.02f}, number, 0.6f, kNeon, eng::TextAlign::center, true);
  // Light cones from the ceiling, behind the bike.
  const float lz = c.z + 1.4f;
  const Vec3 lamp{c.x, c.y + 6.6f, lz};
  const Vec3 cone[3] = {lamp, {c.x + 2.1f, c.y, lz}, {c.x - 2.1f, c.y, lz}};
  list.polygon(cone, Color(1, 0.95f, 0.85f, 0.05f));
  // The narrower cone lies over the wide one, so the two faint layers add up to a brighter middle.
  const Vec3 inner[3] = {lamp, {c.x + 1.1f, c.y, lz}, {c.x - 1.1f, c.y, lz}};
  list.polygon(inner, Color(1, 0.95f, 0.85f, 0.05f));
  // The pool of light and the turntable, drawn behind the bike's plane.
  ellipse_xz(list, {c.x, c.y + 0.002f, c.z + 0.35f}, 2.7f, 1.35f, Color(1, 0.9f, 0.75f, 0.06f));
  // The darker disc drawn next is 0.09 narrower on each side and leaves this one visible as a neon
  // ring. Each disc is 0.001 higher than the one before, so they don't share a plane.
  ellipse_xz(list, {c.x, c.y + 0.003f, c.z + 0.25f}, 1.85f, 0.86f, kNeon);
  ellipse_xz(list, {c.x, c.y + 0.004f, c.z + 0.24f}, 1.76f, 0.80f, Color::hex(0x2e2752));
  ellipse_xz(list, {c.x, c.y + 0.005f, c.z + 0.23f}, 1.2f, 0.52f, Color::hex(0x3a3266));
}
