/*
 * Ages, moves and removes the living particles, then measures the emitter's own velocity, and last
 * adds new particles. Births are paid from a fractional budget that carries over between frames.
 * Drawing changes none of this state.
 */
#include "bike/particle_emitter.h"

#include <engine/object.h>
#include <engine/time.h>

#include <algorithm>

float ParticleEmitter::random01() {
  // xorshift32: cheap, and independent of the game's random numbers.
  seed_ ^= seed_ << 13;
  seed_ ^= seed_ >> 17;
  seed_ ^= seed_ << 5;
  return static_cast<float>(seed_ & 0xffffff) / static_cast<float>(0x1000000);
}

void ParticleEmitter::on_enable() {
  // Without this, an emitter moved while disabled would read the jump as a huge velocity.
  has_last_ = false;
  to_emit_ = 0;
}

void ParticleEmitter::on_update() {
  const float dt = eng::time().delta_time;
  if (dt <= 0) return;
  for (Particle& p : particles_) {
    p.age += dt;
    p.vel.y -= gravity * dt;
    p.pos.x += p.vel.x * dt;
    p.pos.y += p.vel.y * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= lifetime; });

  const eng::Transform& t = transform();
  const eng::Vec3 here = t.position();
  eng::Vec2 own_vel;
  if (has_last_) own_vel = (here - last_pos_).xy() / dt;
  // Tracked before the emitting check, so switching on later measures one frame's motion.
  last_pos_ = here;
  has_last_ = true;
  if (!emitting) return;

  // At rate 40 and dt 0.02 each frame adds 0.8: none born at first, then 1.6 gives one and keeps
  // 0.6.
  to_emit_ += rate * dt;
  const eng::Vec2 dir = direction.normalized().rotated(t.rotation_z());
  while (to_emit_ >= 1 && static_cast<int>(particles_.size()) < max_particles) {
    to_emit_ -= 1;
    Particle p;
    p.pos = here + eng::Vec3((random01() - 0.5f) * 0.1f, (random01() - 0.5f) * 0.1f, 0);
    const float turn = (random01() * 2 - 1) * spread;
    const float v = speed * (0.6f + 0.8f * random01());
    p.vel = dir.rotated(turn) * v + own_vel * inherit_velocity;
    p.color = start_color;
    particles_.push_back(p);
  }
  // Stops a full emitter from saving up a burst.
  to_emit_ = std::min(to_emit_, 1.0f);
}

void ParticleEmitter::draw(eng::DrawList& list) {
  for (const Particle& p : particles_) {
    const float k = std::clamp(p.age / lifetime, 0.0f, 1.0f);
    eng::Color c = eng::Color::lerp(p.color, end_color, k);
    c.a = p.color.a * (1 - k) * (1 - k);
    if (c.a <= 0.01f) continue;
    list.circle(p.pos, eng::lerp(start_size, end_size, k), c, 10);
  }
}
