#include "bike/effects_explosion.h"

#include "bike/effects_particles.h"
#include "engine/object.h"

namespace {
using Shape = EffectsParticles::Shape;
constexpr eng::Color kFlash{1, 0.97f, 0.82f, 1};
constexpr eng::Color kFlashEnd{1, 0.78f, 0.3f, 0};
constexpr eng::Color kRing{1, 0.92f, 0.7f, 0.8f};
constexpr eng::Color kFireHot{1, 0.82f, 0.25f, 1};
constexpr eng::Color kFireEnd{0.55f, 0.08f, 0.03f, 0};
constexpr eng::Color kSpark{1, 0.9f, 0.45f, 1};
constexpr eng::Color kSparkEnd{1, 0.35f, 0.05f, 0};
constexpr eng::Color kDebris{0.18f, 0.14f, 0.12f, 1};
constexpr eng::Color kDebrisEnd{0.12f, 0.1f, 0.09f, 0};
constexpr eng::Color kSmoke{0.22f, 0.2f, 0.19f, 0.85f};
constexpr eng::Color kSmokeEnd{0.55f, 0.54f, 0.53f, 0};
constexpr int kFireballs = 12;
constexpr int kSparks = 18;
constexpr int kDebrisCount = 10;
constexpr int kSmokePuffs = 9;
constexpr float kFrontZ = -0.3f;  // drawn just in front of the hazard
}  // namespace

EffectsParticles* EffectsExplosion::pool() {
  return game_object() ? game_object()->get_component<EffectsParticles>() : nullptr;
}

void EffectsExplosion::on_enable() { burst(); }

void EffectsExplosion::burst() {
  EffectsParticles* p = pool();
  if (!p) return;
  p->clear();
  const float s = scale;
  const eng::Vec3 at = transform().position() + eng::Vec3(offset * s, kFrontZ);

  EffectsParticles::Particle flash;
  flash.pos = at;
  flash.life = 0.18f;
  flash.size_from = 0.4f * s;
  flash.size_to = 1.6f * s;
  flash.color_from = kFlash;
  flash.color_to = kFlashEnd;
  flash.gravity = 0;
  p->emit(flash);

  EffectsParticles::Particle ring = flash;
  ring.shape = Shape::ring;
  ring.life = 0.3f;
  ring.size_from = 0.3f * s;
  ring.size_to = 2.4f * s;
  ring.color_from = kRing;
  ring.color_to = kRing.with_alpha(0);
  p->emit(ring);

  for (int i = 0; i < kFireballs; ++i) {
    EffectsParticles::Particle f;
    f.pos = at + eng::Vec3(p->random(-0.2f, 0.2f) * s, p->random(0, 0.3f) * s, 0);
    f.vel = p->random_direction(90, 80) * (p->random(1.5f, 4.5f) * s);
    f.life = p->random(0.35f, 0.7f);
    f.size_from = p->random(0.25f, 0.45f) * s;
    f.size_to = p->random(0.6f, 0.9f) * s;
    f.color_from = kFireHot;
    f.color_to = kFireEnd;
    f.gravity = -0.15f;
    p->emit(f);
  }
  for (int i = 0; i < kSparks; ++i) {
    EffectsParticles::Particle k;
    k.pos = at;
    k.vel = p->random_direction(90, 85) * (p->random(5, 10) * s);
    k.life = p->random(0.3f, 0.6f);
    k.size_from = 0.06f * s;
    k.size_to = 0.03f * s;
    k.color_from = kSpark;
    k.color_to = kSparkEnd;
    k.shape = Shape::spark;
    k.gravity = 0.8f;
    p->emit(k);
  }
  for (int i = 0; i < kDebrisCount; ++i) {
    EffectsParticles::Particle d;
    d.pos = at;
    d.vel = p->random_direction(90, 70) * (p->random(4, 8) * s);
    d.life = p->random(0.8f, 1.2f);
    d.size_from = d.size_to = p->random(0.12f, 0.26f) * s;
    d.color_from = kDebris;
    d.color_to = kDebrisEnd;
    d.shape = Shape::shard;
    d.angle = p->random(0, 360);
    d.spin = p->random(-720, 720);
    d.gravity = 1.2f;
    p->emit(d);
  }
  for (int i = 0; i < kSmokePuffs; ++i) {
    EffectsParticles::Particle m;
    m.pos = at + eng::Vec3(p->random(-0.4f, 0.4f) * s, p->random(0, 0.5f) * s, 0.05f);
    m.vel = eng::Vec2{p->random(-0.6f, 0.6f), p->random(0.8f, 2.0f)} * s;
    m.life = p->random(0.9f, 1.4f);
    m.size_from = p->random(0.3f, 0.5f) * s;
    m.size_to = p->random(0.9f, 1.3f) * s;
    m.color_from = kSmoke;
    m.color_to = kSmokeEnd;
    m.gravity = -0.05f;
    p->emit(m);
  }
}

eng::GameObject* build_explosion_effect(eng::GameObject* parent, float scale) {
  eng::GameObject* o = eng::GameObject::create("Explosion", parent);
  auto& pool = o->add_component<EffectsParticles>();
  static uint32_t copies = 0;
  pool.seed(0x51ed2705u + 7919u * ++copies);
  auto& e = o->add_component<EffectsExplosion>();
  e.scale = scale;
  o->set_active(false);
  return o;
}
