/*
 * Paints the wheel from the tyre inwards to the hub, in three layers. With a chassis set,
 * BikeFrame first moves the centre and adds the stunt tilt to the spin, and everything after uses
 * those adjusted values.
 */
#include "bike/wheel_drawing.h"

#include <engine/object.h>

#include <cmath>

#include "bike/bike_frame.h"

namespace {
constexpr int kSpokes = 8;
constexpr int kKnobs = 18;
}  // namespace

void WheelDrawing::draw(eng::DrawList& list) {
  const eng::Transform& t = transform();
  eng::Vec3 c = t.position();
  float spin = t.rotation_z();
  if (chassis) {
    const BikeFrame f = BikeFrame::of(chassis, anim);
    c = f.follow(c.xy(), c.z - f.z);
    spin += f.pose.bike_tilt;
  }
  const float r = radius;
  const float ppu = list.pixels_per_unit(c);
  // The radius in pixels sets the detail: above 30 the circles get 32 segments, and at 12 or below
  // the knobs are left out.
  const int seg = ppu * r > 30 ? 32 : 18;

  list.circle(c, r, tyre, seg);
  if (ppu * r > 12) {
    for (int i = 0; i < kKnobs; ++i) {  // tread knobs turn with the wheel
      const float a = (spin + 360.0f * i / kKnobs) * eng::kDeg2Rad;
      const eng::Vec2 d{std::cos(a), std::sin(a)};
      const eng::Vec2 n{-d.y, d.x};
      // Each knob starts just inside the tyre's edge, so no gap shows, and tapers to 70% of its
      // width outside.
      const eng::Vec2 o = c.xy() + d * (r * 0.97f);
      const eng::Vec2 o2 = c.xy() + d * (r * 1.05f);
      const float w = r * 0.07f;
      const eng::Vec3 q[4] = {
          {o + n * w, c.z}, {o2 + n * w * 0.7f, c.z}, {o2 - n * w * 0.7f, c.z}, {o - n * w, c.z}};
      list.polygon(q, tyre);
    }
  }
  list.next_layer();
  list.ring(c, r * 0.68f, r * 0.76f, rim, seg);
  for (int i = 0; i < kSpokes; ++i) {
    const float a = (spin + 360.0f * i / kSpokes) * eng::kDeg2Rad;
    const eng::Vec3 e{c.x + std::cos(a) * r * 0.69f, c.y + std::sin(a) * r * 0.69f, c.z};
    list.line(c, e, r * 0.035f, rim.with_alpha(0.9f));
  }
  list.next_layer();
  list.circle(c, r * 0.16f, hub, 12);
  list.circle(c, r * 0.07f, rim, 8);
}
