/*
 * Rides the bike without a player. Each frame ride() reads the chassis and probes the terrain to
 * decide which buttons it wants, and apply() turns changes in that set into touches held or
 * released on the overlay's buttons. Menus that hold up the ride are tapped through the same
 * input. Timers for backing off, jumping and being stuck carry over between frames, so one
 * decision can last for several of them.
 */
#include "bike/bike_autopilot.h"

#include <engine/automation.h>
#include <engine/engine.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "bike/bike_controller.h"
#include "bike/bike_names.h"
#include "bike/stunt_controller.h"
#include "state/track_tags.h"

namespace {
constexpr float kMenuTapPeriod = 0.5f;  // real seconds between taps on the same screen

constexpr float kGroundNoseUpLimit = 26;     // degrees over the slope: lean forward
constexpr float kGroundNoseDownLimit = -22;  // degrees under the slope: pull up
constexpr float kAirDeadBand = 9;            // degrees of landing-angle error left alone
constexpr float kAirHardPull = 35;           // error that also needs the lean-back button
constexpr float kLandingNoseUp = 6;          // land slightly rear wheel first
constexpr float kLookAheadTime = 0.15f;      // seconds of turn counted into the error
constexpr float kStuckSpeed = 0.8f;          // units/s
constexpr float kStuckTime = 1.5f;           // seconds slow before backing off
constexpr float kBackOffTime = 0.6f;
constexpr float kJumpHold = 0.08f;
constexpr float kJumpCooldown = 0.8f;
constexpr float kProbeHeight = 25;  // rays start this far above the point asked about
constexpr float kProbeLength = 200;

bool is_hazard(const eng::Collider2D* c) {
  if (!c) return false;
  const std::string& t = c->tag();
  return t == track_tags::Hurdle || t == track_tags::Ball || t == track_tags::Wooden;
}
}  // namespace

bool BikeAutopilot::holding(std::string_view button) const {
  for (int b = 0; b < kButtons; ++b)
    if (names_[b] == button) return touches_[b] >= 0;
  return false;
}

// Wanting nothing releases the held touches, which would otherwise stay down while the autopilot
// is off.
void BikeAutopilot::on_disable() {
  Want none;
  apply(none);
}

void BikeAutopilot::on_update() {
  const eng::Physics2D::Asker asker("autopilot");
  tap_menus();
  apply(ride());
  // A headless ride on its own ends a little after the finish; a script decides for itself.
  const eng::Automation* script = eng::Automation::get();
  if (bike && bike->reachedFinish && quit_after_finish > 0 && eng::Engine::get().headless() &&
      !(script && script->has_script())) {
    // A negative count means the wait has not begun; the first finished frame sets it to 0 and
    // later ones add real time.
    since_finish_ = since_finish_ < 0 ? 0 : since_finish_ + eng::time().unscaled_delta_time;
    if (since_finish_ >= quit_after_finish) eng::Engine::get().quit("quit");
  }
}

// Looked for twice a second (real time): a search runs over every object of the scene.
void BikeAutopilot::tap_menus() {
  menu_cooldown_ -= eng::time().unscaled_delta_time;
  if (menu_cooldown_ > 0) return;
  menu_cooldown_ = kMenuTapPeriod;
  if (bike && bike->enableControlls) return;  // riding: nothing stands in the way
  for (std::string_view name : {bike_names::skipBtn, bike_names::helpContinueBtn}) {
    eng::GameObject* o = eng::find_object(std::string(name));
    if (o && o->active_in_hierarchy()) {
      eng::Input::get()->tap(o);
      // One tap per look: the next button is considered only after another half second.
      return;
    }
  }
}

// On a miss y is left as it was, so callers must test the result first.
bool BikeAutopilot::ground_at(float x, float from_y, float& y) const {
  const eng::RaycastHit2D h =
      eng::Physics2D::raycast({x, from_y}, {0, -1}, kProbeLength, BikeController::probe_layers());
  if (!h) return false;
  y = h.point.y;
  return true;
}

// Degrees of slope between two points 1.4 units apart: a rise of 0.7 gives about 26.6. If either
// probe misses, the ground counts as level.
float BikeAutopilot::slope_at(float x, float from_y) const {
  // Both probes in one look into the world.
  const eng::Physics2D::Ray rays[] = {{{x - 0.7f, from_y}, {0, -1}, kProbeLength},
                                      {{x + 0.7f, from_y}, {0, -1}, kProbeLength}};
  eng::RaycastHit2D hits[2];
  eng::Physics2D::raycasts(rays, 2, hits, BikeController::probe_layers());
  if (!hits[0] || !hits[1]) return 0;
  return std::atan2(hits[1].point.y - hits[0].point.y, 1.4f) * eng::kRad2Deg;
}

// Steps the fall under gravity alone for about 4 s. On a hit, x and t are the landing place and
// time; on a miss they are where the search stopped. The bike and its chassis must exist, which
// ride() checks.
bool BikeAutopilot::predict_landing(float& x, float& t) const {
  eng::Rigidbody2D* body = bike->chassis();
  eng::Vec2 p = body->position() - eng::Vec2{0, 0.8f};  // about the wheels' bottom
  eng::Vec2 v = body->velocity();
  const float g = eng::Physics2D::gravity().y * body->gravity_scale();
  // Follow the flight in short chords and ask along each where it first meets the ground; the
  // chords are asked a few at a time (one look into the world for each batch).
  constexpr float dt = 0.1f;
  constexpr size_t kBatch = eng::Physics2D::kMostRays;
  std::array<eng::Physics2D::Ray, kBatch> chords;
  std::array<float, kBatch> chord_t, chord_length;
  std::array<eng::RaycastHit2D, kBatch> hits;
  t = 0;
  while (t < 4) {
    size_t n = 0;
    for (; n < kBatch && t < 4; t += dt) {
      const eng::Vec2 next = p + v * dt + eng::Vec2{0, 0.5f * g * dt * dt};
      v.y += g * dt;
      const eng::Vec2 chord = next - p;
      const float length = chord.length();
      // A chord without length has no direction to cast along.
      if (length > 0) {
        chords[n] = {p, chord, length};
        // By the time a batch is answered t has run past its chords, so each keeps its own start
        // time.
        chord_t[n] = t;
        chord_length[n] = length;
        ++n;
      }
      p = next;
    }
    eng::Physics2D::raycasts(chords.data(), n, hits.data(), BikeController::probe_layers());
    for (size_t i = 0; i < n; ++i) {
      if (!hits[i]) continue;
      x = hits[i].point.x;
      // The chords are in flight order, so the first hit is the landing. A chord starting at 0.3 s
      // and hit 40% along gives 0.34 s.
      t = chord_t[i] + dt * std::clamp(hits[i].distance / chord_length[i], 0.0f, 1.0f);
      return true;
    }
  }
  x = p.x;
  return false;
}

// No ground ahead, or ground more than 3 units lower, counts as a gap: 1.9 ahead against 5 here
// does, 2.5 does not. With no ground under the bike the answer is false.
bool BikeAutopilot::gap_ahead(float look) const {
  const eng::Vec2 p = bike->chassis()->position();
  float here = 0, there = 0;
  if (!ground_at(p.x, p.y + 2, here)) return false;
  // Starting high above the bike lets the probe also find ground that rises ahead.
  return !ground_at(p.x + look, p.y + kProbeHeight, there) || there < here - 3;
}

// Casts two rays at different heights along the chassis's pitch. Only the collider reported for
// each ray is judged, so plain ground in front of a hazard hides it.
bool BikeAutopilot::obstacle_ahead(float look) const {
  const eng::Vec2 p = bike->chassis()->position();
  const eng::Vec2 dir = bike->transform().right();
  const eng::Physics2D::Ray rays[] = {{p + eng::Vec2{0.9f, -0.4f}, dir, look},
                                      {p + eng::Vec2{0.9f, 0.1f}, dir, look}};
  eng::RaycastHit2D hits[2];
  eng::Physics2D::raycasts(rays, 2, hits, BikeController::probe_layers(), true);
  return (hits[0] && is_hazard(hits[0].collider)) || (hits[1] && is_hazard(hits[1].collider));
}

BikeAutopilot::Want BikeAutopilot::ride() {
  Want w;
  // An empty want also lets go of whatever was held when control is taken away.
  if (!bike || !bike->chassis() || !bike->enableControlls) return w;
  const float dt = eng::time().delta_time;
  jump_cooldown_ -= dt;
  const float angle = eng::wrap_angle(bike->chassis()->rotation());
  const bool grounded = bike->back_grounded() || bike->front_grounded();
  const eng::Vec2 p = bike->chassis()->position();

  // Comes before the ground test, so a back-off runs its full time even if the wheels leave the
  // ground.
  if (backing_off_ > 0) {
    backing_off_ -= dt;
    w.on[backward] = true;
    return w;
  }
  if (grounded) {
    stunt_done_ = false;
    const float vx = bike->chassis()->velocity().x;
    // The speed is signed, so rolling backward counts as stuck too; a single faster frame restarts
    // the count.
    stuck_time_ = vx < kStuckSpeed ? stuck_time_ + dt : 0;
    if (stuck_time_ > kStuckTime) {
      stuck_time_ = 0;
      backing_off_ = kBackOffTime;
    }
    w = ride_ground(angle, slope_at(p.x, p.y + 2));
    // Looks further ahead at speed: 3 units at 10 units/s, and never less than 1.5.
    const float look = std::max(1.5f, vx * 0.3f);
    if (bike->back_grounded() && jump_cooldown_ <= 0 && (gap_ahead(look) || obstacle_ahead(look))) {
      jump_cooldown_ = kJumpCooldown;
    }
    // The cooldown doubles as the press timer: set to 0.8, it keeps the button down while above
    // 0.72, about 0.08 s, and bars another jump until it reaches 0.
    if (jump_cooldown_ > kJumpCooldown - kJumpHold) w.on[jump] = true;
    return w;
  }
  return ride_air(angle);
}

BikeAutopilot::Want BikeAutopilot::ride_ground(float angle, float slope) {
  Want w;
  // The pitch is judged against the slope: at 50 degrees on a 20 degree climb the nose is 30 over,
  // past the limit of 26.
  const float rel = eng::wrap_angle(angle - slope);
  if (rel > kGroundNoseUpLimit) {
    w.on[lean_forward] = true;  // alone: the throttle stays and the nose comes down
  } else {
    w.on[forward] = true;
    if (rel < kGroundNoseDownLimit) w.on[lean_back] = true;
  }
  return w;
}

// Steers toward the slope at the predicted landing point. At 20 degrees, turning 100 degrees/s
// with the landing 1 s away over a 10 degree slope, the error is 20 + 15 - 16 = 19, so it leans
// forward.
BikeAutopilot::Want BikeAutopilot::ride_air(float angle) {
  Want w;
  float land_x = 0, land_t = 0;
  const bool lands = predict_landing(land_x, land_t);
  const float top = bike->chassis()->position().y + kProbeHeight;
  const float target = (lands ? slope_at(land_x, top) : 0) + kLandingNoseUp;
  // Turn is not counted beyond the moment of landing.
  const float turn = bike->chassis()->angular_velocity() * std::min(kLookAheadTime, land_t);
  const float err = eng::wrap_angle(angle + turn - target);
  if (err > kAirDeadBand) {
    w.on[lean_forward] = true;
  } else if (err < -kAirDeadBand) {
    w.on[forward] = true;
    if (err < -kAirHardPull) w.on[lean_back] = true;
  }
  // One stunt per flight, and only with enough air time left and the pitch within 25 degrees of
  // the target; touching the ground allows the next.
  if (stunt_air_time > 0 && !stunt_done_ && land_t > stunt_air_time && std::fabs(err) < 25) {
    if (!stunt_button_) stunt_button_ = eng::find_object(std::string(bike_names::stuntBtn));
    eng::GameObject* stunt = stunt_button_;
    if (stunt && stunt->active_in_hierarchy()) {
      eng::Input::get()->tap(stunt);
      stunt_done_ = true;
    }
  }
  return w;
}

// Acts only where the wanted state differs from the held one, so a button kept down stays one
// continuous touch.
void BikeAutopilot::apply(const Want& w) {
  eng::Input* in = eng::Input::get();
  if (!in) return;
  eng::GameObject* root = overlay;
  for (int b = 0; b < kButtons; ++b) {
    if (w.on[b] && touches_[b] < 0) {
      eng::GameObject* target = root ? root->find_descendant(std::string(names_[b])) : nullptr;
      // If the button is missing or inactive no touch is recorded, and the press is tried again on
      // the next frame that wants it.
      if (target && target->active_in_hierarchy()) touches_[b] = in->hold_touch_on(target);
    } else if (!w.on[b] && touches_[b] >= 0) {
      in->release_touch(touches_[b]);
      touches_[b] = -1;
    }
  }
}
