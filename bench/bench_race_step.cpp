// The physics step of a race, and whole races with the autopilot:
//   BM_RaceFixedStep       a six-racer race on the longest level (six racers, level 15), the
//                          player on the autopilot: the whole fixed step — every component's
//                          physics-step callback (the bikes' probes, drive, lean, the riders'
//                          steering), the physics world's step and its contacts — timed step by
//                          step, against a bare Box2D world of the same size stepped in turn with
//                          it: every body, fixture and joint of the race's world copied into a
//                          Box2D world of its own when the racing has begun (the same terrain
//                          chains, bikes, wheel joints, coins and hurdles, the same step
//                          settings), ridden by bare riding rules with the 27 ray casts a step
//                          they need (two ground probes under each bike, three look-ahead
//                          probes for each of the five computer riders).
//                          Counters: the medians (µs) of the race step, of the bare world's
//                          step and of Box2D's own timing of the race world's step, the ratio
//                          race ÷ bare, and the ray casts and circle overlaps a step asked of
//                          the world, all told and by asker (the frame's update included).
//   BM_AutopilotRace       that race from the scene opening to the player's finish, headless:
//                          game seconds simulated per CPU second.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <engine/engine.h>
#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>
#include <engine/prefs.h>
#include <engine/scene.h>
#include <engine/time.h>
#include <engine/world.h>

#include "bike/bike_controller.h"
#include "bike/race_link.h"
#include "race/game_manager.h"
#include "race/race_names.h"
#include "scenes/scene_registry.h"
#include "state/launch_options.h"
#include "state/level_file.h"
#include "state/pref_keys.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros_since(Clock::time_point t0) {
  return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

// Opens the six-racer race on the longest level, ridden by the autopilot.
void open_longest_race() {
  LaunchOptions& lo = LaunchOptions::get();
  lo.racers = 6;
  lo.level = 15;
  lo.autopilot = true;
  pref_keys::GameHelp.set(1);  // straight to the countdown
  eng::SceneManager::load(std::string(race_names::SceneName));
  eng::SceneManager::process_pending();
}

void close_race() {
  LaunchOptions::get() = LaunchOptions{};
  eng::Engine::get().shutdown();
}

// The race's physics world without the game: a copy of every body, fixture and joint in a
// Box2D world of its own, ridden by the bare riding rules.
class BareWorld {
 public:
  BareWorld(b2World& race, std::shared_ptr<const LevelFile> level);
  /// One step of the riding rules and the world; its time in µs.
  double step();
  int rays_per_step() const { return rays_; }
  /// Box2D's own timing of the last step, µs.
  double box2d_micros() const { return 1000.0 * world_.GetProfile().step; }

 private:
  struct Bike {
    b2Body* chassis = nullptr;
    std::vector<b2Body*> wheels;
    std::vector<b2Vec2> wheel_at;  // in the chassis frame, as copied
    float radius = 0.4f;
    int upside_down = 0;  // steps
  };
  bool probe(b2Vec2 from, b2Vec2 dir, float length);
  void put_back(Bike& b, float x);

  b2World world_{b2Vec2(0, -9.81f)};
  std::shared_ptr<const LevelFile> level_;
  std::vector<Bike> bikes_;
  int rays_ = 0;
};

// The closest solid hit that is no bike part, as the riders' probes see it.
struct ProbeHit : b2RayCastCallback {
  bool hit = false;
  float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
    if (f->IsSensor() || f->GetBody()->GetType() == b2_dynamicBody) return -1;
    hit = true;
    return fraction;
  }
};

BareWorld::BareWorld(b2World& race, std::shared_ptr<const LevelFile> level)
    : level_(std::move(level)) {
  world_.SetGravity(race.GetGravity());
  world_.SetAllowSleeping(race.GetAllowSleeping());
  world_.SetWarmStarting(race.GetWarmStarting());
  world_.SetContinuousPhysics(race.GetContinuousPhysics());
  world_.SetSubStepping(race.GetSubStepping());
  std::unordered_map<const b2Body*, b2Body*> copy_of;
  std::vector<const b2Body*> in_order;
  for (const b2Body* b = race.GetBodyList(); b; b = b->GetNext()) in_order.push_back(b);
  std::reverse(in_order.begin(), in_order.end());  // Box2D lists the newest first
  for (const b2Body* b : in_order) {
    b2BodyDef def;
    def.type = b->GetType();
    def.position = b->GetPosition();
    def.angle = b->GetAngle();
    def.linearVelocity = b->GetLinearVelocity();
    def.angularVelocity = b->GetAngularVelocity();
    def.linearDamping = b->GetLinearDamping();
    def.angularDamping = b->GetAngularDamping();
    def.allowSleep = b->IsSleepingAllowed();
    def.awake = b->IsAwake();
    def.fixedRotation = b->IsFixedRotation();
    def.bullet = b->IsBullet();
    def.enabled = b->IsEnabled();
    def.gravityScale = b->GetGravityScale();
    b2Body* c = world_.CreateBody(&def);
    std::vector<const b2Fixture*> fixtures;
    for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(f);
    std::reverse(fixtures.begin(), fixtures.end());
    for (const b2Fixture* f : fixtures) {
      b2FixtureDef fd;
      fd.shape = f->GetShape();
      fd.friction = f->GetFriction();
      fd.restitution = f->GetRestitution();
      fd.restitutionThreshold = f->GetRestitutionThreshold();
      fd.density = f->GetDensity();
      fd.isSensor = f->IsSensor();
      fd.filter = f->GetFilterData();
      c->CreateFixture(&fd);
    }
    if (def.type == b2_dynamicBody) {
      b2MassData m;
      b->GetMassData(&m);
      c->SetMassData(&m);
    }
    copy_of[b] = c;
  }
  std::vector<b2Joint*> joints;
  for (b2Joint* j = race.GetJointList(); j; j = j->GetNext()) joints.push_back(j);
  std::reverse(joints.begin(), joints.end());
  for (b2Joint* j : joints) {
    if (j->GetType() != e_wheelJoint) continue;
    auto* w = static_cast<b2WheelJoint*>(j);
    b2WheelJointDef def;
    def.bodyA = copy_of[w->GetBodyA()];
    def.bodyB = copy_of[w->GetBodyB()];
    def.collideConnected = w->GetCollideConnected();
    def.localAnchorA = w->GetLocalAnchorA();
    def.localAnchorB = w->GetLocalAnchorB();
    def.localAxisA = w->GetLocalAxisA();
    def.enableLimit = w->IsLimitEnabled();
    def.lowerTranslation = w->GetLowerLimit();
    def.upperTranslation = w->GetUpperLimit();
    def.enableMotor = w->IsMotorEnabled();
    def.maxMotorTorque = w->GetMaxMotorTorque();
    def.motorSpeed = w->GetMotorSpeed();
    def.stiffness = w->GetStiffness();
    def.damping = w->GetDamping();
    world_.CreateJoint(&def);
    // A bike: the chassis is the joints' first body, each wheel a second one.
    auto it = std::find_if(bikes_.begin(), bikes_.end(),
                           [&](const Bike& b) { return b.chassis == def.bodyA; });
    if (it == bikes_.end()) it = bikes_.insert(bikes_.end(), Bike{def.bodyA, {}, {}});
    it->wheels.push_back(def.bodyB);
    it->wheel_at.push_back(def.bodyA->GetLocalPoint(def.bodyB->GetPosition()));
    if (const b2Fixture* f = def.bodyB->GetFixtureList())
      if (f->GetShape()->GetType() == b2Shape::e_circle) it->radius = f->GetShape()->m_radius;
  }
}

bool BareWorld::probe(b2Vec2 from, b2Vec2 dir, float length) {
  constexpr float kLeadIn = 0.04f;  // as the game's rays start a hair behind their origin
  ProbeHit hit;
  world_.RayCast(&hit, from - kLeadIn * dir, from + length * dir);
  ++rays_;
  return hit.hit;
}

void BareWorld::put_back(Bike& b, float x) {
  if (const auto gaps = level_->gaps(); !gaps.empty())
    for (const TerrainGap& g : gaps)
      if (x > g.from.x - 1.5f && x < g.to.x + 1.5f) x = g.to.x + 3;
  const float y = level_->ground_y(x).value_or(0) + 1.2f;
  b.chassis->SetTransform(b2Vec2(x, y), 0);
  b.chassis->SetLinearVelocity(b2Vec2(0, 0));
  b.chassis->SetAngularVelocity(0);
  for (size_t i = 0; i < b.wheels.size(); ++i) {
    b.wheels[i]->SetTransform(b.chassis->GetWorldPoint(b.wheel_at[i]), 0);
    b.wheels[i]->SetLinearVelocity(b2Vec2(0, 0));
    b.wheels[i]->SetAngularVelocity(0);
  }
}

double BareWorld::step() {
  const Clock::time_point t0 = Clock::now();
  rays_ = 0;
  constexpr float kCruise = 15;      // units/s
  constexpr float kDrive = 12;       // units/s² of push while a wheel is on the ground
  constexpr float kLookAhead = 40;   // units
  constexpr float kAirTorque = 600;  // N·m toward level
  const float first_x = level_->terrain.front().x, last_x = level_->terrain.back().x;
  for (size_t i = 0; i < bikes_.size(); ++i) {
    Bike& b = bikes_[i];
    b2Body* c = b.chassis;
    if (!c->IsEnabled()) continue;
    const b2Vec2 up = c->GetWorldVector(b2Vec2(0, 1)), down = -up;
    const b2Vec2 ahead = c->GetWorldVector(b2Vec2(1, 0));
    const float r = b.radius + 0.01f;
    bool grounded = false;
    for (b2Body* w : b.wheels) grounded |= probe(w->GetPosition() - r * up, down, r);
    if (i > 0) {  // the computer riders look ahead, down and forward-down
      const float turn = -120.0f * b2_pi / 180.0f;
      const b2Vec2 slant(std::cos(turn) * up.x - std::sin(turn) * up.y,
                         std::sin(turn) * up.x + std::cos(turn) * up.y);
      probe(c->GetPosition(), ahead, kLookAhead);
      probe(c->GetPosition(), down, kLookAhead);
      probe(c->GetPosition(), slant, kLookAhead);
    }
    float mass = c->GetMass();
    for (b2Body* w : b.wheels) mass += w->GetMass();
    const float angle = std::remainder(c->GetAngle(), 2 * b2_pi);
    if (grounded && c->GetLinearVelocity().x < kCruise)
      c->ApplyForceToCenter(mass * kDrive * ahead, true);
    else if (!grounded)
      c->ApplyTorque(-std::clamp(angle * 2, -1.0f, 1.0f) * kAirTorque, true);
    b.upside_down = std::fabs(angle) > 1.9f ? b.upside_down + 1 : 0;
    const b2Vec2 p = c->GetPosition();
    const std::optional<float> g = level_->ground_y(p.x);
    if (p.x > last_x - 15)
      put_back(b, first_x + 10);
    else if (b.upside_down > 50 || p.y < g.value_or(p.y) - 3 || p.y < -200)
      put_back(b, p.x);
  }
  world_.Step(eng::Time::fixed_delta_time, eng::Physics2D::kVelocityIterations,
              eng::Physics2D::kPositionIterations);
  return micros_since(t0);
}

// Marks the start of each fixed step: the first component created, so its physics-step
// callback runs before every other one (it outlives the scene load that follows it).
class StepStart : public eng::Component {
 public:
  Clock::time_point at;
  std::vector<double> frame_micros;  // from one step's start to the next one's
  bool recording = false;

 protected:
  void on_fixed_update() override {
    const Clock::time_point now = Clock::now();
    if (recording)
      frame_micros.push_back(std::chrono::duration<double, std::micro>(now - at).count());
    at = now;
  }
};

// Marks the end: a system added last, so it runs after the physics world's step. Outside
// the timed step it then steps the bare world once.
class StepEnd : public eng::System {
 public:
  explicit StepEnd(StepStart& start) : start_(start) {}
  std::vector<double> micros, bare_micros, box2d_micros, bare_box2d_micros;
  std::unique_ptr<BareWorld> bare;
  bool recording = false;
  void fixed_step(float) override;

 private:
  StepStart& start_;
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void StepEnd::fixed_step(float) {
  if (!recording) return;
  micros.push_back(micros_since(start_.at));
  box2d_micros.push_back(1000.0 * eng::PhysicsWorld::get()->b2_world().GetProfile().step);
  if (!bare) return;
  const Clock::time_point t0 = Clock::now();
  bare_micros.push_back(bare->step());
  bare_box2d_micros.push_back(bare->box2d_micros());
  start_.at += Clock::now() - t0;  // the bare step is no part of the race's frame
}

void BM_RaceFixedStep(benchmark::State& state) {
  start_headless_game();
  eng::GameObject* marker = eng::GameObject::create("StepStart");
  marker->dont_destroy_on_load();
  auto& start = marker->add_component<StepStart>();
  auto end_owner = std::make_unique<StepEnd>(start);
  StepEnd* end = end_owner.get();
  eng::Engine::get().add_system(std::move(end_owner));
  open_longest_race();

  constexpr int kWarmSteps = 50 * 8;  // the countdown and a few seconds of racing
  constexpr int kSteps = 1500;        // 30 s of racing
  for (int i = 0; i < kWarmSteps; ++i) eng::Engine::get().frame(eng::Time::fixed_delta_time);
  std::vector<BikeController*> bikes = eng::find_objects_of_type<BikeController>();
  end->bare = std::make_unique<BareWorld>(eng::PhysicsWorld::get()->b2_world(), RaceLink::level());

  std::vector<eng::Physics2D::Query> queries;
  queries.reserve(kSteps * 64);
  for (auto _ : state) {
    end->micros.clear();
    end->bare_micros.clear();
    end->box2d_micros.clear();
    end->bare_box2d_micros.clear();
    queries.clear();
    start.frame_micros.clear();
    end->recording = true;
    eng::Physics2D::record_queries(&queries);
    for (int i = 0; i < kSteps; ++i) {
      eng::Engine::get().frame(eng::Time::fixed_delta_time);
      start.recording = true;  // from the second step on: a whole frame lies behind it
    }
    start.recording = false;
    eng::Physics2D::record_queries(nullptr);
    end->recording = false;

    const double full = median(end->micros), bare = median(end->bare_micros);
    state.counters["race_step_median_us"] = full;
    state.counters["bare_step_median_us"] = bare;
    state.counters["box2d_step_median_us"] = median(end->box2d_micros);
    state.counters["bare_box2d_step_median_us"] = median(end->bare_box2d_micros);
    state.counters["ratio"] = bare > 0 ? full / bare : 0;
    // The whole frame (one step, the update and the late update, the timers, the systems)
    // against the bare step: what the real-time factor of a headless race follows.
    const double frame = median(start.frame_micros);
    state.counters["race_frame_median_us"] = frame;
    state.counters["frame_ratio"] = bare > 0 ? frame / bare : 0;
    state.counters["bikes"] = static_cast<double>(bikes.size());
    state.counters["bare_rays_per_step"] = end->bare->rays_per_step();
    const double steps = static_cast<double>(end->micros.size());
    std::map<std::string, double> by;
    for (const eng::Physics2D::Query& q : queries) {
      by[q.ray ? "rays_per_step" : "overlaps_per_step"] += 1 / steps;
      by[std::string(q.ray ? "rays " : "overlaps ") + (*q.asker ? q.asker : "other")] += 1 / steps;
    }
    for (const auto& [name, n] : by) state.counters[name] = n;
  }
  close_race();
}
BENCHMARK(BM_RaceFixedStep)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_AutopilotRace(benchmark::State& state) {
  for (auto _ : state) {
    const std::clock_t c0 = std::clock();
    start_headless_game();
    open_longest_race();
    eng::Engine::get().frame(1.0f / 60.0f);  // the race is set up before the first frame
    eng::GameObject* player = GameManager::_instance->currentPlayerBike;
    auto* bike = player ? player->get_component<BikeController>() : nullptr;
    const double limit = 400;
    while (bike && !bike->reachedFinish && eng::time().time < limit)
      eng::Engine::get().frame(1.0f / 60.0f);
    const double game = eng::time().time;
    const double cpu = static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
    state.counters["game_seconds"] = game;
    state.counters["game_s_per_cpu_s"] = cpu > 0 ? game / cpu : 0;
    state.counters["finished"] = bike && bike->reachedFinish;
    close_race();
  }
}
BENCHMARK(BM_AutopilotRace)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

}  // namespace
