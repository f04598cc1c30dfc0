/*
 * Draws one of four track objects as flat shapes, with draw() choosing the painter from `kind` and
 * handing it the object's current position. The painters work from back to front, and call
 * next_layer() before details that must lie over the shapes already drawn. Every measure is a
 * fraction of `size`, so an object scales as a whole. Negative z is the near side, which is why
 * small details carry slightly lower z values. The fuse spark and the coin's turn come straight
 * from the game clock, so no animation state is kept and all coins turn in step.
 */
#include "bike/track_object_drawing.h"

#include <engine/object.h>
#include <engine/time.h>

#include <array>
#include <cmath>
#include <vector>

namespace {
using eng::Color;
using eng::Vec3;

// Ball: a black bomb with a brass cap and a lit fuse.
const Color kBomb = Color::hex(0x24262b);
const Color kBombShine = Color::hex(0x5b6170);
const Color kBrass = Color::hex(0xc9a44a);
const Color kFuse = Color::hex(0x6b5a3e);
const Color kSparkA = Color::hex(0xffe27a);
const Color kSparkB = Color::hex(0xff7a2a);
// Hurdle: wooden posts, a hazard-striped bar and a bundle of dynamite.
const Color kPost = Color::hex(0x7a4f2a);
const Color kPostTop = Color::hex(0x96653a);
const Color kStripeRed = Color::hex(0xd8322a);
const Color kStripeWhite = Color::hex(0xf4f1ea);
const Color kDynamite = Color::hex(0xc2261f);
const Color kDynamiteBand = Color::hex(0x3a2a20);
// Crate.
const Color kCrate = Color::hex(0xb97c3d);
const Color kCrateEdge = Color::hex(0x8a5526);
const Color kCrateTop = Color::hex(0xd39a58);
const Color kCrateSide = Color::hex(0x94602d);
const Color kNail = Color::hex(0x4a3422);
// Coin.
const Color kGold = Color::hex(0xf7c843);
const Color kGoldRim = Color::hex(0xc98d1a);
const Color kGoldLight = Color::hex(0xffe89a);

constexpr float kCoinSpin = 3.2f;   // radians per second of game time
constexpr float kHalfDepth = 0.4f;  // crates and hurdles reach this far either side of z

Vec3 at_xy(Vec3 o, float x, float y, float dz = 0) { return {o.x + x, o.y + y, o.z + dz}; }

// The points stop one step short of the full circle, so the first is not repeated at the end. All
// share the centre's z, so the shape faces the camera flat.
void ellipse(eng::DrawList& list, Vec3 c, float rx, float ry, Color col, int n = 20) {
  std::vector<Vec3> pts;
  pts.reserve(n);
  for (int i = 0; i < n; ++i) {
    const float a = 2 * eng::kPi * static_cast<float>(i) / static_cast<float>(n);
    pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a), c.z});
  }
  list.polygon(pts, col);
}

// A box from (x0, y0) to (x1, y1) in front of `o`, with its top and right side in depth.
void block(eng::DrawList& list, Vec3 o, float x0, float y0, float x1, float y1, Color front,
           Color top, Color side) {
  const float zf = -kHalfDepth, zb = kHalfDepth;
  list.quad(at_xy(o, x0, y1, zf), at_xy(o, x0, y1, zb), at_xy(o, x1, y1, zb), at_xy(o, x1, y1, zf),
            top);
  list.quad(at_xy(o, x1, y1, zf), at_xy(o, x1, y1, zb), at_xy(o, x1, y0, zb), at_xy(o, x1, y0, zf),
            side);
  // The left side is drawn as well, in the same colour as the right one, and the front face comes
  // after all the faces that recede from it.
  list.quad(at_xy(o, x0, y0, zb), at_xy(o, x0, y1, zb), at_xy(o, x0, y1, zf), at_xy(o, x0, y0, zf),
            side);
  list.quad(at_xy(o, x0, y1, zf), at_xy(o, x1, y1, zf), at_xy(o, x1, y0, zf), at_xy(o, x0, y0, zf),
            front);
}
}  // namespace

// There is no default case: a new Kind draws nothing until it gets its own case here.
void TrackObjectDrawing::draw(eng::DrawList& list) {
  const Vec3 at = transform().position();
  switch (kind) {
    case Kind::ball:
      draw_ball(list, at);
      break;
    case Kind::hurdle:
      draw_hurdle(list, at);
      break;
    case Kind::wooden:
      draw_crate(list, at);
      break;
    case Kind::coin:
      draw_coin(list, at);
      break;
  }
}

void TrackObjectDrawing::draw_ball(eng::DrawList& list, Vec3 at) const {
  const float r = size;
  // The object sits at the ground point, so the centre is raised by one radius and the ball's
  // lowest point touches the ground.
  const Vec3 c = at_xy(at, 0, r);
  list.circle(c, r, kBomb, 28);
  list.next_layer();
  // Both highlights stay inside the ball: the larger one's centre is about 0.47 r out and its
  // radius is 0.3 r, so it reaches about 0.77 r.
  list.circle(at_xy(c, -r * 0.32f, r * 0.34f), r * 0.3f, kBombShine, 16);
  list.circle(at_xy(c, -r * 0.4f, r * 0.42f), r * 0.12f, kBombShine.with_alpha(0.9f), 10);
  // Cap and fuse, leaning forward.
  list.quad(at_xy(c, -r * 0.22f, r * 0.9f), at_xy(c, r * 0.22f, r * 0.9f),
            at_xy(c, r * 0.2f, r * 1.12f), at_xy(c, -r * 0.2f, r * 1.12f), kBrass);
  const Vec3 tip = at_xy(c, r * 0.3f, r * 1.45f);
  list.line(at_xy(c, 0, r * 1.1f), tip, r * 0.07f, kFuse);
  // Swings between 0.5 and 1 about five times a second. For a radius of 0.5 the outer spark's
  // radius goes from 0.04 to 0.08.
  const float flicker = 0.75f + 0.25f * std::sin(static_cast<float>(eng::time().time) * 31.0f);
  list.next_layer();
  list.circle(tip, r * 0.16f * flicker, kSparkB, 10);
  list.circle(tip, r * 0.09f * flicker, kSparkA, 8);
}

void TrackObjectDrawing::draw_hurdle(eng::DrawList& list, Vec3 at) const {
  const float w = size * 0.5f;
  // The height follows from the width: size 1 gives 1.15, the height of the hurdle's trigger box,
  // so changing this factor means changing that box too.
  const float h = size * 1.15f;
  const float post = size * 0.09f;
  block(list, at, -w, 0, -w + 2 * post, h, kPost, kPostTop, kPost);
  block(list, at, w - 2 * post, 0, w, h, kPost, kPostTop, kPost);
  list.next_layer();
  // Striped bar across the posts.
  const float y0 = h * 0.7f, y1 = h * 0.92f, zf = -kHalfDepth - 0.02f;
  // The bar lies 0.02 in front of the posts' front faces, so the two do not share a depth.
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    const float x0 = -w + 2 * w * i / stripes, x1 = -w + 2 * w * (i + 1) / stripes;
    // The lower edge of each stripe is shifted left by the same amount, so neighbours share a
    // slanted edge and leave no gap.
    const float lean = (y1 - y0) * 0.6f;
    list.quad({at.x + x0, at.y + y1, at.z + zf}, {at.x + x1, at.y + y1, at.z + zf},
              {at.x + x1 - lean, at.y + y0, at.z + zf}, {at.x + x0 - lean, at.y + y0, at.z + zf},
              i % 2 ? kStripeWhite : kStripeRed);
  }
  // Dynamite bundle tied under the bar.
  const float stick = size * 0.11f;
  // Three sticks centred on x = 0, each 1.05 stick widths from the next, which leaves a thin gap
  // between them.
  for (int i = -1; i <= 1; ++i) {
    const float x = i * stick * 1.05f;
    list.quad({at.x + x - stick * 0.5f, at.y + h * 0.62f, at.z + zf},
              {at.x + x + stick * 0.5f, at.y + h * 0.62f, at.z + zf},
              {at.x + x + stick * 0.5f, at.y + h * 0.08f, at.z + zf},
              {at.x + x - stick * 0.5f, at.y + h * 0.08f, at.z + zf}, kDynamite);
  }
  list.next_layer();
  // The bundle reaches 1.55 stick widths either side of its middle and the bands 1.7, so they
  // stick out a little at both ends.
  for (float band : {0.2f, 0.5f}) {
    list.line({at.x - stick * 1.7f, at.y + h * band, at.z + zf - 0.01f},
              {at.x + stick * 1.7f, at.y + h * band, at.z + zf - 0.01f}, size * 0.03f,
              kDynamiteBand);
  }
}

void TrackObjectDrawing::draw_crate(eng::DrawList& list, Vec3 at) const {
  const float s = size, hw = s * 0.5f;
  block(list, at, -hw, 0, hw, s, kCrate, kCrateTop, kCrateSide);
  list.next_layer();
  const float zf = -kHalfDepth - 0.01f, e = s * 0.08f;
  auto bar = [&](float x0, float y0, float x1, float y1) {
    list.line({at.x + x0, at.y + y0, at.z + zf}, {at.x + x1, at.y + y1, at.z + zf}, e, kCrateEdge);
  };
  // A line is centred on its path, so each edge bar is moved in by half its width to keep its
  // outer side flush with the crate.
  bar(-hw + e / 2, 0, -hw + e / 2, s);
  bar(hw - e / 2, 0, hw - e / 2, s);
  bar(-hw, e / 2, hw, e / 2);
  bar(-hw, s - e / 2, hw, s - e / 2);
  bar(-hw + e, e, hw - e, s - e);  // the diagonal brace
  for (float x : {-hw + e / 2, hw - e / 2})
    for (float y : {e / 2, s - e / 2})
      list.circle({at.x + x, at.y + y, at.z + zf - 0.01f}, e * 0.22f, kNail, 6);
}

void TrackObjectDrawing::draw_coin(eng::DrawList& list, Vec3 at) const {
  const float r = size;
  const float turn = std::cos(static_cast<float>(eng::time().time) * kCoinSpin);
  // The coin's width follows the absolute cosine, so it narrows and widens about once a second.
  // The floor of 0.12 keeps it visible edge-on: a radius of 0.4 never gets narrower than 0.048
  // either side.
  const float rx = r * std::max(0.12f, std::fabs(turn));
  ellipse(list, at, rx, r, kGoldRim, 22);
  list.next_layer();
  ellipse(list, at, rx * 0.8f, r * 0.8f, kGold, 22);
  list.next_layer();
  // An embossed "10" would not read at this size: a bar and a shine do.
  list.line(at_xy(at, 0, -r * 0.45f, -0.01f), at_xy(at, 0, r * 0.45f, -0.01f), rx * 0.22f,
            kGoldRim);
  list.circle(at_xy(at, -rx * 0.35f, r * 0.4f, -0.02f), r * 0.12f, kGoldLight, 8);
}
