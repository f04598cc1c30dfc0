#include "bike/particle_collection.h"

#include <engine/object.h>

#include "bike/effects_splinters.h"

void ParticleCollection::on_start() { Instance = this; }

void ParticleCollection::ParticleEnable() {
  if (!Particle) return;
  // A second box broken while the first one's splinters still fly gets its own burst.
  if (Particle->active_self()) Particle->set_active(false);
  Particle->set_active(true);
}

void ParticleCollection::ParticleDisable() {
  if (Particle) Particle->set_active(false);
}

eng::GameObject* build_particle_collection(eng::GameObject* parent) {
  eng::GameObject* holder = eng::GameObject::create(kParticleCollectionName, parent);
  auto& pc = holder->add_component<ParticleCollection>();
  pc.Particle = build_splinter_effect(holder, kWoodParticleName);
  return holder;
}
