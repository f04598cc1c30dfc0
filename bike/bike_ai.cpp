#include <engine/object.h>
#include <engine/physics.h>
#include <engine/sequence.h>
#include <engine/time.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bike/bike_controller.h"
#include "bike/stunt_controller.h"
#include "state/track_tags.h"

// The computer rider's branch of the physics step: stuck recovery, the throttle ramp of its
// strength, the drive on the ground, and in the air the pitch steering by three terrain probes
// from `rayCastPivote` and one random stunt per phase high above the ground. A computer rider
// never touches its own lean, so its `angvel` is 0 and it is never speed-capped or levelled
// on the ground.

namespace {
// Stuck recovery: after this much slow, grounded physics time the rider backs off, and the
// recovery sequence clears the count this long after.
constexpr float kStuckSeconds = 3;
constexpr float kRecoveryDelay = 0.3f;
constexpr float kBackOffThrottle = -1;  // the throttle is forced at least this far back
constexpr float kBackOffStep = 0.1f;
constexpr float kSlowSpeed = 1;  // units/s: at or below this forward speed the rider is stuck

constexpr float kProbeLength = 40;  // units, the three terrain probes
constexpr float kStuntProbeLength = 10;
constexpr float kSlantTurn = -120;  // degrees from the chassis's up: forward, 30° below level

struct Ramp {
  float step;     // throttle added per physics step
  float ceiling;  // throttle it never exceeds
};
// Indexed by Difficulty: easy, medium, hard, extrahard.
constexpr std::array<Ramp, 4> kRamps{
    {{0.08f, 1.0f}, {0.125f, 1.5f}, {0.35f, 1.85f}, {0.41f, 1.9f}}};

// Air torque on the chassis (N·m, positive raises the nose of a bike facing +x), by what the
// probes found and by strength.
struct AirTorque {
  float all_three;       // forward, down and slanted rays all hit: a rise ahead, nose up
  float slant_and_down;  // ground ahead and below: nose up a little
  float down_only;       // ground only straight below: nose down
};
constexpr std::array<AirTorque, 4> kAirTorques{
    {{500, 200, -200}, {700, 350, -350}, {750, 450, -450}, {850, 500, -500}}};

// How each strength rides the ground, beyond its throttle ramp: the forward speed up to which
// it drives (units/s; the drive's own window stops every bike at 18), and how much of its drive
// it keeps up on a climb (a rise steeper than kClimbDegrees), where a weaker rider lets the
// bike slow down.
struct Pace {
  float cruise;      // drives only while slower than this
  float climb_gain;  // drive force share on climbs (1: the plain drive)
};
constexpr std::array<Pace, 4> kPaces{{{11.0f, 0.8f}, {15.0f, 1.0f}, {16.5f, 1.2f}, {18.0f, 1.45f}}};
constexpr float kClimbDegrees = 8;

size_t strength(BikeController::Difficulty d) {
  return std::min<size_t>(static_cast<size_t>(d), kRamps.size() - 1);
}

bool probe(eng::Vec2 from, eng::Vec2 dir, float length) {
  return eng::Physics2D::ray_hits(from, dir, length, BikeController::probe_layers());
}

// Whether a probe of `length` along the same ray as `longer` (a longer one) would hit: read
// from where the longer one hit, unless that lies too close to the shorter one's end to tell
// (then the shorter probe is cast after all).
bool probe_within(eng::Vec2 from, eng::Vec2 dir, float length, const eng::RaycastHit2D& longer) {
  constexpr float kUnsure = 0.01f;  // units around the end, far above the rays' rounding
  if (!longer || longer.distance > length + kUnsure) return false;
  if (longer.distance < length - kUnsure) return true;
  return probe(from, dir, length);
}
}  // namespace

void BikeController::ai_step() {
  if (!body_) return;
  if (!lane_apart_) keep_out_of_player_lane();
  const float dt = eng::Time::fixed_delta_time;

  // 1. Stuck recovery. While the count stays at 3 s or more every step backs off again and
  // starts another recovery; the first one to end clears the count.
  if (isAiStrucked) {
    aiStruckedCount += dt;
    if (aiStruckedCount >= kStuckSeconds) {
      _vertical = std::min(_vertical - kBackOffStep, kBackOffThrottle);
      start_sequence(UnFreezAi(kRecoveryDelay));
    }
  }

  // 2. Throttle ramp (also in a recovering step, after the back-off).
  const Ramp& ramp = kRamps[strength(difficulty)];
  _vertical = std::min(_vertical + ramp.step, ramp.ceiling);

  // 3. The chassis's rotation before anything of this step turns it.
  const float r0 = body_->rotation();

  // 4. On the ground: drive, and note whether the rider is crawling.
  if (back_grounded()) {
    if (angvel < 0) return;
    const Pace& pace = kPaces[strength(difficulty)];
    const float vx = body_->velocity().x;
    const bool climbing = eng::delta_angle(0, r0) > kClimbDegrees;
    if (vx < pace.cruise)
      ApplyTorqueBike(climbing ? static_cast<int>(static_cast<float>(speed) * pace.climb_gain)
                               : speed);
    isAiStrucked = vx <= kSlowSpeed;
    return;
  }

  // 5. In the air: steer the pitch by what lies ahead and below.
  if (!rayCastPivote) return;
  const eng::Physics2D::Asker asker("rider look-ahead");
  const eng::Transform& pivot = rayCastPivote->transform();
  const eng::Vec2 from = pivot.position().xy();
  const eng::Vec2 down = -pivot.up();
  const bool forward_hit = probe(from, pivot.right(), kProbeLength);
  const eng::RaycastHit2D below =
      eng::Physics2D::raycast(from, down, kProbeLength, BikeController::probe_layers());
  const bool down_hit = static_cast<bool>(below);
  const bool slant_hit = probe(from, transform().up().rotated(kSlantTurn), kProbeLength);
  const AirTorque& torque = kAirTorques[strength(difficulty)];
  if (forward_hit && down_hit && slant_hit)
    body_->add_torque(torque.all_three);
  else if (slant_hit && down_hit)
    body_->add_torque(torque.slant_and_down);
  else if (down_hit)
    body_->add_torque(torque.down_only);
  else  // nothing within reach below: turn toward level by the step time's fraction
    body_->set_rotation(r0 + eng::delta_angle(r0, 0) * dt);

  // 6. One random stunt per phase more than 10 units above the ground: read from the down
  // probe, or with nothing below (the chassis was just turned) asked again as before, which
  // also catches the physics world up with that turn at the same moment.
  if (down_hit ? probe_within(from, down, kStuntProbeLength, below)
               : probe(from, down, kStuntProbeLength)) {
    aiStunts = false;
  } else if (!aiStunts) {
    PerFormAiStunts();
    aiStunts = true;
  }
}

// The track objects stand in the player's lane; a computer rider rides 2 to 10 units deeper and
// passes behind them. Hurdles, boxes and coins are triggers it has no handler for; the solid
// balls are taken out of its way here.
void BikeController::keep_out_of_player_lane() {
  lane_apart_ = true;
  std::vector<eng::Collider2D*> mine;
  game_object()->get_components_in_children<eng::Collider2D>(mine, true);
  for (eng::GameObject* ball : eng::find_objects_with_tag(std::string(track_tags::Ball)))
    for (eng::Collider2D* theirs : ball->get_components<eng::Collider2D>())
      for (eng::Collider2D* own : mine) eng::Physics2D::ignore_collision(own, theirs);
}

eng::Sequence BikeController::UnFreezAi(float delay) {
  co_await eng::wait(delay);
  aiStruckedCount = 0;
  isAiStrucked = false;
}

void BikeController::PerFormAiStunts() {
  if (stuntController) stuntController->PerformRandomStunt();
}
