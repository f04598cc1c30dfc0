#pragma once
// EffectsFire: the fire that burns on a broken bike. While its object is shown it keeps
// feeding the EffectsParticles on the same object with flame tongues, embers and smoke, born
// at the object's position (so the fire rides along on the tumbling wreck and its smoke trails
// behind). The race scene's GameManager holds fire_effect_prefab() as its `fireEffect`.
#include <engine/component.h>
#include <engine/math.h>
#include <engine/world.h>

class EffectsParticles;

class EffectsFire : public eng::Component {
 public:
  /// Size of the fire (1: about 1 unit wide; a bike burns at 1.3).
  float scale = 1.3f;
  float flames_per_second = 70;
  float embers_per_second = 9;
  float smoke_per_second = 7;

 protected:
  void on_enable() override;
  void on_update() override;

 private:
  void emit_flame(EffectsParticles& p, eng::Vec3 at);
  void emit_ember(EffectsParticles& p, eng::Vec3 at);
  void emit_smoke(EffectsParticles& p, eng::Vec3 at);

  float flame_due_ = 0, ember_due_ = 0, smoke_due_ = 0;
};

/// Object name of a fire effect copy.
inline constexpr const char* kFireEffectName = "fireEffect";

/// The fire effect template: an object named "fireEffect" with its particle pool and fire,
/// built active. Copy it with eng::instantiate.
eng::Prefab fire_effect_prefab();
