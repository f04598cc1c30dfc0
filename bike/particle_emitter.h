#pragma once
// ParticleEmitter: a small particle system drawn as fading discs (exhaust and boost trail,
// dust behind the rear wheel). Particles are born at the object's position while it is active
// and `emitting`, move in world space with their own velocity and a pull of `gravity`, and
// fade over `lifetime`. The simulation runs on game time in on_update; randomness comes from
// the emitter's own generator, so effects never change the game's seeded random draws.
#include <engine/math.h>
#include <engine/render.h>

#include <cstdint>
#include <vector>

class ParticleEmitter : public eng::Drawable {
 public:
  /// Colour of newly born particles (already living ones keep theirs).
  eng::Color start_color{1, 1, 1, 1};
  /// Colour a particle fades toward at the end of its life (alpha 0 at the end).
  eng::Color end_color{1, 1, 1, 0};
  bool emitting = true;
  float rate = 40;           ///< particles per game second
  float lifetime = 0.6f;     ///< seconds
  float start_size = 0.12f;  ///< radius at birth, world units
  float end_size = 0.35f;    ///< radius at death
  /// Launch direction in the object's local frame (turned with the object), and speed.
  eng::Vec2 direction{-1, 0.3f};
  float speed = 2.0f;          ///< units per second
  float spread = 35;           ///< degrees either side of `direction`
  float gravity = 0.5f;        ///< units/s² downward (negative rises, like smoke)
  float inherit_velocity = 0;  ///< share of the emitter's own motion given to new particles
  int max_particles = 64;

  /// Living particles (for tests).
  int particle_count() const { return static_cast<int>(particles_.size()); }
  void clear() { particles_.clear(); }

  void draw(eng::DrawList& list) override;

 protected:
  void on_enable() override;
  void on_update() override;

 private:
  struct Particle {
    eng::Vec3 pos;
    eng::Vec2 vel;
    float age = 0;
    eng::Color color;
  };
  float random01();

  std::vector<Particle> particles_;
  float to_emit_ = 0;
  eng::Vec3 last_pos_;
  bool has_last_ = false;
  uint32_t seed_ = 0x9e3779b9u;
};
