#include "bike/suspension_drawing.h"

#include <engine/object.h>

#include "bike/bike_frame.h"

void SuspensionDrawing::draw(eng::DrawList& list) {
  if (!chassis) return;
  const BikeFrame f = BikeFrame::of(chassis, anim);
  const eng::Vec3 here = transform().position();
  if (part == Part::fork) {
    const eng::Vec3 axle = f.follow(here.xy(), 0.06f);
    const eng::Vec3 head = f.world(steering_head, 0.06f);
    // The upper tubes slide over the lower ones: a thick dark slider from the head half way,
    // a thinner bright stanchion from the axle up.
    const eng::Vec3 mid = axle + (head - axle) * 0.55f;
    list.line(axle, mid, 0.075f, tube);
    list.line(mid, head, 0.11f, slider);
    list.circle(axle, 0.06f, slider, 10);
    list.circle(head, 0.07f, slider, 10);
  } else {
    if (!rear_wheel) return;
    const eng::Vec3 pivot = f.follow(here.xy(), -0.04f);
    const eng::Vec3 axle = f.follow(rear_wheel->transform().position().xy(), -0.04f);
    list.line(pivot, axle, 0.1f, slider);
    list.line(pivot + eng::Vec3(0, 0.02f, 0), axle + eng::Vec3(0, 0.02f, 0), 0.04f,
              tube.with_alpha(0.8f));
    list.circle(pivot, 0.07f, slider, 10);
    // The shock from the arm's middle up to the frame.
    const eng::Vec3 shock_low = pivot + (axle - pivot) * 0.4f;
    const eng::Vec3 shock_top = f.world({-0.22f, 0.16f}, -0.03f);
    list.line(shock_low, shock_top, 0.035f, tube);
    // Its spring coils close up as the shock takes the bike's weight (suspension travel you
    // can see at race speed).
    const eng::Vec3 along = shock_top - shock_low;
    const eng::Vec2 d = eng::Vec2{along.x, along.y}.normalized();
    const eng::Vec3 side{-d.y * 0.065f, d.x * 0.065f, 0};
    constexpr int kCoils = 7;
    eng::Vec3 prev = shock_low + along * 0.12f;
    for (int i = 1; i <= kCoils * 2; ++i) {
      const float u = 0.12f + 0.8f * static_cast<float>(i) / (kCoils * 2);
      const eng::Vec3 p = shock_low + along * u + (i % 2 ? side : side * -1.0f);
      list.line(prev, p, 0.03f, spring);
      prev = p;
    }
  }
}
