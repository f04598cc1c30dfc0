#pragma once
// ParticleCollection: holder of the race scene's shared wood-splinter particles. The wooden-box
// sequence of the hazard handler (DestroyPlayer) shows them where a box broke and hides them
// 0.9 s later.
#include <engine/component.h>
#include <engine/world.h>

namespace eng {
class GameObject;
}

class ParticleCollection : public eng::Component {
 public:
  /// The holder that started last.
  static inline eng::InstanceSlot<ParticleCollection> Instance;

  /// The shared splinter particles object (scene-set).
  eng::GameObject* Particle = nullptr;

  /// Shows `Particle`. Shown again while already shown, it bursts again.
  void ParticleEnable();
  /// Hides `Particle`.
  void ParticleDisable();

 protected:
  void on_start() override;
};

/// Object name of the holder, and of its particles object.
inline constexpr const char* kParticleCollectionName = "ParticleCollection";
inline constexpr const char* kWoodParticleName = "Particle";

/// The holder with its hidden splinter particles as a child, under `parent`. Call inside the
/// race scene build.
eng::GameObject* build_particle_collection(eng::GameObject* parent);
