#pragma once
// EffectsParticles: the particle pool behind the crash and hazard effects (explosion, fire,
// wood splinters). Effects emit particles into it; it ages and moves them on game time in
// on_update (so slow motion slows the blast too and a paused game freezes it) and draws them
// as flat discs, rings or tumbling shards. Particles live in world space: an emitter that
// moves (fire on a tumbling wreck) leaves its older particles behind.
//
// Random numbers come from the pool's own generator, never from the game's seeded source, so
// turning an effect on or off never changes a race's random draws.
#include <engine/math.h>
#include <engine/render.h>

#include <cstdint>
#include <vector>

class EffectsParticles : public eng::Drawable {
 public:
  /// How a particle is drawn.
  enum class Shape {
    disc,   ///< filled circle of radius `size`
    ring,   ///< circle outline, `size` the outer radius (shock waves)
    shard,  ///< rectangle `size` long and size × 0.35 wide, turned by `angle`
    spark,  ///< a short streak along its velocity, `size` wide
  };

  /// One particle, as given to emit(): where it is born and how it changes over its life.
  struct Particle {
    eng::Vec3 pos;           ///< world position, units
    eng::Vec2 vel;           ///< units per second
    float life = 1;          ///< seconds until it disappears
    float size_from = 0.2f;  ///< size at birth, world units (see Shape)
    float size_to = 0.2f;    ///< size at death
    eng::Color color_from{1, 1, 1, 1};
    eng::Color color_to{1, 1, 1, 0};  ///< the colour (and alpha) it fades to
    float angle = 0;                  ///< degrees (shards)
    float spin = 0;                   ///< degrees per second (shards)
    float gravity = 1;                ///< share of `gravity` it feels (negative: rises like smoke)
    Shape shape = Shape::disc;
    /// Share of its life (0..1) it stays at full alpha before fading toward color_to's alpha.
    float hold = 0;
    /// Seconds after emit() before it appears (and starts to move and age).
    float delay = 0;
    float age = 0;  ///< seconds since it appeared (kept by the pool; < 0 still waiting)
  };

  /// Downward pull on particles with gravity share 1, units/s².
  float gravity = 9.81f;
  /// Velocity damping, 1/s (air drag on debris and smoke).
  float drag = 0.8f;
  /// At most this many living particles; emit() drops particles beyond it.
  int max_particles = 160;

  /// Adds a particle (it appears after its `delay`).
  void emit(Particle p);
  /// Removes every living particle.
  void clear() { particles_.clear(); }
  /// Living particles.
  int particle_count() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

  /// A number in [0, 1) from the pool's own generator.
  float random01();
  /// A number in [lo, hi].
  float random(float lo, float hi) { return lo + (hi - lo) * random01(); }
  /// A unit vector `deg` degrees from +x, turned by up to ± spread degrees at random.
  eng::Vec2 random_direction(float deg, float spread);
  /// Reseeds the pool's generator (copies of one effect then differ).
  void seed(uint32_t s) { seed_ = s ? s : 0x9e3779b9u; }

  /// Ages and moves every particle by `dt` game seconds (on_update does this each frame).
  void advance(float dt);

  void draw(eng::DrawList& list) override;

 protected:
  void on_update() override;

 private:
  std::vector<Particle> particles_;
  uint32_t seed_ = 0x2545f491u;
};
