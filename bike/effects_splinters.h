#pragma once
// EffectsSplinters: a wooden box bursting into planks and splinters, drawn by our code. Each
// time its object is shown it throws one burst into the EffectsParticles on the same object:
// tumbling planks and splinters in three wood tones and a puff of sawdust, about 0.9 s in all.
// The shared splinters of the race scene (ParticleCollection's `Particle`) carry it.
#include <engine/component.h>

namespace eng {
class GameObject;
}

class EffectsSplinters : public eng::Component {
 public:
  /// Size of the burst (1: a box about 1.2 units wide).
  float scale = 1;

  /// Throws the burst now (on_enable does this).
  void burst();

 protected:
  void on_enable() override;
};

/// A hidden splinter effect object named `name` under `parent`, with its particle pool.
eng::GameObject* build_splinter_effect(eng::GameObject* parent, const char* name, float scale = 1);
