#include <engine/object.h>
#include <engine/physics.h>
#include <engine/render.h>
#include <engine/time.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bike/bike_builder.h"
#include "bike/bike_controller.h"
#include "bike/bike_drawing.h"
#include "bike/bike_names.h"
#include "bike/destroy_player.h"
#include "bike/hazard_names.h"
#include "bike/race_link.h"
#include "bike/skid_trail.h"
#include "bike/stunt_controller.h"
#include "bike/wheel_drawing.h"
#include "state/level_file.h"

// The crash: what counts as one (crash_watch, every riding physics step), the break-apart into
// loose pieces with fire, the push on the pieces, the resetting image and the reset, level,
// where the bike broke. Timeline: break at 0, pieces pushed until 0.5 s, resetting image from
// 1.5 s, bike back at 2.5 s. A computer rider goes through the same steps without the
// resetting image and without taking the race camera.
//
// While broken the bike's own chassis and wheels wait, invisible and out of the physics world,
// where it broke; the rider does not drive them (the player's branch is held, a computer rider
// counts as crashed).

namespace {
// --- what counts as a crash ---
// Points of the chassis frame (x forward, y up) that must never touch the ground: the rider's
// helmet, the tank and the tail of the bike.
constexpr eng::Vec2 kHead{-0.05f, 1.05f};
constexpr float kHeadRadius = 0.2f;
constexpr eng::Vec2 kTank{0.2f, 0.4f};
constexpr eng::Vec2 kTail{-0.85f, 0.3f};
constexpr float kTopRadius = 0.08f;
// On its back: turned more than this from level with ground this close under the chassis.
constexpr float kOnBackAngle = 110;
constexpr float kOnBackGround = 1.0f;
// Tipped over, or hung up with the rear wheel off the ground (on a gap's edge), and still for
// this long.
constexpr float kTippedAngle = 65;
constexpr float kTippedSpeed = 0.6f;
constexpr float kTippedSeconds = 1.5f;
constexpr float kTippedGround = 1.6f;
// Fallen: this far below the lower rim of a gap, or below the ground line elsewhere.
constexpr float kFallDepth = 3;
// Below everything: off the world whatever the level says.
constexpr float kBelowLevel = 25;
// A fallen bike goes back on the landing side of its gap, this far past the landing edge; so
// does a bike that broke this close to a gap (both wheels must stand on ground).
constexpr float kLandingRunOn = 3;
constexpr float kGapMargin = 1.5f;

// --- the break-apart ---
constexpr float kPieceMass = 1;             // kg, the loose wheels
constexpr eng::Vec2 kWreckBox{0.1f, 0.1f};  // the wreck's collider, units
constexpr float kWreckTurn = 180;           // degrees about y: the wreck lies the other way
constexpr eng::Vec2 kPushFront{10, -20};    // N, every frame of the push
constexpr eng::Vec2 kPushBack{10, 10};
constexpr eng::Vec2 kPushWreck{10, 1};
constexpr float kWreckSpin = 350;  // degrees per second while pushed
// The loose rider's collider: the sprawled figure lies along its x axis, hip at the origin.
constexpr eng::Vec2 kRiderBox{1.5f, 0.36f};
constexpr eng::Vec2 kRiderBoxOffset{0, 0.08f};
constexpr eng::Vec2 kRiderThrow{2.5f, 3.5f};  // units/s given to the loose rider
constexpr float kRiderSpin = 240;             // degrees per second
constexpr float kRiderLift = 0.7f;            // units above the chassis where it is thrown from
constexpr float kBlastTime = 0.5f;
constexpr float kWaitBeforeImage = 1;
constexpr float kImageTime = 1;
constexpr float kCopiesLinger = 0.01f;
constexpr float kHeldThrottle = -2;  // throttle of every bike while a hurdle explodes

// --- the reset ---
constexpr float kGroundSearchAbove = 15;  // the ground is looked for from this far above
constexpr float kGroundSearchLength = 60;
constexpr float kRestClearance = 0.05f;  // wheels this far above the ground when put back

eng::CollisionFilter2D bike_filter() {
  eng::CollisionFilter2D f;
  f.group = kBikeCollisionGroup;
  return f;
}

const LevelFile* current_level() { return RaceLink::level().get(); }

// What the fall test needs of the raced level, worked out once per level (it runs every
// physics step for every bike).
struct LevelShape {
  std::weak_ptr<const LevelFile> file;
  float lowest = 0;
  std::vector<TerrainGap> gaps;
};

const LevelShape* level_shape() {
  static LevelShape shape;
  const std::shared_ptr<const LevelFile> file = RaceLink::level();
  if (!file || file->terrain.empty()) return nullptr;
  if (shape.file.lock() != file) {
    shape.file = file;
    shape.lowest = file->terrain.front().y;
    for (const TerrainPoint& t : file->terrain) shape.lowest = std::min(shape.lowest, t.y);
    shape.gaps = file->gaps();
  }
  return &shape;
}

// Ground for the crash test: what the bike's own body would land on (not the objects it passes
// through, such as the balls a computer rider rides behind), among the colliders `touching` a
// point of the chassis.
bool ground_at(const std::vector<eng::Collider2D*>& touching, const eng::Collider2D* own) {
  for (eng::Collider2D* c : touching)
    if (!own || !eng::Physics2D::get_ignore_collision(own, c)) return true;
  return false;
}

// A point of the chassis frame is in the ground: touching a collider, or below the level's
// ground line (a point moving fast can pass a thin edge between two steps).
bool point_hits_ground(const eng::Physics2D::Circle& point,
                       const std::vector<eng::Collider2D*>& touching, const eng::Collider2D* own) {
  if (ground_at(touching, own)) return true;
  const eng::Vec2 p = point.center;
  if (const LevelFile* level = current_level())
    if (const std::optional<float> g = level->ground_y(p.x))
      return p.y < *g + point.radius && p.y > *g - kFallDepth;
  return false;
}

float ground_distance_below(eng::Vec2 p, float max_distance) {
  const eng::RaycastHit2D hit =
      eng::Physics2D::raycast(p, {0, -1}, max_distance, BikeController::probe_layers());
  return hit ? hit.distance : -1;
}

// Where a bike at `p` that fell off the track goes back on, or nothing when it has not fallen.
std::optional<eng::Vec2> fallen_back_on(eng::Vec2 p) {
  const LevelShape* shape = level_shape();
  if (!shape) return std::nullopt;
  const LevelFile* level = current_level();
  const float lowest = shape->lowest;
  for (const TerrainGap& gap : shape->gaps) {
    const float rim = std::min(gap.from.y, gap.to.y);
    if (p.x >= gap.from.x - 1 && p.x <= gap.to.x + 1 && p.y < rim - kFallDepth)
      return eng::Vec2{gap.to.x + kLandingRunOn, gap.to.y};
  }
  const float first_x = level->terrain.front().x, last_x = level->terrain.back().x;
  const float x = std::clamp(p.x, first_x + 1, last_x - 1);
  const std::optional<float> g = level->ground_y(x);
  if (g && p.y < *g - kFallDepth) return eng::Vec2{x, *g};
  if (p.y < lowest - kBelowLevel) return eng::Vec2{x, g.value_or(lowest)};
  return std::nullopt;
}

// Where a bike that broke at `p` is put back: there, unless a wheel would hang over a gap;
// then on the gap's landing side.
eng::Vec2 safe_reset_point(eng::Vec2 p) {
  if (const LevelShape* shape = level_shape())
    for (const TerrainGap& gap : shape->gaps)
      if (p.x > gap.from.x - kGapMargin && p.x < gap.to.x + kGapMargin)
        return {gap.to.x + kLandingRunOn, gap.to.y};
  return p;
}

// Height of the ground under x (the highest solid surface below `from_y` + the search margin).
std::optional<float> ground_height(float x, float from_y) {
  const eng::Vec2 top{x, from_y + kGroundSearchAbove};
  const eng::RaycastHit2D hit =
      eng::Physics2D::raycast(top, {0, -1}, kGroundSearchLength, BikeController::probe_layers());
  if (hit) return hit.point.y;
  if (const LevelFile* level = current_level()) return level->ground_y(x);
  return std::nullopt;
}

eng::GameObject* copy_body(const eng::GameObject* body, eng::Vec3 at) {
  eng::GameObject* wreck = eng::GameObject::create(std::string(hazard_names::WreckName));
  wreck->layer = kBikeLayer;
  wreck->transform().set_position(at);
  auto& look = wreck->add_component<BikeDrawing>();
  if (const auto* src = body ? body->get_component<BikeDrawing>() : nullptr) {
    look.body = src->body;
    look.trim = src->trim;
    look.number = src->number;
    look.half_base = src->half_base;
  }
  look.chassis = wreck;
  return wreck;
}

eng::GameObject* copy_wheel(const eng::Rigidbody2D* wheel, std::string_view name, eng::Vec3 at) {
  eng::GameObject* w = eng::GameObject::create(std::string(name));
  w->layer = kBikeLayer;
  w->transform().set_position(at);
  w->transform().set_rotation_z(wheel->rotation());
  auto& rb = w->add_component<eng::Rigidbody2D>();
  rb.set_mass(kPieceMass);
  auto& col = w->add_component<eng::CircleCollider2D>();
  const auto* src_col = wheel->game_object()->get_component<eng::CircleCollider2D>();
  col.set_radius(src_col ? src_col->radius() : 0.4f);
  col.set_friction(src_col ? src_col->friction() : 1);
  col.set_filter(bike_filter());
  eng::GameObject* mesh = eng::GameObject::create(std::string(name) + "Mesh", w);
  mesh->layer = kBikeLayer;
  auto& look = mesh->add_component<WheelDrawing>();
  const auto kids = wheel->game_object()->children();
  if (const auto* src = kids.empty() ? nullptr : kids.front()->get_component<WheelDrawing>()) {
    look.radius = src->radius;
    look.tyre = src->tyre;
    look.rim = src->rim;
    look.hub = src->hub;
  }
  return w;
}

void set_wheel_drawn(eng::Rigidbody2D* wheel, bool on) {
  if (!wheel) return;
  const auto kids = wheel->game_object()->children();
  if (kids.empty()) return;
  if (auto* d = kids.front()->get_component<eng::Drawable>()) d->set_enabled(on);
}

void show(eng::GameObject* o, bool on) {
  if (o && o->active_self() != on) o->set_active(on);
}
}  // namespace

// ---- what counts as a crash ----------------------------------------------------------------

void BikeController::crash_watch() {
  if (!body_ || instantiatedBikeBody) return;  // broken already: the reset is on its way
  if (!isDestroy) {
    const std::optional<eng::Vec2> back_on = fallen_back_on(body_->position());
    fell_off_ = back_on.has_value();
    if (fell_off_) fall_back_on_ = *back_on;
    if (fell_off_ || crash_detected()) DestroyOnce();
  }
  if (isDestroy) DestroyBikeOnce();
}

bool BikeController::crash_detected() {
  const eng::Physics2D::Asker asker("crash test");
  const eng::Transform& t = transform();
  auto world = [&](eng::Vec2 local) { return t.transform_point({local, 0}).xy(); };
  // The helmet, the tank and the tail lie close together: one look into the world for the
  // three of them.
  const eng::Physics2D::Circle points[] = {
      {world(kHead), kHeadRadius}, {world(kTank), kTopRadius}, {world(kTail), kTopRadius}};
  static std::vector<std::vector<eng::Collider2D*>> touching;  // kept: no allocation a step
  eng::Physics2D::overlap_circles_all(points, std::size(points), touching, probe_layers());
  // The bike's own collider matters only against something touched (mostly nothing is).
  const bool touched =
      std::any_of(touching.begin(), touching.end(), [](const auto& list) { return !list.empty(); });
  const auto* own = touched ? game_object()->get_component<eng::Collider2D>() : nullptr;
  for (size_t i = 0; i < std::size(points); ++i)
    if (point_hits_ground(points[i], touching[i], own)) return true;

  const float tilt = std::fabs(eng::wrap_angle(body_->rotation()));
  const eng::Vec2 at = body_->position();
  if (tilt > kOnBackAngle && ground_distance_below(at, kOnBackGround) >= 0) return true;

  const bool still = body_->velocity().length() < kTippedSpeed;
  const bool tipped = tilt > kTippedAngle && ground_distance_below(at, kTippedGround) >= 0;
  if (still && (tipped || !back_grounded()))
    tipped_time_ += eng::Time::fixed_delta_time;
  else
    tipped_time_ = 0;
  return tipped_time_ >= kTippedSeconds;
}

void BikeController::DestroyOnce() { isDestroy = true; }

void BikeController::DestroyBike() {}

// ---- the break-apart -----------------------------------------------------------------------

void BikeController::DestroyBikeOnce() {
  if (instantiatedBikeBody || !body_ || !frontwheel || !backwheel) return;
  const bool player = controltype == controlType::PLAYER;
  const eng::Vec3 at = transform().position();
  isDestroy = true;
  tipped_time_ = 0;
  crashed_at_ = eng::time().time;

  eng::BuildScope build;  // every copy is wired before it wakes up
  eng::GameObject* fire = light_wreck_fire(at);
  choose_reset_point(at);
  blastEff = true;
  make_wreck(at);
  if (player) RaceLink::follow_with_camera(instantiatedBikeBody);
  give_wreck_body(fire);
  hide_broken_bike();
  let_go(player);
  invoke(std::string(bike_names::RemoveBlastEff), kBlastTime);
}

eng::GameObject* BikeController::light_wreck_fire(eng::Vec3 at) {
  if (std::optional<eng::Prefab> fire_prefab = RaceLink::fire_effect())
    fireEffect = std::move(*fire_prefab);
  eng::GameObject* fire = fireEffect ? eng::instantiate(fireEffect, at) : nullptr;
  if (fire) fire->set_active(true);
  return fire;
}

void BikeController::choose_reset_point(eng::Vec3 at) {
  bikeDestroyPos = bikeBody ? bikeBody->transform().position() : at;
  if (fell_off_) {
    bikeDestroyPos = {fall_back_on_, at.z};
  } else if (const eng::Vec2 safe = safe_reset_point(bikeDestroyPos.xy());
             !(safe == bikeDestroyPos.xy())) {
    bikeDestroyPos = {safe, at.z};
  }
}

void BikeController::make_wreck(eng::Vec3 at) {
  instantiatedBikeBody = copy_body(bikeBody, at);
  instantiatedBikeBody->transform().set_local_euler({0, kWreckTurn, 0});

  wheel1 = copy_wheel(frontwheel, hazard_names::WreckWheelFront, at);
  wheel2 = copy_wheel(backwheel, hazard_names::WreckWheelBack, at);
  wheel1rb2D = wheel1->get_component<eng::Rigidbody2D>();
  wheel2rb2D = wheel2->get_component<eng::Rigidbody2D>();
  wheel1rb2D->set_mass(kPieceMass);
  wheel2rb2D->set_mass(kPieceMass);
  wheel1rb2D->set_velocity(frontwheel->velocity());
  wheel2rb2D->set_velocity(backwheel->velocity());
}

void BikeController::give_wreck_body(eng::GameObject* fire) {
  auto& wreck_body = instantiatedBikeBody->add_component<eng::Rigidbody2D>();
  wreck_body.set_velocity(body_->velocity());
  auto& wreck_box = instantiatedBikeBody->add_component<eng::BoxCollider2D>();
  wreck_box.set_size(kWreckBox);
  wreck_box.set_filter(bike_filter());

  if (fire) {
    fire->set_parent(instantiatedBikeBody, false);
    fire->transform().set_local_position({0, 0, 0});
  }
}

void BikeController::hide_broken_bike() {
  show(bikeBody, false);
  set_wheel_drawn(frontwheel, false);
  set_wheel_drawn(backwheel, false);
  show(bikeManChar, false);
  throw_rider();
  show(dirtParticleEffect, false);
  // The pieces have taken the bike's speed; the hidden bike itself waits where it broke, so it
  // does not roll on through coins, hurdles or the finish line while the wreck tumbles.
  hold_still(true);
}

void BikeController::let_go(bool player) {
  // The rider lets go of the invisible bike until it is put back; a stunt it was doing is over
  // (a landing that ends one must not break the restored bike again).
  if (stuntController && stuntController->isdoingStunt) stuntController->StuntEnd();
  if (player) {
    holded = 1;
    RaceLink::show_stunt_button(false);
  } else {
    aiCrashed = true;
  }
}

void BikeController::hold_still(bool on) {
  for (eng::Rigidbody2D* rb : {body_, frontwheel, backwheel}) {
    if (!rb) continue;
    if (on) {
      rb->set_velocity({});
      rb->set_angular_velocity(0);
    }
    rb->set_simulated(!on);
  }
}

// The loose rider leaves the bike where it is and tumbles on its own until the reset.
void BikeController::throw_rider() {
  if (!dummyChar) return;
  if (!dummy_parent_) {
    dummy_parent_ = dummyChar->parent();
    dummy_local_ = dummyChar->transform().local_position();
  }
  show(dummyChar, true);
  dummyChar->set_parent(nullptr, true);
  // Thrown up and clear of the ground whichever way up the bike lies.
  dummyChar->transform().set_position(transform().position() + eng::Vec3(0, kRiderLift, 0));
  if (!dummyChar->get_component<eng::Rigidbody2D>()) {
    auto& rb = dummyChar->add_component<eng::Rigidbody2D>();
    auto& box = dummyChar->add_component<eng::BoxCollider2D>();
    box.set_size(kRiderBox);
    box.set_offset(kRiderBoxOffset);
    box.set_filter(bike_filter());
    const eng::Vec2 v = body_->velocity();
    rb.set_velocity({v.x + kRiderThrow.x, std::max(v.y, 0.0f) + kRiderThrow.y});
    rb.set_angular_velocity(kRiderSpin);
  }
}

// Every frame while the pieces are pushed.
void BikeController::crash_frame() {
  if (!blastEff) return;
  if (wheel1rb2D) wheel1rb2D->add_force(kPushFront);
  if (wheel2rb2D) wheel2rb2D->add_force(kPushBack);
  if (instantiatedBikeBody)
    if (auto* rb = instantiatedBikeBody->get_component<eng::Rigidbody2D>()) {
      rb->add_force(kPushWreck);
      rb->set_rotation(rb->rotation() + kWreckSpin * eng::time().delta_time);
    }
}

void BikeController::RemoveBlastEff() {
  blastEff = false;
  invoke(std::string(bike_names::EnableResettingImg), kWaitBeforeImage);
}

void BikeController::EnableResettingImg() {
  if (controltype == controlType::PLAYER) RaceLink::show_resetting_image(true);
  invoke(std::string(bike_names::ResetBike), kImageTime);
}

// ---- the reset -----------------------------------------------------------------------------

bool BikeController::SkipResetWait() {
  if (controltype != controlType::PLAYER || !instantiatedBikeBody) return false;
  if (eng::time().time - crashed_at_ < kSkipAfter) return false;
  for (std::string_view step :
       {bike_names::RemoveBlastEff, bike_names::EnableResettingImg, bike_names::ResetBike})
    cancel_invoke(std::string(step));
  ResetBike();
  return true;
}

void BikeController::ResetBike() {
  const bool player = controltype == controlType::PLAYER;
  show(bikeBody, true);
  set_wheel_drawn(frontwheel, true);
  set_wheel_drawn(backwheel, true);
  show(bikeManChar, true);
  catch_rider();
  show(dirtParticleEffect, true);
  if (skidTrailRenderer) skidTrailRenderer->emitting = true;
  inair = false;

  hold_still(false);
  put_back_level(bikeDestroyPos);
  if (player) RaceLink::follow_with_camera(game_object());

  for (eng::GameObject* piece : {wheel1, wheel2, instantiatedBikeBody})
    if (piece) eng::destroy(piece, kCopiesLinger);
  wheel1 = wheel2 = instantiatedBikeBody = nullptr;
  wheel1rb2D = wheel2rb2D = nullptr;
  blastEff = false;

  if (player) RaceLink::show_resetting_image(false);
  isDestroy = false;
  fell_off_ = false;
  tipped_time_ = 0;
  if (player)
    holded = 0;
  else
    aiCrashed = false;
}

// The loose rider gets back on: its tumbling parts go and it sits on the bike again.
void BikeController::catch_rider() {
  if (!dummyChar) return;
  if (auto* box = dummyChar->get_component<eng::BoxCollider2D>()) eng::destroy(box);
  if (auto* rb = dummyChar->get_component<eng::Rigidbody2D>()) eng::destroy(rb);
  if (dummy_parent_) {
    dummyChar->set_parent(dummy_parent_, false);
    dummyChar->transform().set_local_position(dummy_local_);
    dummyChar->transform().set_local_euler({});
  }
  show(dummyChar, false);
}

// Puts the chassis at `where` (x kept; lifted if needed so both wheels stand on the ground),
// level and at rest, with the wheels back under it.
void BikeController::put_back_level(eng::Vec3 where) {
  if (!body_) return;
  const eng::Physics2D::Asker asker("reset");
  float y = where.y;
  for (eng::WheelJoint2D* joint : game_object()->get_components<eng::WheelJoint2D>()) {
    eng::Rigidbody2D* wheel = joint->connected_body();
    const auto* col =
        wheel ? wheel->game_object()->get_component<eng::CircleCollider2D>() : nullptr;
    const float r = col ? col->radius() : wheelradius;
    const eng::Vec2 a = joint->anchor();
    if (const std::optional<float> g = ground_height(where.x + a.x, where.y))
      y = std::max(y, *g + r + kRestClearance - a.y);
  }
  const eng::Vec2 to{where.x, y};
  body_->set_rotation(0);
  body_->set_position(to);
  body_->set_velocity({});
  body_->set_angular_velocity(0);
  for (eng::WheelJoint2D* joint : game_object()->get_components<eng::WheelJoint2D>())
    if (eng::Rigidbody2D* wheel = joint->connected_body()) {
      wheel->set_position(to + joint->anchor());
      wheel->set_velocity({});
      wheel->set_angular_velocity(0);
    }
}

// After every frame: while a hurdle explodes every bike is held at full reverse throttle.
void BikeController::hazard_hold() {
  if (DestroyPlayer::Instance && DestroyPlayer::Instance->BikeDestroy) _vertical = kHeldThrottle;
}
