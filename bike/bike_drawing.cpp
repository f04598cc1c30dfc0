#include "bike/bike_drawing.h"

#include <engine/object.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "bike/bike_frame.h"

namespace {
const eng::Color kFrame = eng::Color::hex(0x2b2d31);
const eng::Color kEngine = eng::Color::hex(0x4a4d54);
const eng::Color kEngineLight = eng::Color::hex(0x8a8f98);
const eng::Color kChrome = eng::Color::hex(0xd5d8de);
const eng::Color kSeat = eng::Color::hex(0x1b1b1d);

eng::Color shade(eng::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// What the ten garage models change (the garage pictures share the two-stroke and tail
// choices).
struct Model {
  bool two_stroke = false;
  int tail = 0;  // 0 straight, 1 upswept, 2 long
  int tank = 0;  // 0 round, 1 angular, 2 long and flat
  bool trellis = false;
};

Model model_of(int m) {
  if (m < 0 || m > 9) m = 0;
  Model md;
  md.two_stroke = m == 1 || m == 3 || m == 6;
  md.tail = m % 3;
  md.tank = (m / 3) % 3;
  md.trellis = m == 2 || m == 5 || m == 8 || m == 9;
  return md;
}

struct Painter {
  const BikeFrame& f;
  eng::DrawList& list;
  float sx;  // lengthwise stretch for the bike's wheel base
  const std::function<eng::Color(eng::Color)>& recolour;

  eng::Color paint(eng::Color c) const { return recolour ? recolour(c) : c; }
  eng::Vec3 at(float x, float y, float dz) const { return f.world({x * sx, y}, dz); }
  void poly(std::initializer_list<eng::Vec2> pts, eng::Color c, float dz) const {
    std::vector<eng::Vec3> w;
    w.reserve(pts.size());
    for (eng::Vec2 p : pts) w.push_back(at(p.x, p.y, dz));
    list.polygon(w, paint(c));
  }
  void tube(eng::Vec2 a, eng::Vec2 b, float width, eng::Color c, float dz) const {
    list.line(at(a.x, a.y, dz), at(b.x, b.y, dz), width, paint(c));
  }
};
}  // namespace

void BikeDrawing::draw(eng::DrawList& list) {
  if (!chassis) return;
  const BikeFrame f = BikeFrame::of(chassis, anim);
  const Painter p{f, list, half_base / 0.7f, recolour};

  const Model md = model_of(model);
  // Far-side parts first (deeper), then the frame, engine and near-side panels.
  p.tube({-0.12f, -0.12f}, {0.36f, 0.3f}, 0.07f, kFrame, 0.03f);
  p.tube({-0.35f, 0.16f}, {0.36f, 0.3f}, 0.06f, kFrame, 0.03f);
  p.tube({-0.35f, 0.16f}, {-0.12f, -0.12f}, 0.05f, kFrame, 0.03f);
  if (md.trellis) {  // a lattice of thin tubes between the spars
    const eng::Vec2 top[] = {{-0.35f, 0.16f}, {-0.1f, 0.21f}, {0.13f, 0.25f}, {0.36f, 0.3f}};
    const eng::Vec2 low[] = {{-0.3f, 0.09f}, {-0.06f, -0.04f}, {0.14f, 0.05f}, {0.3f, 0.16f}};
    for (int i = 0; i < 4; ++i) {
      p.tube(top[i], low[i], 0.035f, body, 0.025f);
      if (i < 3) p.tube(low[i], top[i + 1], 0.035f, body, 0.025f);
    }
  }

  // Engine block with cylinder fins.
  p.poly({{-0.26f, 0.04f}, {0.16f, 0.06f}, {0.2f, -0.16f}, {0.02f, -0.3f}, {-0.24f, -0.24f}},
         kEngine, 0.0f);
  for (int i = 0; i < 4; ++i) {
    const float y = 0.0f - 0.06f * static_cast<float>(i);
    p.tube({-0.02f, y}, {0.16f, y + 0.01f}, 0.02f, kEngineLight, -0.01f);
  }
  p.poly({{-0.2f, -0.24f}, {0.0f, -0.3f}, {0.02f, -0.2f}, {-0.16f, -0.16f}}, shade(kEngine, 0.7f),
         -0.01f);

  if (md.two_stroke) {
    // Expansion chamber: a fat belly under the engine, then a slim silencer up under the seat.
    p.tube({0.16f, -0.08f}, {0.12f, -0.26f}, 0.06f, kChrome, -0.02f);
    p.poly({{0.12f, -0.2f}, {-0.2f, -0.2f}, {-0.32f, -0.1f}, {-0.2f, -0.32f}, {0.1f, -0.33f}},
           kChrome, -0.02f);
    p.tube({-0.3f, -0.12f}, {-0.45f, 0.08f}, 0.04f, kChrome, -0.02f);
    p.poly({{-0.42f, 0.14f}, {-0.74f, 0.2f}, {-0.75f, 0.13f}, {-0.44f, 0.07f}}, kEngineLight,
           -0.03f);
  } else {
    // Header pipe under the engine, up to the can by the rear fender.
    p.tube({0.12f, -0.12f}, {0.02f, -0.28f}, 0.05f, kChrome, -0.02f);
    p.tube({0.02f, -0.28f}, {-0.3f, -0.16f}, 0.05f, kChrome, -0.02f);
    p.tube({-0.3f, -0.16f}, {-0.5f, 0.02f}, 0.05f, kChrome, -0.02f);
    p.poly({{-0.46f, 0.08f}, {-0.78f, 0.16f}, {-0.8f, 0.06f}, {-0.5f, -0.02f}}, kChrome, -0.03f);
    p.poly({{-0.78f, 0.16f}, {-0.84f, 0.15f}, {-0.85f, 0.08f}, {-0.8f, 0.06f}}, kFrame, -0.03f);
  }

  // Rear fender and side panel in the body colour, with a trim stripe.
  // The tail's end: straight, kicked up, or long and low.
  const eng::Vec2 tip = md.tail == 1   ? eng::Vec2{-0.92f, 0.44f}
                        : md.tail == 2 ? eng::Vec2{-1.1f, 0.28f}
                                       : eng::Vec2{-0.95f, 0.3f};
  p.poly({tip,
          {-0.55f, 0.27f},
          {-0.18f, 0.16f},
          {-0.16f, 0.02f},
          {-0.5f, 0.1f},
          {tip.x + 0.04f, tip.y - 0.07f}},
         body, -0.06f);
  p.poly({{-0.9f, 0.27f},
          {-0.55f, 0.24f},
          {-0.3f, 0.17f},
          {-0.32f, 0.13f},
          {-0.56f, 0.19f},
          {-0.88f, 0.24f}},
         trim, -0.07f);

  // Seat.
  p.poly({{-0.6f, 0.25f}, {0.04f, 0.3f}, {0.1f, 0.24f}, {-0.08f, 0.2f}, {-0.56f, 0.2f}}, kSeat,
         -0.07f);

  // Tank with a highlight.
  if (md.tank == 1) {  // angular and tall
    p.poly({{-0.04f, 0.28f},
            {0.14f, 0.44f},
            {0.4f, 0.4f},
            {0.38f, 0.18f},
            {0.1f, 0.08f},
            {-0.06f, 0.14f}},
           body, -0.08f);
  } else if (md.tank == 2) {  // long and flat, reaching back over the seat
    p.poly({{-0.16f, 0.27f},
            {0.1f, 0.35f},
            {0.4f, 0.33f},
            {0.38f, 0.22f},
            {0.1f, 0.14f},
            {-0.14f, 0.2f}},
           body, -0.08f);
  } else {
    p.poly({{-0.02f, 0.26f},
            {0.2f, 0.38f},
            {0.38f, 0.34f},
            {0.36f, 0.2f},
            {0.12f, 0.1f},
            {-0.04f, 0.14f}},
           body, -0.08f);
  }
  p.poly({{0.04f, 0.28f}, {0.2f, 0.35f}, {0.3f, 0.33f}, {0.12f, 0.26f}}, trim.with_alpha(0.8f),
         -0.09f);

  // Radiator shroud.
  p.poly({{0.16f, 0.2f}, {0.36f, 0.22f}, {0.3f, -0.02f}, {0.14f, 0.0f}}, shade(body, 0.8f),
         -0.085f);

  // Front fender and number plate at the steering head.
  p.poly({{0.42f, 0.18f}, {0.98f, 0.16f}, {1.04f, 0.1f}, {0.88f, 0.11f}, {0.44f, 0.12f}}, body,
         0.04f);
  p.poly({{0.34f, 0.44f}, {0.5f, 0.42f}, {0.52f, 0.2f}, {0.4f, 0.18f}}, trim, -0.05f);
  const eng::Vec3 plate = p.at(0.45f, 0.31f, -0.055f);
  list.text(plate, std::to_string(number), 0.16f, p.paint(shade(body, 0.6f)),
            eng::TextAlign::center, true);

  // Handlebar with grip.
  p.tube({0.36f, 0.3f}, {0.38f, 0.5f}, 0.045f, kFrame, 0.0f);
  p.tube({0.36f, 0.5f}, {0.46f, 0.52f}, 0.05f, kFrame, -0.01f);
}
