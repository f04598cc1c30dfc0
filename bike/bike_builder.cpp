#include "bike/bike_builder.h"

#include <engine/audio.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>

#include <algorithm>
#include <string>

#include "audio/clip_library.h"
#include "bike/bike_animator.h"
#include "bike/bike_controller.h"
#include "bike/bike_drawing.h"
#include "bike/bike_names.h"
#include "bike/char_controller.h"
#include "bike/particle_emitter.h"
#include "bike/rider_drawing.h"
#include "bike/skid_trail.h"
#include "bike/stunt_controller.h"
#include "bike/suspension_drawing.h"
#include "bike/wheel_drawing.h"
#include "state/bike_table.h"

namespace {
// How every bike sits in the physics world. The bike table gives each bike's masses, drive,
// wheels and springs; these are common to all bikes.
// Damps the imposed lean: the throttle's nose-up pull (62 degrees/s asked) turns the chassis
// at about 45 degrees/s, so throttle alone holds the bike within a couple of degrees of level
// on flat ground and lands it from level 1's jumps at under 46 degrees (53 and more, riding on
// the back wheel, with 4).
constexpr float kChassisAngularDamping = 20;
// A little rolling resistance: the wheels' spin is damped. The taper toward the cap is the
// engine's fade (BikeController::engine_fade), not this.
constexpr float kWheelAngularDamping = 0.6f;
constexpr float kWheelFriction = 1.2f;
constexpr float kChassisFriction = 0.4f;
constexpr float kAxleDrop = 0.38f;  // wheel centres below the chassis origin at rest
constexpr float kChassisHeight = 0.36f;
constexpr float kChassisLength = 0.78f;  // × wheelbase
constexpr float kChassisLift = 0.04f;    // the box's centre above the chassis origin
// Where the drawn and effect parts sit. x is given for the reference bike (half wheelbase
// 0.7) and stretches with a longer or shorter wheelbase; y is as given.
constexpr float kReferenceHalfBase = 0.7f;
constexpr eng::Vec2 kSteeringHead{0.36f, 0.3f};
constexpr eng::Vec2 kSwingArmPivot{-0.12f, -0.12f};
constexpr eng::Vec2 kTrailAt{-0.84f, 0.1f};
// The dust: this far behind the back wheel, this high above the ground under it.
constexpr float kDustBehind = 0.1f;
constexpr float kDustAboveGround = 0.05f;
constexpr eng::Vec2 kLooseRiderAt{0, 0.3f};
constexpr eng::Vec2 kGroundProbeAt{0.2f, 0.1f};

const BikeTable& table() {
  static const BikeTable t = [] {
    auto r = BikeTable::load();
    if (!r) {
      eng::error_log(r.error());
      return BikeTable{};
    }
    return r.value();
  }();
  return t;
}

struct Look {
  BikeLook bike;
  eng::Color helmet, jacket, pants;
  int number = 1;
  int model = 0;  // garage model: the drawing's silhouette
};

eng::CollisionFilter2D bike_filter() {
  eng::CollisionFilter2D f;
  f.group = kBikeCollisionGroup;
  return f;
}

eng::GameObject* child(const char* name, eng::GameObject* parent, eng::Vec2 local) {
  eng::GameObject* o = eng::GameObject::create(name, parent);
  o->layer = kBikeLayer;
  o->transform().set_local_position({local, 0});
  return o;
}

eng::Rigidbody2D* make_wheel(const char* name, eng::GameObject* root, eng::Vec2 local, float radius,
                             float mass, float gravity_scale, BikeAnimator* anim) {
  eng::GameObject* w = child(name, root, local);
  auto& rb = w->add_component<eng::Rigidbody2D>();
  rb.set_mass(mass);
  rb.set_gravity_scale(gravity_scale);
  rb.set_angular_damping(kWheelAngularDamping);
  auto& col = w->add_component<eng::CircleCollider2D>();
  col.set_radius(radius);
  col.set_friction(kWheelFriction);
  col.set_filter(bike_filter());
  // The visible wheel is the wheel's first child.
  eng::GameObject* mesh = child((std::string(name) + "Mesh").c_str(), w, {});
  auto& d = mesh->add_component<WheelDrawing>();
  d.radius = radius;
  d.chassis = root;
  d.anim = anim;
  return &rb;
}

void add_joint(eng::GameObject* root, eng::Rigidbody2D* wheel, eng::Vec2 anchor,
               const BikeTuning& t) {
  auto& j = root->add_component<eng::WheelJoint2D>();
  j.set_connected_body(wheel);
  j.set_anchor(anchor);
  eng::JointSuspension2D s;
  s.angle = 90;
  s.frequency = t.suspensionFrequency;
  s.damping_ratio = t.dampingRatio;
  j.set_suspension(s);
}

// The loose rider's pose: sprawled, limbs thrown out.
BikePose sprawled(BikePose pose) {
  pose.torso = 100;
  pose.hip = {0, 0};
  pose.foot_near = {-0.8f, -0.1f};
  pose.foot_far = {-0.7f, 0.1f};
  pose.hand_near = {0.6f, 0.3f};
  pose.hand_far = {0.5f, -0.1f};
  return pose;
}

// The chassis: its physics body and box.
void add_chassis(eng::GameObject* root, const BikeTuning& t) {
  auto& body = root->add_component<eng::Rigidbody2D>();
  body.set_mass(t.chassisMass);
  body.set_gravity_scale(t.gravityScale);
  body.set_angular_damping(kChassisAngularDamping);
  auto& box = root->add_component<eng::BoxCollider2D>();
  box.set_size({t.wheelBase * kChassisLength, kChassisHeight});
  box.set_offset({0, kChassisLift});
  box.set_friction(kChassisFriction);
  box.set_filter(bike_filter());
}

// Both wheels on their suspension joints, and the centre of mass.
void add_wheels(BikeController& bike, eng::GameObject* root, const BikeTuning& t,
                BikeAnimator& anim) {
  const float half = t.wheelBase * 0.5f;
  const eng::Vec2 front_at{half, -kAxleDrop}, back_at{-half, -kAxleDrop};
  bike.frontwheel = make_wheel("frontwheel", root, front_at, t.wheelRadius, t.frontWheelMass,
                               t.gravityScale, &anim);
  bike.backwheel =
      make_wheel("backwheel", root, back_at, t.wheelRadius, t.backWheelMass, t.gravityScale, &anim);
  add_joint(root, bike.frontwheel, front_at, t);
  add_joint(root, bike.backwheel, back_at, t);
}

// The fork and the swing arm, drawn between the chassis and the wheels.
void add_suspension_drawings(BikeController& bike, eng::GameObject* root, BikeAnimator& anim,
                             float half) {
  const float stretch = half / kReferenceHalfBase;
  bike.FSuspension = child("FSuspension", root, {half, -kAxleDrop});
  auto& fork = bike.FSuspension->add_component<SuspensionDrawing>();
  fork.part = SuspensionDrawing::Part::fork;
  fork.chassis = root;
  fork.anim = &anim;
  fork.steering_head = {kSteeringHead.x * stretch, kSteeringHead.y};

  bike.BWheelRod = child("BWheelRod", root, {kSwingArmPivot.x * stretch, kSwingArmPivot.y});
  auto& arm = bike.BWheelRod->add_component<SuspensionDrawing>();
  arm.part = SuspensionDrawing::Part::swing_arm;
  arm.chassis = root;
  arm.anim = &anim;
  arm.rear_wheel = bike.backwheel->game_object();
}

// The body panels, the rider on the bike and the loose rider a crash throws (hidden).
void add_body_and_riders(BikeController& bike, eng::GameObject* root, BikeAnimator& anim,
                         const Look& look, float half) {
  bike.bikeBody = child("bikeBody", root, {});
  auto& panels = bike.bikeBody->add_component<BikeDrawing>();
  panels.chassis = root;
  panels.anim = &anim;
  panels.body = look.bike.body;
  panels.trim = look.bike.trim;
  panels.number = look.number;
  panels.model = look.model;
  panels.half_base = half;

  auto dress = [&](RiderDrawing& r) {
    r.helmet = look.helmet;
    r.jacket = look.jacket;
    r.pants = look.pants;
  };
  bike.bikeManChar = child("bikeManChar", root, {});
  auto& rider = bike.bikeManChar->add_component<RiderDrawing>();
  rider.chassis = root;
  rider.anim = &anim;
  dress(rider);
  bike.bikeManChar->add_component<CharController>().anim = &anim;

  bike.dummyChar = child("dummyChar", root, kLooseRiderAt);
  auto& loose = bike.dummyChar->add_component<RiderDrawing>();
  dress(loose);
  loose.own_pose = sprawled(loose.own_pose);
  bike.dummyChar->set_active(false);
}

// The boost trail (hidden until a boost), the dust behind the back wheel and the skid marks.
void add_trail_and_dust(BikeController& bike, eng::GameObject* root, const BikeTuning& t,
                        float half) {
  const float stretch = half / kReferenceHalfBase;
  bike.trailObject = child("trailObject", root, {kTrailAt.x * stretch, kTrailAt.y});
  auto& trail = bike.trailObject->add_component<ParticleEmitter>();
  trail.rate = 70;
  trail.lifetime = 0.45f;
  trail.start_size = 0.07f;
  trail.end_size = 0.3f;
  trail.direction = {-1, 0.1f};
  trail.speed = 3;
  trail.spread = 12;
  trail.gravity = -0.4f;
  trail.end_color = eng::Color(0.8f, 0.85f, 1, 0);
  bike.trailObject->set_active(false);

  bike.dirtParticleEffect =
      child("dirtParticleEffect", root,
            {-half - kDustBehind, -kAxleDrop - t.wheelRadius + kDustAboveGround});
  auto& dust = bike.dirtParticleEffect->add_component<ParticleEmitter>();
  dust.rate = 30;
  dust.lifetime = 0.7f;
  dust.start_size = 0.08f;
  dust.end_size = 0.32f;
  dust.direction = {-1, 0.9f};
  dust.speed = 2.2f;
  dust.spread = 30;
  dust.gravity = 1.5f;
  dust.start_color = eng::Color(0.62f, 0.5f, 0.36f, 0.7f);
  dust.end_color = eng::Color(0.7f, 0.6f, 0.48f, 0);

  eng::GameObject* skid = child("skidTrail", root, {});
  auto& marks = skid->add_component<SkidTrail>();
  marks.wheel = bike.backwheel->game_object();
  marks.radius = t.wheelRadius;
  bike.skidTrailRenderer = &marks;
}

// The engine's looping note, started as the bike wakes.
void add_engine_sound(BikeController& bike, eng::GameObject* root) {
  auto& engine = root->add_component<eng::AudioSource>();
  engine.clip = audio::engine_note_clip();
  engine.loop = true;
  engine.play_on_awake = true;
  bike.groundedSource = &engine;
}

eng::GameObject* build_bike(const std::string& name, const BikeTuning& t, const Look& look,
                            BikeController::controlType type) {
  eng::GameObject* root = eng::GameObject::create(name);
  root->layer = kBikeLayer;
  add_chassis(root, t);
  auto& anim = root->add_component<BikeAnimator>();
  auto& bike = root->add_component<BikeController>();
  root->add_component<StuntController>();
  add_wheels(bike, root, t, anim);

  bike.controltype = type;
  bike.speed = t.speed;
  bike.BoostSpeed = t.BoostSpeed;
  bike.COM = child("COM", root, t.COM);

  const float half = t.wheelBase * 0.5f;
  add_suspension_drawings(bike, root, anim, half);
  add_body_and_riders(bike, root, anim, look, half);
  add_trail_and_dust(bike, root, t, half);
  bike.rayCastPivote = child("rayCastPivote", root, kGroundProbeAt);
  add_engine_sound(bike, root);
  return root;
}

int clamp_index(int i, int n) { return i >= 0 && i < n ? i : 0; }
}  // namespace

eng::GameObject* build_player_bike(int garage_index) {
  const GarageBike& g = table().bikes[clamp_index(garage_index, BikeTable::kGarageBikes)];
  Look look;
  look.bike = g.look;
  look.helmet = g.look.trim;
  look.jacket = g.look.body;
  look.pants = eng::Color::hex(0x24262b);
  look.number = g.bikeID + 1;
  look.model = g.bikeID;
  eng::GameObject* root =
      build_bike(kPlayerBikeName, g.tuning, look, BikeController::controlType::PLAYER);
  root->tag = std::string(bike_names::PlayerTag);
  return root;
}

eng::GameObject* build_ai_bike(int template_index) {
  const int i = clamp_index(template_index, BikeTable::kRiderTemplates);
  const RiderTemplate& r = table().riders[i];
  const GarageBike& g = table().bikes[clamp_index(r.bike, BikeTable::kGarageBikes)];
  Look look;
  look.bike = r.bikeLook;
  look.helmet = r.helmet;
  look.jacket = r.jacket;
  look.pants = r.pants;
  look.number = 20 + i;
  look.model = r.bike;
  eng::GameObject* root =
      build_bike("AiBike" + std::to_string(i), g.tuning, look, BikeController::controlType::AI);
  auto* bike = root->get_component<BikeController>();
  bike->difficulty = static_cast<BikeController::Difficulty>(r.difficulty);
  return root;
}

eng::Prefab ai_bike_prefab(int template_index) {
  return [template_index] { return build_ai_bike(template_index); };
}
