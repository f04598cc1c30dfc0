#include "bike/bike_controller.h"

#include <engine/audio.h>
#include <engine/check.h>
#include <engine/input.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>

#include "bike/bike_autopilot.h"
#include "bike/bike_builder.h"
#include "bike/bike_names.h"
#include "bike/particle_emitter.h"
#include "bike/race_link.h"
#include "bike/skid_trail.h"
#include "bike/stunt_controller.h"
#include "bike/touch_controls.h"
#include "state/launch_options.h"

// Construction, before the first frame, and the frame of the physics step shared by every
// bike. The player's branch is in bike_controller_player.cpp, the computer rider's in
// bike_ai.cpp.

namespace {
// The lean-back pose fires while the chassis is turned more than this nose up...
constexpr float kLeanPoseFrom = 20;
// ...or less than this (0 … 360 degrees, so 315 is 45 degrees nose down).
constexpr float kLeanPoseTo = 315;
constexpr float kLeanToAngularVelocity = -120;  // degrees per second per unit of lean
constexpr float kEngineVolumeAtStart = 0.4f;
constexpr float kFinishFreezeDelay = 0.6f;
constexpr float kSuspensionAngle = 90;
constexpr float kDustFullSpeed = 18;  // units/s: the thickest dust
}  // namespace

uint32_t BikeController::probe_layers() { return ~(1u << kBikeLayer); }

void BikeController::on_create() {
  register_operation(std::string(bike_names::ResetForce), [this] { ResetForce(); });
  register_operation(std::string(bike_names::RemoveBlastEff), [this] { RemoveBlastEff(); });
  register_operation(std::string(bike_names::EnableResettingImg), [this] { EnableResettingImg(); });
  register_operation(std::string(bike_names::ResetBike), [this] { ResetBike(); });
}

void BikeController::on_start() {
  if (groundedSource) groundedSource->volume = kEngineVolumeAtStart;
  particleSystems = trailObject ? trailObject->get_component<ParticleEmitter>() : nullptr;

  enableControlls = false;
  set_dust_shown(false);
  set_skid(false);
  needCharAnimation = false;
  inair = true;

  stuntController = game_object()->get_component<StuntController>();
  instance = this;

  body_ = game_object()->get_component<eng::Rigidbody2D>();
  if (body_ && COM) body_->set_center_of_mass(COM->transform().local_position().xy());

  wheelradius = 0;
  if (frontwheel)
    if (auto* c = frontwheel->game_object()->get_component<eng::CircleCollider2D>()) {
      const eng::Vec3 s = frontwheel->transform().lossy_scale();
      wheelradius = c->radius() * std::max(std::fabs(s.x), std::fabs(s.y));
    }
  holded = 0;

  for (eng::WheelJoint2D* joint : game_object()->get_components<eng::WheelJoint2D>()) {
    eng::JointSuspension2D s = joint->suspension();
    s.angle = kSuspensionAngle;
    joint->set_suspension(s);
  }

  if (controltype == controlType::PLAYER) {
    if (frontwheel) bikeParts.push_back(frontwheel->game_object());
    if (backwheel) bikeParts.push_back(backwheel->game_object());
    if (bikeBody) bikeParts.push_back(bikeBody);
    create_controls_overlay();
  }
}

void BikeController::create_controls_overlay() {
  register_touch_controls_resource();
  const eng::Prefab* prefab = eng::World::get().resource(std::string(bike_names::ControlsResource));
  ENG_CHECK(prefab);
  eng::GameObject* overlay = eng::instantiate(*prefab, {});
  RaceLink::set_ui_canvas(overlay);
  UICamera = overlay->get_component_in_children<eng::Camera>(true);
  // The autopilot rides on the bike, not on the overlay: the finish hides the overlay, and the
  // autopilot still ends a headless run after it.
  if (LaunchOptions::get().autopilot) {
    auto& pilot = game_object()->add_component<BikeAutopilot>();
    pilot.bike = this;
    pilot.overlay = overlay;
  }
  overlay->set_active(true);
}

bool BikeController::stunt_running() const {
  return stuntController && stuntController->isdoingStunt;
}

void BikeController::on_fixed_update() {
  if (!RaceLink::race_started()) {
    _horizontal = 0;
    _vertical = 0;
    return;
  }
  if (!enableControlls) {
    start_sequence(FreezPlayer(kFinishFreezeDelay));
    return;
  }
  if (!body_ || !frontwheel || !backwheel) return;

  probe_ground();
  BikeDirection = (frontwheel->position() - backwheel->position()).normalized();
  // The lean read in the previous step: input read below acts from the next step on.
  angvel = _horizontal * kLeanToAngularVelocity;

  float angle = std::fmod(transform().local_euler().z, 360.0f);
  if (angle < 0) angle += 360;
  if (!stunt_running() && angle > kLeanPoseFrom && angle < kLeanPoseTo && !stuntonetime)
    StuntOneTime();

  // Crash watch (bike/bike_crash.cpp): a crashed or fallen bike breaks apart here.
  crash_watch();

  drive_engine_push_ = 0;
  if (controltype == controlType::PLAYER)
    player_step();
  else if (!aiCrashed)
    ai_step();
  fade_drive();
}

void BikeController::probe_ground() {
  const eng::Physics2D::Asker asker("wheel probes");
  const float r = wheelradius + 0.01f;
  const eng::Vec2 up = transform().up();
  // Both in one look into the world: the wheels lie close together.
  const eng::Physics2D::Ray rays[] = {{frontwheel->position() - up * r, -up, r},
                                      {backwheel->position() - up * r, -up, r}};
  eng::RaycastHit2D hits[2];
  eng::Physics2D::raycasts(rays, 2, hits, probe_layers());
  rayHit_front = hits[0];
  rayHit_back = hits[1];
}

void BikeController::EngineSoundDisable() {
  if (groundedSource) groundedSource->set_enabled(false);
}

void BikeController::EngineSound() {}

void BikeController::enable_engine_sound() {
  if (groundedSource) groundedSource->set_enabled(true);
}

void BikeController::StuntOneTime() {
  if (stuntController) stuntController->LeanBackwardStunt();
  stuntonetime = true;
}

void BikeController::IdleOneTime() {
  if (stuntController) stuntController->SittingIdle();
  idleOneTime = true;
}

void BikeController::on_update() {
  crash_frame();
  dust_frame();
  if (controltype == controlType::PLAYER) engine_sound_frame();
}

void BikeController::on_late_update() { hazard_hold(); }

void BikeController::set_trail_shown(bool on) {
  if (trailObject && trailObject->active_self() != on) trailObject->set_active(on);
}

void BikeController::set_dust_shown(bool on) {
  if (dirtParticleEffect && dirtParticleEffect->active_self() != on)
    dirtParticleEffect->set_active(on);
}

void BikeController::dust_frame() {
  if (!dirtParticleEffect || !body_ || !dirtParticleEffect->active_self()) return;
  if (!dust_) {
    dust_ = dirtParticleEffect->get_component<ParticleEmitter>();
    if (!dust_) return;
    dust_rate_ = dust_->rate;
    dust_size_ = dust_->end_size;
    dust_speed_ = dust_->speed;
  }
  // A slow bike leaves a thin puff; at the cap a thick, fast-spreading plume.
  const float s = std::clamp(std::abs(body_->velocity().x) / kDustFullSpeed, 0.0f, 1.0f);
  dust_->rate = dust_rate_ * (0.3f + 1.4f * s);
  dust_->end_size = dust_size_ * (0.6f + 0.9f * s);
  dust_->speed = dust_speed_ * (0.6f + 0.8f * s);
}

void BikeController::set_skid(bool on) {
  if (skidTrailRenderer) skidTrailRenderer->emitting = on;
}
