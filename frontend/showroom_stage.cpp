/*
 * Draws the side-on showroom out of flat shapes placed around each object's position, with a
 * larger z lying farther back. Within the stage, small z steps of about 0.01 order the shapes that
 * share a plane, and next_layer lifts the belt over the wall. Movement is held outside the drawing
 * code: the belt reads the material's texture offset, the rays read the object's z angle and the
 * wheels read real time, so each draw call works its picture out afresh.
 */
#include "frontend/showroom_stage.h"

#include <engine/time.h>
#include <engine/transform.h>

#include <algorithm>
#include <cmath>

#include "ui/pen.h"
#include "ui/vehicle_art.h"

namespace {

using eng::Color;
using eng::Vec3;

constexpr float kWallDepth = 6;     // z of the back wall, behind everything
constexpr float kBeltDepth = 0.6f;  // z of the belt's face, just behind the vehicle
constexpr float kBeltHeight = 0.55f;
constexpr float kStripe = 0.7f;  // one belt period, world units

}  // namespace

void ShowroomStage::draw(eng::DrawList& list) {
  const Vec3 o = transform().position();
  // Half the drawn width plus 0.5 of spare at each side: 9.4 at scale 1 gives 4.7 + 0.5 = 5.2. The
  // 0.1 floor keeps a zero or negative scale from collapsing the stage.
  const float half = width * 0.5f * std::max(transform().local_scale().x, 0.1f) + 0.5f;
  // Back wall: dark panels with a glow behind the vehicle.
  list.quad_gradient(
      {o.x - half, o.y + 5, o.z + kWallDepth}, {o.x + half, o.y + 5, o.z + kWallDepth},
      {o.x + half, o.y - 2, o.z + kWallDepth}, {o.x - half, o.y - 2, o.z + kWallDepth},
      Color::hex(0x140d26), Color::hex(0x2a1d4a));
  // Starts on a multiple of 1.4 so that a panel seam falls on the centre at any width: with half =
  // 5.2 the seams run from -4.2 to 4.2.
  for (float x = -std::floor(half / 1.4f) * 1.4f; x <= half; x += 1.4f)
    list.line({o.x + x, o.y - 2, o.z + kWallDepth - 0.01f},
              {o.x + x, o.y + 5, o.z + kWallDepth - 0.01f}, 0.03f, Color::hex(0x3a2b63, 0.8f));
  // The two faint discs overlap, which makes the middle of the glow brighter than its rim.
  list.circle({o.x, o.y + 1.0f, o.z + kWallDepth - 0.02f}, 2.6f, Color::hex(0xff8a1f, 0.10f), 40);
  list.circle({o.x, o.y + 1.0f, o.z + kWallDepth - 0.03f}, 1.6f, Color::hex(0xffb25a, 0.10f), 40);
  // The platform and the rolling road.
  list.next_layer();
  const float z = o.z + kBeltDepth;
  list.quad({o.x - half, o.y, z}, {o.x + half, o.y, z}, {o.x + half, o.y - 2.5f, z},
            {o.x - half, o.y - 2.5f, z}, Color::hex(0x0d0918));
  list.quad({o.x - half, o.y, z - 0.01f}, {o.x + half, o.y, z - 0.01f},
            {o.x + half, o.y - kBeltHeight, z - 0.01f}, {o.x - half, o.y - kBeltHeight, z - 0.01f},
            Color::hex(0x23262c));
  // Belt stripes, moved by the texture offset (in stripe periods), cut at the belt's ends.
  const float shift =
      (material.main_texture_offset.x - std::floor(material.main_texture_offset.x)) * kStripe;
  // Only the fraction of the offset counts, so 2.25 shifts the stripes by 0.25 * 0.7 = 0.175, and
  // floor makes -0.25 wrap to 0.75. Starting one period before the left end lets a stripe slide in
  // gradually.
  for (float x = -half - kStripe + shift; x < half; x += kStripe) {
    const float a = std::max(x, -half), b = std::min(x + kStripe * 0.45f, half);
    // Skips a stripe lying wholly off the belt: with half = 5.2 and no shift, the first one ends
    // at -5.585, left of the -5.2 edge.
    if (b <= a) continue;
    list.quad({o.x + a, o.y - 0.06f, z - 0.02f}, {o.x + b, o.y - 0.06f, z - 0.02f},
              {o.x + b, o.y - kBeltHeight + 0.06f, z - 0.02f},
              {o.x + a, o.y - kBeltHeight + 0.06f, z - 0.02f}, Color::hex(0x3a3f48));
  }
  list.line({o.x - half, o.y - 0.02f, z - 0.03f}, {o.x + half, o.y - 0.02f, z - 0.03f}, 0.05f,
            Color::hex(0xff8a1f));
  list.line({o.x - half, o.y - kBeltHeight, z - 0.03f}, {o.x + half, o.y - kBeltHeight, z - 0.03f},
            0.04f, Color::hex(0x4a3d80));
}

void ShowroomRays::draw(eng::DrawList& list) {
  const Vec3 o = transform().position();
  const float turn = transform().local_euler().z * eng::kDeg2Rad;
  const float z = o.z + kWallDepth - 0.05f;
  // With 12 rays this is 7.5 * 0.55, about 4.1 degrees, so each ray fills 8.25 of its 30 degrees.
  const float half = eng::kPi / static_cast<float>(rays * 2) * 0.55f;  // half a ray's width
  for (int k = 0; k < rays; ++k) {
    const float a = turn + k * (2 * eng::kPi / static_cast<float>(rays));
    const Vec3 p0{o.x, o.y, z};
    const Vec3 p1{o.x + std::cos(a - half) * radius, o.y + std::sin(a - half) * radius, z};
    const Vec3 p2{o.x + std::cos(a + half) * radius, o.y + std::sin(a + half) * radius, z};
    const Vec3 tri[3] = {p0, p1, p2};
    // Colour per corner: tinted at the hub and fully transparent at the two outer corners, so the
    // ray fades outwards.
    const eng::Color cols[3] = {Color::hex(0xffc37a, 0.16f), Color::hex(0xffc37a, 0.0f),
                                Color::hex(0xffc37a, 0.0f)};
    list.triangles(tri, cols);
  }
}

void ShowroomLamp::draw(eng::DrawList& list) {
  const Vec3 o = transform().position();
  art::Pen pen = art::Pen::world(list, o + Vec3{0, 0, 3}, 1);
  // Multiplying the x values by -1 mirrors the cone and the head; the post and foot are symmetric
  // and need no sign.
  const float f = facing;
  // Light cone first (under the lamp), then the stand.
  pen.poly({{0.1f * f, 1.95f}, {3.0f * f, -0.1f}, {0.9f * f, -0.1f}}, Color::hex(0xffe3a0, 0.10f));
  pen.box(-0.04f, -0.6f, 0.04f, 1.9f, Color::hex(0x3a3f48));
  pen.box(-0.35f, -0.65f, 0.35f, -0.55f, Color::hex(0x23262c));
  pen.poly({{-0.05f * f, 1.85f}, {0.35f * f, 2.15f}, {0.48f * f, 1.95f}, {0.1f * f, 1.7f}},
           Color::hex(0x2a2d33));
  pen.disc({0.4f * f, 1.98f}, 0.09f, Color::hex(0xfff1b8), 14);
}

void ShowroomVehicle::draw(eng::DrawList& list) {
  const Vec3 at = transform().position();
  list.next_layer();  // over the belt
  // Bikes are short: they may grow a little more than cars to fill the stage.
  const float cap = index < vehicle_art::kBikes ? 1.35f : 1.05f;
  // Shrinks a long vehicle to fit_length but limits how far a short one grows: a bike of length 3
  // would reach 1.43 and stops at 1.35, while a length of 5 gives 0.86.
  const float scale = std::min(cap, fit_length / vehicle_art::length(index));
  // Wrapped to less than one turn: after 2 s at 260 degrees per second, 520 becomes 160, negated
  // to -160.
  const float turn = -static_cast<float>(std::fmod(eng::time().unscaled_time * wheel_speed, 360.0));
  vehicle_art::draw(art::Pen::world(list, at, scale), index, turn);
}
