/*
 * Draws side views of vehicles as layers of flat shapes, where a later shape covers an earlier
 * one, so the order of the calls is the depth order. draw sends a bike index to the shared bike
 * drawing with a pair of colours, and any other index to draw_car with a row of kCars. That row
 * names a kind, whose Plan from plan_of supplies the proportions used by body, cabin, extras and
 * wheel. Cars are laid out around x = 0 with the floor at y = 0, and length reads the same plans.
 */
#include "ui/vehicle_art.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "state/bike_table.h"
#include "ui/bike_art.h"

namespace vehicle_art {

namespace {

using art::Pen;
using eng::Color;
using eng::Vec2;

// These parts keep the same colours whatever the paint of the car.
const Color kTyre = Color::hex(0x1b1c20);
const Color kRim = Color::hex(0xaab2bc);
const Color kHub = Color::hex(0x5a626d);
const Color kGlass = Color::hex(0x27384d);
const Color kGlassHi = Color::hex(0x7ea3c4, 0.55f);
const Color kTrimDark = Color::hex(0x23262c);
const Color kHead = Color::hex(0xfff1b8);
const Color kTail = Color::hex(0xe0322b);

enum class Kind { hatch, saloon, coupe, pickup, rover, van, limo, buggy, monster, lorry };
enum class Extra { none, taxi, police, rack };

// The extra is drawn only for kinds that reach the end of draw_car; buggy, monster and lorry
// return before extras is called.
struct Car {
  Kind kind;
  Color body, trim;
  Extra extra = Extra::none;
};

// The fifteen cars and trucks, vehicles 15 .. 29.
const Car kCars[15] = {
    {Kind::hatch, Color::hex(0xd23b2f), Color::hex(0xf4f1ea)},
    {Kind::saloon, Color::hex(0x6f8fb3), Color::hex(0xe6ebf1)},
    {Kind::pickup, Color::hex(0x2f6b45), Color::hex(0xd9c48a)},
    {Kind::saloon, Color::hex(0xe8912b), Color::hex(0x2a2420)},
    {Kind::saloon, Color::hex(0xf4c31f), Color::hex(0x1e1e1e), Extra::taxi},
    {Kind::rover, Color::hex(0x6b7040), Color::hex(0xcfc6a0), Extra::rack},
    {Kind::pickup, Color::hex(0xb8342c), Color::hex(0xeeeeee)},
    {Kind::coupe, Color::hex(0x1f5fd1), Color::hex(0xf2f2f2)},
    {Kind::rover, Color::hex(0xc9a36a), Color::hex(0x3a3226), Extra::rack},
    {Kind::buggy, Color::hex(0xff7b1c), Color::hex(0x1e1e1e)},
    {Kind::van, Color::hex(0x2aa39a), Color::hex(0xf2f2f2)},
    {Kind::monster, Color::hex(0x7b3fc4), Color::hex(0x9eff4a)},
    {Kind::lorry, Color::hex(0xe9ecef), Color::hex(0xd23b2f)},
    {Kind::saloon, Color::hex(0x15181d), Color::hex(0xf5f7fa), Extra::police},
    {Kind::limo, Color::hex(0x101114), Color::hex(0xc9a34a)},
};

// Where the wheels sit and how big the body is, per kind.
struct Plan {
  // Fractions count from the tail at -len / 2 towards the nose. For the saloon, len 4.0 with glass
  // from 0.18 to 0.66 puts the glasshouse between x = -1.28 and x = 0.64. plan_of fills the fields
  // by position, so a new or moved field means changing every row there.
  float len, base, wheel;         // overall length, wheelbase, wheel radius
  float sill, belt, roof;         // heights of the body's bottom, the window line and the roof
  float glass_rear, glass_front;  // where the glasshouse starts and ends (fractions of len)
  float roof_rear, roof_front;    // the flat of the roof (fractions of len)
};

Plan plan_of(Kind k) {
  switch (k) {
    case Kind::hatch:
      return {3.4f, 2.2f, 0.34f, 0.22f, 0.72f, 1.18f, 0.04f, 0.62f, 0.10f, 0.50f};
    case Kind::saloon:
      return {4.0f, 2.5f, 0.35f, 0.22f, 0.70f, 1.14f, 0.18f, 0.66f, 0.28f, 0.52f};
    case Kind::coupe:
      return {3.9f, 2.4f, 0.35f, 0.18f, 0.60f, 0.98f, 0.20f, 0.62f, 0.32f, 0.48f};
    case Kind::pickup:
      return {4.3f, 2.8f, 0.40f, 0.30f, 0.86f, 1.42f, 0.40f, 0.72f, 0.44f, 0.64f};
    case Kind::rover:
      return {4.0f, 2.5f, 0.44f, 0.36f, 0.98f, 1.56f, 0.04f, 0.70f, 0.06f, 0.58f};
    case Kind::van:
      return {4.1f, 2.6f, 0.36f, 0.24f, 0.96f, 1.70f, 0.03f, 0.74f, 0.04f, 0.64f};
    case Kind::limo:
      return {5.4f, 3.9f, 0.35f, 0.22f, 0.70f, 1.12f, 0.16f, 0.72f, 0.22f, 0.60f};
    case Kind::buggy:
      return {3.2f, 2.1f, 0.46f, 0.42f, 0.80f, 1.40f, 0.22f, 0.66f, 0.28f, 0.54f};
    case Kind::monster:
      return {3.9f, 2.5f, 0.78f, 1.00f, 1.48f, 1.96f, 0.30f, 0.70f, 0.36f, 0.60f};
    case Kind::lorry:
      return {4.6f, 2.9f, 0.46f, 0.40f, 1.30f, 2.20f, 0.76f, 0.98f, 0.78f, 0.94f};
  }
  // Reached only by a value outside the enum; the saloon case returns directly, so this calls
  // itself just once.
  return plan_of(Kind::saloon);
}

// The fifteen bikes: the garage's models in showroom colours.
const BikeLook kBikeLooks[15] = {
    {Color::hex(0xd8462b), Color::hex(0xf2efe6)}, {Color::hex(0xf2efe6), Color::hex(0x1f5fd1)},
    {Color::hex(0xff7b1c), Color::hex(0x1b1c20)}, {Color::hex(0xff8a1f), Color::hex(0x2a2d33)},
    {Color::hex(0xf4c31f), Color::hex(0x1f5fd1)}, {Color::hex(0x3b82c4), Color::hex(0xf2efe6)},
    {Color::hex(0x1f4fb8), Color::hex(0xf2efe6)}, {Color::hex(0xe9ecef), Color::hex(0x2a8fd1)},
    {Color::hex(0xff6a1a), Color::hex(0xf2efe6)}, {Color::hex(0x2e9ad0), Color::hex(0x1b1c20)},
    {Color::hex(0xc93a2b), Color::hex(0x1b1c20)}, {Color::hex(0xf2efe6), Color::hex(0xf4c31f)},
    {Color::hex(0x2a3d8f), Color::hex(0xf2efe6)}, {Color::hex(0x3aa655), Color::hex(0x1b1c20)},
    {Color::hex(0xff8a1f), Color::hex(0x3b4048)},
};

// A positive f moves each channel that share of the way to white, and a negative one scales it
// towards black; alpha is kept. With f = 0.35 a channel of 0.6 becomes 0.74, and with f = -0.22 it
// keeps 78% of its value. f must stay within -1 to 1 to keep the channels in range.
Color shade(Color c, float f) {
  return f >= 0 ? Color(c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a)
                : Color(c.r * (1 + f), c.g * (1 + f), c.b * (1 + f), c.a);
}

// Paints from the tyre inwards, each smaller disc over the last. The angle turn is in degrees and
// grows counterclockwise with y upwards, so a car facing +x rolls forward as turn falls.
void wheel(const Pen& pen, Vec2 at, float r, float turn, bool chunky) {
  pen.disc(at, r, kTyre, 36);
  if (chunky) {  // tread blocks
    for (int k = 0; k < 18; ++k) {
      const float a = (turn + k * 20.0f) * eng::kDeg2Rad;
      // d points outwards and t along the rim. Each block starts 0.02 inside the tyre's edge,
      // which leaves no gap, and ends 7% of r beyond it; 18 blocks at 20 degrees close the circle.
      const Vec2 d{std::cos(a), std::sin(a)}, t{-d.y, d.x};
      pen.poly({at + d * (r - 0.02f) + t * (r * 0.09f), at + d * (r + r * 0.07f) + t * (r * 0.07f),
                at + d * (r + r * 0.07f) - t * (r * 0.07f), at + d * (r - 0.02f) - t * (r * 0.09f)},
               kTyre);
    }
  }
  pen.disc(at, r * 0.62f, kRim, 28);
  for (int k = 0; k < 5; ++k) {  // spokes, turning with the wheel
    const float a = (turn + k * 72.0f) * eng::kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    // The spokes stop at 0.56 r, inside the rim disc of 0.62 r, and the hub disc drawn next covers
    // their inner ends at 0.16 r.
    pen.line(at + d * (r * 0.16f), at + d * (r * 0.56f), r * 0.16f, kHub);
  }
  pen.disc(at, r * 0.18f, kHub, 16);
  pen.disc(at, r * 0.08f, kRim, 10);
}

// The lower body: a box from the rear bumper to the nose, the corners cut, with arches.
void body(const Pen& pen, const Car& c, const Plan& p, Vec2 rear_w, Vec2 front_w) {
  const float x0 = -p.len * 0.5f, x1 = p.len * 0.5f;
  // nose and tail are the sizes of the cut upper corners. The van and lorry get a nearly upright
  // front, and the pickup and lorry a nearly square rear.
  const float nose = c.kind == Kind::van || c.kind == Kind::lorry ? 0.08f : 0.32f;
  const float tail = c.kind == Kind::pickup || c.kind == Kind::lorry ? 0.04f : 0.16f;
  // The front corner drops by only 0.6 of its length, which slopes the bonnet gently: on the
  // saloon it runs from (1.68, 0.70) down to (2.0, 0.508).
  pen.poly({{x0, p.sill + 0.06f},
            {x0 + 0.05f, p.sill},
            {x1 - 0.08f, p.sill},
            {x1, p.sill + 0.10f},
            {x1, p.belt - nose * 0.6f},
            {x1 - nose, p.belt},
            {x0 + tail, p.belt},
            {x0, p.belt - tail}},
           c.body);
  // A darker lower band and a lit shoulder line.
  pen.box(x0 + 0.04f, p.sill, x1 - 0.06f, p.sill + (p.belt - p.sill) * 0.28f,
          shade(c.body, -0.22f));
  pen.line({x0 + tail, p.belt - 0.03f}, {x1 - nose, p.belt - 0.03f}, 0.035f, shade(c.body, 0.35f));
  // Wheel arches (a monster truck's wheels stand clear below its body).
  if (c.kind != Kind::monster)
    for (Vec2 w : {rear_w, front_w}) pen.disc(w, p.wheel * 1.18f, kTrimDark, 30);
  // Lights and bumpers.
  pen.box(x1 - 0.10f, p.belt - nose * 0.6f - 0.16f, x1 + 0.01f, p.belt - nose * 0.6f - 0.02f,
          kHead);
  // The tail light hangs just below the cut corner, so it stays on the upright part of the rear
  // edge for either tail size.
  pen.box(x0 - 0.01f, p.belt - tail - 0.18f, x0 + 0.07f, p.belt - tail - 0.04f, kTail);
  pen.box(x1 - 0.12f, p.sill - 0.02f, x1 + 0.04f, p.sill + 0.10f, kTrimDark);
  pen.box(x0 - 0.04f, p.sill - 0.02f, x0 + 0.12f, p.sill + 0.10f, kTrimDark);
}

// The glasshouse: pillars in the body colour, windows in glass, a door line.
void cabin(const Pen& pen, const Car& c, const Plan& p) {
  const float x0 = -p.len * 0.5f;
  const float gr = x0 + p.len * p.glass_rear, gf = x0 + p.len * p.glass_front;
  const float rr = x0 + p.len * p.roof_rear, rf = x0 + p.len * p.roof_front;
  // The whole glasshouse is filled with body colour first; what the panes below leave uncovered
  // becomes the pillars and the roof edge.
  pen.poly({{gr, p.belt}, {gf, p.belt}, {rf, p.roof}, {rr, p.roof}}, c.body);
  const float in = 0.07f;
  const float top = p.roof - in;
  const float mid = (rr + rf) * 0.5f;
  // Two windows split by the middle pillar (three for the limousine).
  const int panes = c.kind == Kind::limo ? 3 : (c.kind == Kind::coupe ? 1 : 2);
  // Cuts divide the flat of the roof, not the wider glass at the belt. The saloon's roof runs from
  // -0.88 to 0.08, so its single cut is at -0.40.
  std::vector<float> cuts;
  for (int k = 1; k < panes; ++k) cuts.push_back(rr + (rf - rr) * k / panes);
  auto lerp_x = [](float a, float b, float t) { return a + (b - a) * t; };
  const float base_y = p.belt + 0.04f;
  // tb is the glass height as a share of the height from belt to roof, and it leans the outer
  // upper corners in along the pillars. For the saloon it is 0.33 / 0.44 = 0.75, which puts those
  // corners at x = -0.91 and x = 0.15.
  const float tb = (top - base_y) / (p.roof - p.belt);
  const float lr = lerp_x(gr + in, rr + in, tb), lf = lerp_x(gf - in, rf - in, tb);
  std::vector<float> xs_top = {lr};
  for (float cx : cuts) xs_top.push_back(cx);
  xs_top.push_back(lf);
  for (size_t k = 0; k + 1 < xs_top.size(); ++k) {
    // Edges at a cut are pulled back 0.05 on either side, leaving a pillar 0.10 wide; the
    // outermost edges are not. The saloon's panes span -0.91 to -0.45 and -0.35 to 0.15 at the
    // top.
    const float a = xs_top[k] + (k ? 0.05f : 0),
                b = xs_top[k + 1] - (k + 2 < xs_top.size() ? 0.05f : 0);
    // Only the first pane's rear edge and the last pane's front edge slope down to the belt; edges
    // at a cut stay vertical. A single pane, as on the coupe, takes both slopes.
    const float ba = k == 0 ? gr + in * 1.6f : a, bb = k + 2 == xs_top.size() ? gf - in * 1.8f : b;
    pen.poly({{ba, base_y}, {bb, base_y}, {b, top}, {a, top}}, kGlass);
    // The reflection is a slanted strip 0.10 wide, set from its pane's own rear edge, so it
    // doesn't widen with the pane.
    pen.poly({{ba + 0.06f, base_y + 0.04f},
              {ba + 0.16f, base_y + 0.04f},
              {a + 0.22f, top - 0.03f},
              {a + 0.12f, top - 0.03f}},
             kGlassHi);
  }
  (void)mid;
  // Door seams and a handle.
  for (float cx : cuts) pen.line({cx, p.sill + 0.08f}, {cx, p.belt}, 0.022f, shade(c.body, -0.35f));
  // The handle is placed from the rear edge of the glass and not from a cut, so the coupe, which
  // has no cuts and no seams, still gets one.
  pen.box(lr + 0.18f, p.belt - 0.12f, lr + 0.34f, p.belt - 0.08f, shade(c.body, -0.4f));
}

// Has to run after cabin, since the roof parts are placed on the finished roof and the police
// panel must cover the door seam.
void extras(const Pen& pen, const Car& c, const Plan& p) {
  const float x0 = -p.len * 0.5f;
  const float rr = x0 + p.len * p.roof_rear, rf = x0 + p.len * p.roof_front;
  const float mid = (rr + rf) * 0.5f;
  switch (c.extra) {
    case Extra::taxi: {
      pen.box(mid - 0.30f, p.roof, mid + 0.30f, p.roof + 0.20f, Color::hex(0xfff6c9));
      pen.box(mid - 0.30f, p.roof, mid + 0.30f, p.roof + 0.05f, kTrimDark);
      pen.text({mid, p.roof + 0.12f}, "TAXI", 0.12f, kTrimDark);
      // A chequer band along the doors.
      const float y = p.sill + (p.belt - p.sill) * 0.5f;
      // The band has a fixed length of 16 × 0.18 = 2.88 whatever the plan's len; on the saloon it
      // runs from x = -1.5 to x = 1.38.
      for (int k = 0; k < 16; ++k) {
        const float a = x0 + 0.5f + k * 0.18f;
        pen.box(a, y + (k % 2 ? 0.0f : 0.09f), a + 0.09f, y + (k % 2 ? 0.09f : 0.18f), kTrimDark);
        pen.box(a + 0.09f, y + (k % 2 ? 0.09f : 0.0f), a + 0.18f, y + (k % 2 ? 0.18f : 0.09f),
                kTrimDark);
      }
      break;
    }
    case Extra::police: {
      pen.box(mid - 0.36f, p.roof, mid + 0.36f, p.roof + 0.06f, kTrimDark);
      pen.box(mid - 0.34f, p.roof + 0.06f, mid, p.roof + 0.18f, Color::hex(0xe0322b));
      pen.box(mid, p.roof + 0.06f, mid + 0.34f, p.roof + 0.18f, Color::hex(0x2f6fe0));
      // White doors and the word on them.
      const float d0 = rr + 0.05f, d1 = rf - 0.05f;
      // Covers the seam and the handle that cabin drew between these heights, and goes before the
      // word so that the word stays readable.
      pen.box(d0, p.sill + 0.12f, d1, p.belt - 0.06f, Color::hex(0xf5f7fa));
      pen.text({(d0 + d1) * 0.5f, (p.sill + p.belt) * 0.5f + 0.02f}, "POLICE", 0.16f, kTrimDark);
      break;
    }
    case Extra::rack: {
      pen.box(rr + 0.05f, p.roof + 0.04f, rf - 0.05f, p.roof + 0.08f, kTrimDark);
      for (int k = 0; k < 5; ++k) {
        // Five posts have four gaps between them, hence the division by 4. On the rover they stand
        // from x = -1.68 to x = 0.24, 0.48 apart.
        const float a = rr + 0.08f + k * (rf - rr - 0.16f) / 4;
        pen.box(a - 0.02f, p.roof, a + 0.02f, p.roof + 0.12f, kTrimDark);
      }
      // The load rests on the top of the rail, at roof + 0.08.
      pen.box(rr + 0.2f, p.roof + 0.08f, rr + 0.7f, p.roof + 0.26f, Color::hex(0x8a6b3f));
      break;
    }
    case Extra::none:
      break;
  }
}

void draw_car(const Pen& pen, const Car& c, float turn) {
  const Plan p = plan_of(c.kind);
  // Each wheel centre is one radius above the floor, so the plain tyre touches y = 0.
  const Vec2 rear_w{-p.base * 0.5f, p.wheel}, front_w{p.base * 0.5f, p.wheel};
  const float x0 = -p.len * 0.5f, x1 = p.len * 0.5f;
  // Soft shadow on the floor.
  pen.poly({{x0 - 0.1f, 0.0f}, {x1 + 0.1f, 0.0f}, {x1 - 0.2f, 0.07f}, {x0 + 0.2f, 0.07f}},
           Color(0, 0, 0, 0.35f));
  // Three kinds have their own layer order and return from their case; the rest leave the switch
  // and share the steps after it.
  switch (c.kind) {
    case Kind::buggy: {
      // A tube frame and a seat instead of a body.
      for (Vec2 w : {rear_w, front_w}) wheel(pen, w, p.wheel, turn, true);
      const Color tube = c.body;
      pen.poly({{x0 + 0.3f, p.sill},
                {x1 - 0.2f, p.sill},
                {x1, p.sill + 0.22f},
                {x0 + 0.1f, p.sill + 0.28f}},
               shade(c.body, -0.3f));
      // The hoop's x values -0.3 and 0.55 are fixed, while the ends follow len, so a change to the
      // buggy's length calls for a look at these too. The plan's glass and roof fractions have no
      // effect on this kind, as cabin is not called.
      pen.line({x0 + 0.35f, p.sill + 0.25f}, {-0.3f, p.roof}, 0.07f, tube);
      pen.line({-0.3f, p.roof}, {0.55f, p.roof}, 0.07f, tube);
      pen.line({0.55f, p.roof}, {x1 - 0.25f, p.sill + 0.3f}, 0.07f, tube);
      pen.line({-0.3f, p.roof}, {-0.1f, p.sill + 0.25f}, 0.06f, tube);
      pen.line({x0 + 0.2f, p.sill + 0.3f}, {x1 - 0.1f, p.sill + 0.3f}, 0.06f, tube);
      pen.poly({{-0.45f, p.sill + 0.25f},
                {-0.05f, p.sill + 0.25f},
                {-0.15f, p.sill + 0.75f},
                {-0.38f, p.sill + 0.78f}},
               kTrimDark);
      pen.box(x1 - 0.2f, p.sill + 0.1f, x1 + 0.02f, p.sill + 0.24f, kHead);
      pen.disc({x0 + 0.15f, p.sill + 0.45f}, 0.16f, c.trim, 16);  // spare wheel
      return;
    }
    case Kind::monster: {
      // Lifted body on long shocks over giant wheels.
      for (Vec2 w : {rear_w, front_w})
        pen.beam(w, w + Vec2{0.0f, p.sill - p.wheel + 0.1f}, 0.14f, 0.1f, Color::hex(0xd9a441));
      body(pen, c, p, rear_w + Vec2{0, p.sill - 0.1f}, front_w + Vec2{0, p.sill - 0.1f});
      cabin(pen, c, p);
      // The wheels must follow the body: their tops reach 2 × 0.78 = 1.56, above the sill at 1.00,
      // and overlap it.
      for (Vec2 w : {rear_w, front_w}) wheel(pen, w, p.wheel, turn, true);
      pen.line({x0 + 0.3f, p.sill + 0.2f}, {x1 - 0.5f, p.belt - 0.1f}, 0.08f, c.trim);
      return;
    }
    case Kind::lorry: {
      // A cab at the front and a box body behind it.
      const float box_end = x0 + p.len * 0.70f;
      body(pen, c, p, rear_w, front_w);
      // Painted over the rear 70% of the lower body, up to x = 0.92; the cab's glasshouse starts
      // further forward, at about x = 1.20.
      pen.box(x0, p.sill + 0.1f, box_end, p.roof + 0.15f, c.trim);
      pen.box(x0 + 0.06f, p.sill + 0.16f, box_end - 0.06f, p.roof + 0.09f, shade(c.trim, 0.12f));
      pen.text({(x0 + box_end) * 0.5f, (p.sill + p.roof) * 0.5f + 0.1f}, "DIRTLINE", 0.34f,
               Color::hex(0xf5f7fa));
      cabin(pen, c, p);
      for (Vec2 w : {rear_w, front_w}) wheel(pen, w, p.wheel, turn, true);
      wheel(pen, rear_w - Vec2{p.wheel * 2.2f, 0}, p.wheel, turn, true);
      return;
    }
    default:
      break;
  }
  body(pen, c, p, rear_w, front_w);
  if (c.kind == Kind::pickup) {
    // The open bed behind the cab.
    const float bed_end = x0 + p.len * p.glass_rear;
    // The bed ends exactly where the glasshouse begins, because both use glass_rear; on the pickup
    // that is x = -0.43.
    pen.box(x0 + 0.04f, p.belt - 0.06f, bed_end, p.belt + 0.04f, shade(c.body, -0.3f));
    pen.box(x0 + 0.1f, p.belt + 0.04f, bed_end - 0.1f, p.belt + 0.12f, c.trim);
  }
  cabin(pen, c, p);
  extras(pen, c, p);
  const bool chunky = c.kind == Kind::rover || c.kind == Kind::pickup;
  // Coming after body, the wheels leave a dark ring of the arch showing: the arch is 1.18 radii
  // wide, and the tread blocks reach 1.07.
  for (Vec2 w : {rear_w, front_w}) wheel(pen, w, p.wheel, turn, chunky);
  if (c.kind == Kind::rover) pen.disc({x0 - 0.06f, p.belt - 0.2f}, 0.26f, kTyre, 20);
  if (c.kind == Kind::coupe) pen.box(x0 + 0.02f, p.belt, x0 + 0.32f, p.belt + 0.08f, kTrimDark);
}

}  // namespace

// Uses the same fallback to vehicle 0 as draw, so the two agree for an index out of range. The
// result is the plan's body length and leaves out overhangs, such as the bumpers' 0.04 at each end
// or the rover's spare wheel, which reaches 0.32 behind the tail.
float length(int index) {
  if (index < 0 || index >= kVehicles) index = 0;
  if (index < kBikes) return 2.3f;
  return plan_of(kCars[index - kBikes].kind).len;
}

void draw(Pen pen, int index, float wheel_turn) {
  if (index < 0 || index >= kVehicles) index = 0;
  if (index < kBikes) {
    // The third argument repeats after ten bikes, so bike 12 passes 2 as bike 2 does, but with its
    // own colours.
    draw_bike_art(pen, kBikeLooks[index], index % 10, wheel_turn);
    return;
  }
  // pen is a copy, so the caller's pen keeps its own segment counts.
  pen.disc_segments = pen.ring_segments = 28;
  draw_car(pen, kCars[index - kBikes], wheel_turn);
}

}  // namespace vehicle_art
