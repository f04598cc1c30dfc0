/*
 * Keeps a list of short-lived particles, moves them each frame and draws them by shape. emit()
 * stores a particle with its delay as negative age, advance() brings it through waiting, moving
 * and removal, and draw() derives colour, alpha and size from age over life without changing
 * anything.
 */
#include "bike/effects_particles.h"

#include <engine/time.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float kShardWidth = 0.35f;            // of the shard's length
constexpr float kSparkLengthPerSpeed = 0.035f;  // streak length per unit/s of speed
constexpr float kMinAlpha = 0.01f;
}  // namespace

void EffectsParticles::emit(Particle p) {
  // When the pool is full the newcomer is dropped; living particles are not replaced.
  if (static_cast<int>(particles_.size()) >= max_particles) return;
  p.age = -std::max(0.0f, p.delay);
  // draw() divides by life, so it must stay above zero.
  if (p.life <= 0) p.life = 0.01f;
  particles_.push_back(p);
}

float EffectsParticles::random01() {
  // xorshift32: cheap and independent of the game's random numbers.
  seed_ ^= seed_ << 13;
  // The state must not be zero, since shifts and xors would keep it there; seed() replaces a zero
  // for that reason.
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  // The low 24 bits over 2^24 fit a float exactly, so the result stays below 1.
  return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}

eng::Vec2 EffectsParticles::random_direction(float deg, float spread) {
  return eng::Vec2{1, 0}.rotated(deg + random(-spread, spread));
}

void EffectsParticles::on_update() { advance(eng::time().delta_time); }

void EffectsParticles::advance(float dt) {
  if (dt <= 0) return;
  // The exponential makes damping independent of frame rate: at drag 0.8 a second leaves about 45%
  // of the speed, in one step or sixty.
  const float damp = std::exp(-drag * dt);
  for (Particle& p : particles_) {
    // The step that ends the wait only ages the particle; it starts moving on the next one.
    if (p.age < 0) {  // still waiting to appear
      p.age += dt;
      continue;
    }
    p.age += dt;
    p.vel.y -= gravity * p.gravity * dt;
    p.vel *= damp;
    p.pos.x += p.vel.x * dt;
    p.pos.y += p.vel.y * dt;
    p.angle += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

void EffectsParticles::draw(eng::DrawList& list) {
  for (const Particle& p : particles_) {
    if (p.age < 0) continue;
    const float k = std::clamp(p.age / p.life, 0.0f, 1.0f);
    eng::Color c = eng::Color::lerp(p.color_from, p.color_to, k);
    // Full alpha for the held share of the life, then the fade.
    const float fade = p.hold >= 1 ? 0 : std::clamp((k - p.hold) / (1 - p.hold), 0.0f, 1.0f);
    c.a = eng::lerp(p.color_from.a, p.color_to.a, fade);
    if (c.a <= kMinAlpha) continue;
    const float size = eng::lerp(p.size_from, p.size_to, k);
    if (size <= 0) continue;
    switch (p.shape) {
      case Shape::disc:
        list.circle(p.pos, size, c, 12);
        break;
      case Shape::ring:
        list.ring(p.pos, size * 0.78f, size, c, 28);
        break;
      case Shape::shard: {
        const eng::Vec2 along = eng::Vec2{1, 0}.rotated(p.angle) * (size * 0.5f);
        // Both offsets are halves measured from the centre, so a shard of size 1 is 1 long and
        // 0.35 wide.
        const eng::Vec2 across = eng::Vec2{0, 1}.rotated(p.angle) * (size * kShardWidth * 0.5f);
        const eng::Vec3 a{p.pos.xy() + along + across, p.pos.z};
        const eng::Vec3 b{p.pos.xy() - along + across, p.pos.z};
        const eng::Vec3 cc{p.pos.xy() - along - across, p.pos.z};
        const eng::Vec3 d{p.pos.xy() + along - across, p.pos.z};
        list.quad(a, b, cc, d, c);
        break;
      }
      case Shape::spark: {
        const eng::Vec2 tail = p.vel * kSparkLengthPerSpeed;
        list.line(p.pos, eng::Vec3{p.pos.xy() - tail, p.pos.z}, size, c);
        break;
      }
    }
  }
}
