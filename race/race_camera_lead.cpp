/*
 * Shifts the camera from its rest position inside its rig: sideways toward where the followed bike
 * is heading, and up and back as it gets faster. Each late update measures the bike's speed from
 * its change of position, eases it, and turns it into an offset from the place recorded on start.
 */
#include "race/race_camera_lead.h"

#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>

#include "race/smooth_follow.h"

namespace {
// A move longer than this in one frame is a jump (a reset, a new target), not speed.
constexpr float kJump = 6.0f;
}  // namespace

void RaceCameraLead::on_start() { rest_ = transform().local_position(); }

void RaceCameraLead::on_late_update() {
  eng::GameObject* rig = game_object()->parent();
  SmoothFollow* follow = rig ? rig->get_component<SmoothFollow>() : nullptr;
  const eng::GameObject* bike = follow && follow->setPlyaerBike ? follow->playerBike : nullptr;
  const float dt = eng::time().delta_time;
  if (!bike || bike->destroyed()) {
    // Makes the next bike seen start from a fresh position, with no speed measured across the gap.
    has_last_ = false;
    return;
  }
  const eng::Vec3 at = bike->transform().position();
  if (dt > 0 && has_last_ && bike == followed_) {
    const eng::Vec2 moved{at.x - last_.x, at.y - last_.y};
    // A jump leaves the eased speed alone, but the new position is still stored below.
    if (moved.length() < kJump) {
      const eng::Vec2 v = moved * (1.0f / dt);
      // Capped at 1, so a frame longer than `easing` lands on the measured speed without
      // overshooting.
      const float k = std::min(1.0f, dt / easing);
      speed_ = speed_ + (v - speed_) * k;
    }
  }
  followed_ = bike;
  last_ = at;
  has_last_ = true;

  const float vx = speed_.x;
  const eng::Camera* cam = game_object()->get_component<eng::Camera>();
  const float aspect = cam ? cam->aspect() : referenceAspect;
  // At three quarters of the reference aspect the lead shrinks to three quarters; it never drops
  // below half or grows past full.
  const float narrow = std::clamp(aspect / referenceAspect, 0.5f, 1.0f);
  const float lead = narrow * (vx >= 0 ? std::min(vx * leadPerSpeed, maxLead)
                                       : std::max(vx * backLeadPerSpeed, -maxBackLead));
  const float pull = std::clamp(speed_.length() / fullSpeed, 0.0f, 1.0f);
  transform().set_local_position(
      {rest_.x + lead, rest_.y + pull * pullUp, rest_.z - pull * pullBack});
}
