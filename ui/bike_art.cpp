/*
 * Draws a side view of a motorbike from flat shapes, in units where y = 0 is the ground and x
 * grows toward the front wheel. A model number is first turned into proportions and style
 * switches, which the part painters use along with the caller's two colours. Later shapes cover
 * earlier ones, so the order of calls in draw_bike_art is the layering. The same routine serves
 * direct drawing with turning wheels and a sprite whose paint callback draws them at angle 0.
 */
#include "ui/bike_art.h"

#include <engine/ui_painter.h>
#include <engine/ui_theme.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ui/pen.h"

namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;

const Color kTyre = Color::hex(0x1b1c20);
const Color kTyreInner = Color::hex(0x2a2d33);
const Color kDark = Color::hex(0x30343b);
const Color kEngine = Color::hex(0x3b4048);
const Color kChrome = Color::hex(0xc9ced6);
const Color kSilver = Color::hex(0x9aa3ad);
const Color kGold = Color::hex(0xd9a441);
const Color kSeat = Color::hex(0x1d2127);

// What differs between the ten models.
struct Model {
  float wheel = 0.42f;      // wheel radius
  float base = 1.45f;       // wheelbase
  bool two_stroke = false;  // expansion chamber instead of a four-stroke header and can
  bool gold_rims = false;
  int tail = 0;  // 0 straight, 1 upswept, 2 long
};

// Derives the whole variant from the index, so no table is kept; anything outside 0 to 9 becomes
// model 0. Model 3, for example, has wheel 0.412, base 1.436, the two-stroke exhaust, gold rims
// and tail 0.
Model model_of(int m) {
  if (m < 0 || m > 9) m = 0;
  Model md;
  md.wheel = 0.40f + 0.004f * m;
  md.base = 1.40f + 0.012f * m;
  md.two_stroke = m == 1 || m == 3 || m == 6;
  md.gold_rims = m % 2 == 1;
  md.tail = m % 3;
  return md;
}

using art::Pen;

// Paints from the largest disc inward, each one leaving a rim of the last visible. `turn` is in
// degrees and moves only the knobs and spokes, since the discs look the same at any angle.
void wheel(const Pen& pen, Vec2 at, const Model& md, float turn, bool front) {
  const float r = md.wheel;
  pen.disc(at, r, kTyre, 36);
  for (int k = 0; k < 26; ++k) {  // knobs
    float a = (turn + k * (360.0f / 26)) * eng::kDeg2Rad;
    Vec2 d{std::cos(a), std::sin(a)}, t{-d.y, d.x};
    // `d` points outward and `t` along the tread. The knob starts 0.01 inside the tyre edge so no
    // gap shows, and narrows from 0.056 to 0.044 wide at its tip.
    pen.poly({at + d * (r - 0.01f) + t * 0.028f, at + d * (r + 0.028f) + t * 0.022f,
              at + d * (r + 0.028f) - t * 0.022f, at + d * (r - 0.01f) - t * 0.028f},
             kTyre);
  }
  pen.disc(at, r * 0.86f, md.gold_rims ? kGold : kSilver, 32);
  pen.disc(at, r * 0.79f, kTyreInner, 32);
  for (int k = 0; k < 16; ++k) {
    float a = (turn + k * 22.5f) * eng::kDeg2Rad;
    // Spokes end at 0.8 r, just past the inner disc's 0.79 r, so they meet the rim band.
    pen.line(at, at + Vec2{std::cos(a), std::sin(a)} * (r * 0.8f), 0.012f, kSilver);
  }
  if (front) pen.ring(at, 0.10f, 0.15f, kChrome, 24);
  pen.disc(at, 0.075f, kChrome, 16);
  pen.disc(at, 0.035f, kDark, 12);
}

void exhaust(const Pen& pen, const Model& md) {
  if (md.two_stroke) {
    // Expansion chamber: out of the cylinder's front, down, and a fat belly back under the
    // frame into a slim silencer under the seat.
    pen.beam({0.40f, 0.80f}, {0.50f, 0.62f}, 0.06f, 0.08f, kChrome);
    // Each of these pieces starts at the end point and width of the one before (0.08, 0.13, 0.15),
    // so the outline has no step. Moving a joint means editing two lines.
    pen.beam({0.50f, 0.62f}, {0.34f, 0.46f}, 0.08f, 0.13f, kChrome);
    pen.beam({0.34f, 0.46f}, {0.02f, 0.56f}, 0.13f, 0.15f, Color::hex(0xb0b7c1));
    pen.beam({0.02f, 0.56f}, {-0.24f, 0.80f}, 0.15f, 0.06f, Color::hex(0xa1a9b4));
    pen.beam({-0.30f, 0.86f}, {-0.82f, 1.00f}, 0.10f, 0.09f, kSilver);
    pen.beam({-0.82f, 1.00f}, {-0.88f, 1.02f}, 0.06f, 0.05f, kDark);
  } else {
    pen.line({0.36f, 0.84f}, {0.46f, 0.64f}, 0.055f, kChrome);
    pen.line({0.46f, 0.64f}, {0.30f, 0.54f}, 0.055f, kChrome);
    pen.line({0.30f, 0.54f}, {-0.08f, 0.76f}, 0.055f, Color::hex(0xb0b7c1));
    pen.line({-0.08f, 0.76f}, {-0.34f, 0.90f}, 0.055f, Color::hex(0xa1a9b4));
    pen.beam({-0.28f, 0.89f}, {-0.84f, 1.04f}, 0.16f, 0.13f, Color::hex(0xaeb5bf));
    pen.beam({-0.40f, 0.94f}, {-0.76f, 1.04f}, 0.04f, 0.03f, Color(1, 1, 1, 0.35f));
    pen.beam({-0.84f, 1.04f}, {-0.90f, 1.06f}, 0.09f, 0.08f, kDark);
  }
}

void engine_block(const Pen& pen) {
  pen.poly({{-0.12f, 0.40f},
            {0.28f, 0.38f},
            {0.36f, 0.55f},
            {0.28f, 0.72f},
            {-0.10f, 0.74f},
            {-0.19f, 0.56f}},
           kEngine);
  pen.disc({0.06f, 0.53f}, 0.11f, kSilver, 24);
  pen.disc({0.06f, 0.53f}, 0.06f, Color::hex(0x767f8a), 18);
  pen.poly({{0.08f, 0.68f}, {0.30f, 0.66f}, {0.40f, 0.90f}, {0.17f, 0.93f}}, Color::hex(0x5a626c));
  for (int k = 0; k < 4; ++k) {
    float t = 0.2f + k * 0.2f;
    // Takes points at 0.2, 0.4, 0.6 and 0.8 along the cylinder's two side edges, so the fins
    // follow its lean. The corners repeat those of the polygon above and must change with them.
    Vec2 a = Vec2{0.08f, 0.68f} + (Vec2{0.17f, 0.93f} - Vec2{0.08f, 0.68f}) * t;
    Vec2 b = Vec2{0.30f, 0.66f} + (Vec2{0.40f, 0.90f} - Vec2{0.30f, 0.66f}) * t;
    pen.line(a, b, 0.016f, Color::hex(0x2c3138));
  }
}

void bodywork(const Pen& pen, const BikeLook& look, const Model& md, int number) {
  const Color body = look.body, trim = look.trim;
  const Color body_dark = eng::ui::shade(body, -0.25f);
  // Radiator shroud and tank, with a graphic in the trim colour.
  pen.poly({{-0.02f, 0.98f}, {0.40f, 1.22f}, {0.53f, 1.12f}, {0.46f, 0.84f}, {0.12f, 0.80f}}, body);
  pen.poly({{0.16f, 0.86f}, {0.45f, 0.88f}, {0.50f, 1.08f}, {0.32f, 1.02f}}, trim);
  pen.poly({{0.22f, 0.90f}, {0.42f, 0.91f}, {0.45f, 1.00f}, {0.32f, 0.98f}}, body_dark);
  // Seat.
  pen.poly({{0.36f, 1.23f}, {-0.80f, 1.15f}, {-0.82f, 1.08f}, {0.30f, 1.12f}}, kSeat);
  pen.line({0.33f, 1.22f}, {-0.78f, 1.14f}, 0.014f, Color::hex(0x3a414b));
  // Side panel with the number plate.
  pen.poly({{-0.12f, 1.10f}, {-0.64f, 1.08f}, {-0.54f, 0.80f}, {-0.16f, 0.84f}}, body);
  pen.poly({{-0.22f, 1.05f}, {-0.56f, 1.04f}, {-0.50f, 0.86f}, {-0.24f, 0.88f}}, trim);
  // The point is about the average of the plate's four corners, so it has to move with the plate.
  pen.text({-0.38f, 0.955f}, std::to_string(number), 0.15f, Color::hex(0x1a2433));
  // Rear fender, by tail style.
  Vec2 tip = md.tail == 1   ? Vec2{-1.16f, 1.32f}
             : md.tail == 2 ? Vec2{-1.26f, 1.18f}
                            : Vec2{-1.16f, 1.20f};
  // The root stays fixed and only the tip varies by tail style; the small offset from the tip
  // gives the fender its thickness there.
  pen.poly({{-0.58f, 1.12f}, tip, tip + Vec2{-0.02f, -0.07f}, {-0.62f, 1.02f}}, trim);
  pen.line({-0.60f, 1.10f}, tip, 0.02f, body);
}

void front_end(const Pen& pen, const BikeLook& look, const Model& md, Vec2 axle, int number) {
  const Vec2 top{0.50f, 1.24f};
  // The top of the fork is fixed while the axle shifts with the model, so the joint is placed 48%
  // of the way up. For model 0 the axle (0.70, 0.40) gives about (0.604, 0.803).
  const Vec2 mid = axle + (top - axle) * 0.48f;
  pen.beam(axle, mid, 0.085f, 0.085f, Color::hex(0x2a2d33));
  pen.beam(mid, top, 0.065f, 0.062f, md.gold_rims ? kGold : kChrome);
  pen.beam({0.43f, 1.12f}, {0.55f, 1.15f}, 0.05f, 0.05f, kChrome);
  pen.beam({0.46f, 1.24f}, {0.57f, 1.27f}, 0.05f, 0.05f, kChrome);
  // Front plate with the number.
  pen.poly({{0.53f, 1.04f}, {0.68f, 1.10f}, {0.64f, 1.36f}, {0.49f, 1.31f}}, look.trim);
  pen.text({0.585f, 1.20f}, std::to_string(number), 0.13f, Color::hex(0x1a2433));
  // Handlebar, pad and grip.
  pen.line({0.48f, 1.29f}, {0.37f, 1.43f}, 0.045f, kDark);
  pen.beam({0.44f, 1.33f}, {0.50f, 1.37f}, 0.05f, 0.05f, look.body);
  pen.line({0.37f, 1.43f}, {0.31f, 1.47f}, 0.06f, Color::hex(0x141518));
  // Front fender above the wheel.
  const float top_of_wheel = axle.y + md.wheel;
  pen.poly({{0.52f, top_of_wheel + 0.10f},
            {1.12f, top_of_wheel + 0.10f},
            {1.14f, top_of_wheel + 0.06f},
            {0.88f, top_of_wheel + 0.02f},
            {0.56f, top_of_wheel + 0.05f}},
           look.trim);
  pen.line({0.60f, top_of_wheel + 0.095f}, {1.10f, top_of_wheel + 0.09f}, 0.02f, look.body);
}

}  // namespace

void draw_bike_art(Pen pen, const BikeLook& look, int model, float wheel_turn) {
  const Model md = model_of(model);
  // Repeats the range check of model_of so that number and shape agree: model 12 is drawn as model
  // 0 with number 1.
  const int number = (model >= 0 && model <= 9 ? model : 0) + 1;
  // `pen` is a by-value copy, so the caller's segment counts stay as they were.
  pen.disc_segments = pen.ring_segments = 28;
  // The axles sit half a wheelbase either side of x = 0 and one radius up, so the tyres rest on y
  // = 0.
  const Vec2 rear{-md.base * 0.5f, md.wheel}, front{md.base * 0.5f, md.wheel};

  wheel(pen, rear, md, wheel_turn, false);
  // Swing arm and shock.
  pen.beam(rear, {-0.08f, 0.58f}, 0.07f, 0.10f, Color::hex(0x8d96a0));
  pen.beam({-0.34f, 0.62f}, {-0.12f, 1.00f}, 0.09f, 0.09f, kGold);
  for (int k = 0; k < 6; ++k) {
    // The vector (0.22, 0.38) is the shock's own length, end minus start; the coils sit from 0.1
    // to 0.85 along it.
    Vec2 a = Vec2{-0.34f, 0.62f} + Vec2{0.22f, 0.38f} * (0.1f + k * 0.15f);
    pen.line(a + Vec2{-0.05f, 0.02f}, a + Vec2{0.05f, -0.02f}, 0.018f, Color::hex(0x8a6420));
  }
  engine_block(pen);
  // Frame.
  pen.line({0.47f, 1.17f}, {0.05f, 0.93f}, 0.07f, Color::hex(0x4a5360));
  pen.line({0.05f, 0.93f}, {-0.16f, 0.60f}, 0.07f, Color::hex(0x4a5360));
  pen.line({0.47f, 1.17f}, {0.33f, 0.45f}, 0.06f, Color::hex(0x4a5360));
  exhaust(pen, md);
  // Comes after the engine, frame and exhaust because the tyre overlaps their front edges, and
  // before the front end so that the fork covers the wheel.
  wheel(pen, front, md, wheel_turn, true);
  bodywork(pen, look, md, number);
  front_end(pen, look, md, front, number);
  pen.beam({-0.10f, 0.52f}, {0.02f, 0.52f}, 0.04f, 0.04f, kDark);  // foot peg
}

eng::Sprite bike_picture(const std::string& name, const BikeLook& look, int model) {
  eng::Sprite s;
  s.name = name;
  s.aspect = 2.0f;
  // Captures `look` and `model` by value, because the callback can run after this function's
  // arguments are gone. The smaller ratio keeps the whole bike inside: a 200 by 100 rect gives
  // min(80, 64.5), so the height decides.
  s.paint = [look, model](eng::DrawList& list, eng::Rect px, Color tint) {
    // The drawing spans x −1.3 … 1.2 and y −0.05 … 1.5.
    const float scale = std::min(px.w / 2.5f, px.h / 1.55f);
    // Centres the drawing's extent rather than its origin: the middle of the x span is -0.05,
    // hence the shift of 0.05 below, and the middle of the y span is about 0.72 above the ground.
    const float cx = px.x + px.w * 0.5f, ground = px.y + px.h * 0.5f + scale * 0.72f;
    draw_bike_art(Pen(list, {cx + 0.05f * scale, ground}, scale, tint), look, model, 0);
  };
  return s;
}
