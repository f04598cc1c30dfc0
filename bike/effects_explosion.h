#pragma once
// EffectsExplosion: the blast of a hurdle or a ball, drawn by our code. Each time its object
// is shown it throws one burst into the EffectsParticles on the same object: a white flash, a
// shock ring, orange fireballs, hot sparks, dark debris and a column of smoke, about 1.4 s in
// all. Hurdles and balls carry it on a hidden first child that the hazard handler shows.
#include <engine/component.h>
#include <engine/math.h>

namespace eng {
class GameObject;
}
class EffectsParticles;

class EffectsExplosion : public eng::Component {
 public:
  /// Size of the blast (1: a hurdle, about 2.5 units across at its widest).
  float scale = 1;
  /// Where the burst starts, relative to the object (units).
  eng::Vec2 offset{0, 0};

  /// Throws the burst now (on_enable does this).
  void burst();

 protected:
  void on_enable() override;

 private:
  EffectsParticles* pool();
};

/// A hidden explosion effect object named "Explosion" under `parent` (local origin), with its
/// particle pool. Call inside a scene build or at run time.
eng::GameObject* build_explosion_effect(eng::GameObject* parent, float scale = 1);
