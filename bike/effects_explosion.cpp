/*
 * Fills a particle pool with one layered blast when the object is enabled. burst() finds the
 * EffectsParticles on the same object, empties it, works out a common centre and passes pool,
 * centre and scale to one helper per layer. The helpers only describe particles; ageing, movement
 * and drawing are left to the pool. Positions, speeds and sizes grow with the scale, while
 * lifetimes and gravity shares do not, so a larger blast lasts as long as a small one.
 */
#include "bike/effects_explosion.h"

#include <engine/object.h>

#include "bike/effects_particles.h"

namespace {
using Shape = EffectsParticles::Shape;
using Particle = EffectsParticles::Particle;
constexpr eng::Color kFlash{1, 1, 0.9f, 1};
constexpr eng::Color kFlashEnd{1, 0.85f, 0.4f, 0};
constexpr eng::Color kRing{1, 0.95f, 0.75f, 0.9f};
constexpr eng::Color kCore{1, 0.97f, 0.7f, 1};
constexpr eng::Color kCoreEnd{1, 0.55f, 0.1f, 0};
constexpr eng::Color kFireHot{1, 0.72f, 0.12f, 1};
constexpr eng::Color kFireEnd{0.62f, 0.08f, 0.02f, 0};
constexpr eng::Color kSpark{1, 0.92f, 0.5f, 1};
constexpr eng::Color kSparkEnd{1, 0.35f, 0.05f, 0};
constexpr eng::Color kDebris{0.16f, 0.12f, 0.1f, 1};
constexpr eng::Color kDebrisEnd{0.12f, 0.1f, 0.09f, 0};
constexpr eng::Color kSmoke{0.2f, 0.18f, 0.17f, 0.8f};
constexpr eng::Color kSmokeEnd{0.5f, 0.49f, 0.48f, 0};
// With the flash and the ring a burst comes to 2 + 6 + 14 + 20 + 10 + 10 = 62 particles, well
// under the pool's default limit of 160. Raising these counts past the limit would lose the smoke
// first, as it is emitted last.
constexpr int kCores = 6;
constexpr int kFireballs = 14;
constexpr int kSparks = 20;
constexpr int kDebrisCount = 10;
constexpr int kSmokePuffs = 10;
// Layers by depth (the painter sorts by it): smoke behind, fireballs, the hot core in front.
constexpr float kFrontZ = -0.3f;  // just in front of the hazard
// Added to the centre's z, where smaller values lie nearer the viewer. Relative to the object the
// smoke sits at -0.22, the fireballs at -0.3, the core at -0.34 and the flash at -0.38.
constexpr float kSmokeBack = 0.08f;
constexpr float kCoreFront = -0.04f;

// The white flash at the centre and the shock ring spreading from it.
void flash_and_ring(EffectsParticles& p, eng::Vec3 at, float s) {
  Particle flash;
  flash.pos = at + eng::Vec3(0, 0, kCoreFront * 2);
  flash.life = 0.16f;
  flash.size_from = 0.6f * s;
  flash.size_to = 2.0f * s;
  flash.color_from = kFlash;
  flash.color_to = kFlashEnd;
  flash.gravity = 0;
  // Full alpha lasts for 0.3 of 0.16 s, about 0.05 s; the colour itself shifts from the start.
  flash.hold = 0.3f;
  p.emit(flash);

  // Copying the flash keeps its position and zero gravity; the fields that differ are set below.
  Particle ring = flash;
  ring.shape = Shape::ring;
  ring.life = 0.32f;
  ring.size_from = 0.4f * s;
  ring.size_to = 2.8f * s;
  ring.color_from = kRing;
  ring.color_to = kRing.with_alpha(0);
  ring.hold = 0;
  p.emit(ring);
}

// The hot core: a few bright balls that shrink as they cool.
void cores(EffectsParticles& p, eng::Vec3 at, float s) {
  for (int i = 0; i < kCores; ++i) {
    Particle c;
    c.pos = at + eng::Vec3(p.random(-0.2f, 0.2f) * s, p.random(0, 0.35f) * s, kCoreFront);
    // 90 degrees is straight up, so a spread of 70 gives directions from 20 to 160 degrees and no
    // core starts downward.
    c.vel = p.random_direction(90, 70) * (p.random(0.8f, 2.2f) * s);
    c.life = p.random(0.22f, 0.38f);
    c.size_from = p.random(0.3f, 0.45f) * s;
    c.size_to = p.random(0.15f, 0.25f) * s;
    c.color_from = kCore;
    c.color_to = kCoreEnd;
    // A negative share turns the pool's downward pull into a slight lift.
    c.gravity = -0.2f;
    c.hold = 0.5f;
    p.emit(c);
  }
}

// The fireballs thrown up and out, growing as they burn out.
void fireballs(EffectsParticles& p, eng::Vec3 at, float s) {
  for (int i = 0; i < kFireballs; ++i) {
    Particle f;
    f.pos = at + eng::Vec3(p.random(-0.25f, 0.25f) * s, p.random(0, 0.35f) * s, 0);
    f.vel = p.random_direction(90, 80) * (p.random(1.5f, 4.5f) * s);
    f.life = p.random(0.4f, 0.75f);
    f.size_from = p.random(0.3f, 0.5f) * s;
    // The lowest end size, 0.65, exceeds the highest start size, 0.5, so each fireball grows
    // whatever is drawn.
    f.size_to = p.random(0.65f, 0.95f) * s;
    f.color_from = kFireHot;
    f.color_to = kFireEnd;
    f.gravity = -0.15f;
    f.hold = 0.55f;
    p.emit(f);
  }
}

// Sparks shooting out fast and falling.
void sparks(EffectsParticles& p, eng::Vec3 at, float s) {
  for (int i = 0; i < kSparks; ++i) {
    Particle k;
    k.pos = at + eng::Vec3(0, 0, kCoreFront);
    // Speed also sets the streak's length: at 10 units/s the pool draws a tail of 0.35 units,
    // which shortens as drag slows the spark.
    k.vel = p.random_direction(90, 85) * (p.random(5, 10) * s);
    k.life = p.random(0.3f, 0.6f);
    k.size_from = 0.07f * s;
    k.size_to = 0.03f * s;
    k.color_from = kSpark;
    k.color_to = kSparkEnd;
    k.shape = Shape::spark;
    k.gravity = 0.8f;
    k.hold = 0.4f;
    p.emit(k);
  }
}

// Dark shards of the hazard, spinning and falling.
void debris(EffectsParticles& p, eng::Vec3 at, float s) {
  for (int i = 0; i < kDebrisCount; ++i) {
    Particle d;
    d.pos = at;
    d.vel = p.random_direction(90, 70) * (p.random(4, 8) * s);
    d.life = p.random(0.8f, 1.2f);
    // One draw serves both ends, so a shard keeps its size; two separate draws would make it grow
    // or shrink.
    d.size_from = d.size_to = p.random(0.12f, 0.26f) * s;
    d.color_from = kDebris;
    d.color_to = kDebrisEnd;
    d.shape = Shape::shard;
    d.angle = p.random(0, 360);
    d.spin = p.random(-720, 720);
    d.gravity = 1.2f;
    // A shard living 1 s stays opaque for 0.7 s and fades during the last 0.3 s.
    d.hold = 0.7f;
    p.emit(d);
  }
}

// Smoke rising a moment after the blast, behind everything.
void smoke(EffectsParticles& p, eng::Vec3 at, float s) {
  for (int i = 0; i < kSmokePuffs; ++i) {
    Particle m;
    m.pos = at + eng::Vec3(p.random(-0.4f, 0.4f) * s, p.random(0.2f, 0.7f) * s, kSmokeBack);
    m.vel = eng::Vec2{p.random(-0.6f, 0.6f), p.random(0.8f, 2.0f)} * s;
    m.life = p.random(0.9f, 1.3f);
    // The wait comes on top of the life, so the last puff can end 0.2 + 1.3 = 1.5 s after the
    // burst.
    m.delay = p.random(0.08f, 0.2f);
    m.size_from = p.random(0.35f, 0.55f) * s;
    m.size_to = p.random(0.9f, 1.3f) * s;
    m.color_from = kSmoke;
    m.color_to = kSmokeEnd;
    m.gravity = -0.05f;
    m.hold = 0.3f;
    p.emit(m);
  }
}

}  // namespace

// Null when the object or its pool is absent; burst() then does nothing.
EffectsParticles* EffectsExplosion::pool() {
  return game_object() ? game_object()->get_component<EffectsParticles>() : nullptr;
}

void EffectsExplosion::on_enable() { burst(); }

void EffectsExplosion::burst() {
  EffectsParticles* p = pool();
  if (!p) return;
  // Leftovers of an earlier burst go first, so showing the object again neither mixes two blasts
  // nor nears the pool's limit.
  p->clear();
  const float s = scale;
  const eng::Vec3 at = transform().position() + eng::Vec3(offset * s, kFrontZ);
  // Each layer in its order: the order of the pool's random draws stays the same.
  flash_and_ring(*p, at, s);
  cores(*p, at, s);
  fireballs(*p, at, s);
  sparks(*p, at, s);
  debris(*p, at, s);
  smoke(*p, at, s);
}
eng::GameObject* build_explosion_effect(eng::GameObject* parent, float scale) {
  eng::GameObject* o = eng::GameObject::create("Explosion", parent);
  auto& pool = o->add_component<EffectsParticles>();
  static uint32_t copies = 0;
  // The counter is shared by the copies and raised before use: the first adds 7919, the second
  // 15838. Without distinct seeds each explosion would throw the same pattern.
  pool.seed(0x51ed2705u + 7919u * ++copies);
  auto& e = o->add_component<EffectsExplosion>();
  e.scale = scale;
  // Built hidden, so that activating it later triggers on_enable() and with it the burst.
  o->set_active(false);
  return o;
}
