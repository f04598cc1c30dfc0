/*
 * Feeds a steady fire into the particle pool on the same object. Each update turns the rates per
 * second into fractional amounts due, emits one particle for each whole unit and carries the rest
 * to the next frame. The emit methods place particles around the object's current position, and
 * the pool then moves them on its own.
 */
#include "bike/effects_fire.h"

#include <engine/object.h>
#include <engine/time.h>

#include <algorithm>

#include "bike/effects_particles.h"

namespace {
constexpr eng::Color kFlameCore{1, 0.95f, 0.55f, 1};
constexpr eng::Color kFlameEnd{0.85f, 0.15f, 0.02f, 0};
constexpr eng::Color kFlameOuter{1, 0.55f, 0.1f, 0.95f};
constexpr eng::Color kEmber{1, 0.8f, 0.3f, 1};
constexpr eng::Color kEmberEnd{1, 0.3f, 0.05f, 0};
constexpr eng::Color kSmoke{0.2f, 0.19f, 0.19f, 0.55f};
constexpr eng::Color kSmokeEnd{0.45f, 0.45f, 0.46f, 0};
constexpr float kFrontZ = -0.35f;  // in front of the wreck it sits on
// The limit applies to each kind separately. At default rates about 50 particles are alive at
// once, so the pool's limit of 160 leaves room.
constexpr int kMaxPerFrame = 8;    // a long frame does not pour out a heap at once
}  // namespace

void EffectsFire::on_enable() {
  // Debts and old particles are cleared together, so a fire shown again starts fresh instead of
  // resuming where it was hidden.
  flame_due_ = ember_due_ = smoke_due_ = 0;
  if (auto* p = game_object()->get_component<EffectsParticles>()) p->clear();
}

void EffectsFire::on_update() {
  EffectsParticles* p = game_object()->get_component<EffectsParticles>();
  const float dt = eng::time().delta_time;
  // A paused game has a zero time step and adds no particles.
  if (!p || dt <= 0) return;
  const eng::Vec3 at = transform().position() + eng::Vec3(0, 0, kFrontZ);
  // At 60 frames a second 70 flames give 1.17 per frame: one is emitted and 0.17 carried over. A
  // 0.5 s frame would owe 35 and is cut to 8, the excess being dropped.
  flame_due_ = std::min(flame_due_ + flames_per_second * dt, float(kMaxPerFrame));
  ember_due_ = std::min(ember_due_ + embers_per_second * dt, float(kMaxPerFrame));
  smoke_due_ = std::min(smoke_due_ + smoke_per_second * dt, float(kMaxPerFrame));
  for (; flame_due_ >= 1; flame_due_ -= 1) emit_flame(*p, at);
  for (; ember_due_ >= 1; ember_due_ -= 1) emit_ember(*p, at);
  for (; smoke_due_ >= 1; smoke_due_ -= 1) emit_smoke(*p, at);
}

void EffectsFire::emit_flame(EffectsParticles& p, eng::Vec3 at) {
  const float s = scale;
  EffectsParticles::Particle f;
  // About 45 in 100 flames are cores: smaller, paler and 0.02 nearer the viewer, so they show
  // inside the outer tongues.
  const bool core = p.random01() < 0.45f;
  f.pos =
      at + eng::Vec3(p.random(-0.35f, 0.35f) * s, p.random(-0.1f, 0.15f) * s, core ? -0.02f : 0);
  f.vel = {p.random(-0.3f, 0.3f) * s, p.random(1.2f, 2.6f) * s};
  f.life = p.random(0.3f, 0.55f);
  f.size_from = (core ? p.random(0.14f, 0.22f) : p.random(0.22f, 0.34f)) * s;
  // The tongue narrows almost to nothing as it rises, which gives it a pointed look.
  f.size_to = 0.03f * s;
  f.color_from = core ? kFlameCore : kFlameOuter;
  f.color_to = kFlameEnd;
  f.gravity = -0.1f;
  f.hold = 0.45f;
  p.emit(f);
}

void EffectsFire::emit_ember(EffectsParticles& p, eng::Vec3 at) {
  const float s = scale;
  EffectsParticles::Particle e;
  e.pos = at + eng::Vec3(p.random(-0.3f, 0.3f) * s, p.random(0, 0.3f) * s, -0.03f);
  e.vel = {p.random(-1.0f, 1.0f) * s, p.random(2.0f, 4.0f) * s};
  e.life = p.random(0.5f, 0.9f);
  e.size_from = 0.05f * s;
  e.size_to = 0.02f * s;
  e.color_from = kEmber;
  e.color_to = kEmberEnd;
  e.shape = EffectsParticles::Shape::spark;
  e.gravity = 0.15f;
  p.emit(e);
}

void EffectsFire::emit_smoke(EffectsParticles& p, eng::Vec3 at) {
  const float s = scale;
  EffectsParticles::Particle m;
  // Born higher than the flames and 0.08 further back, so the smoke does not cover them.
  m.pos = at + eng::Vec3(p.random(-0.25f, 0.25f) * s, p.random(0.3f, 0.6f) * s, 0.08f);
  m.vel = {p.random(-0.35f, 0.35f) * s, p.random(0.9f, 1.6f) * s};
  m.life = p.random(1.0f, 1.6f);
  m.size_from = p.random(0.2f, 0.3f) * s;
  m.size_to = p.random(0.7f, 1.0f) * s;
  m.color_from = kSmoke;
  m.color_to = kSmokeEnd;
  m.gravity = -0.05f;
  m.delay = 0.1f;  // the smoke rises from above the flames
  p.emit(m);
}

eng::Prefab fire_effect_prefab() {
  return [] {
    eng::GameObject* o = eng::GameObject::create(kFireEffectName);
    auto& pool = o->add_component<EffectsParticles>();
    // Less than the default drag of 0.8, so flames and smoke keep their rise longer.
    pool.drag = 0.6f;
    // Shared by all calls of the template, so each copy gets its own seed and two burning wrecks
    // flicker differently.
    static uint32_t copies = 0;
    pool.seed(0x1b873593u + 104729u * ++copies);
    o->add_component<EffectsFire>();
    return o;
  };
}
