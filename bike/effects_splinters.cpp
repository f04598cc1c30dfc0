/*
 * Throws one burst of planks, splinters and sawdust into the particle pool on the same object when
 * that object is enabled. burst() empties the pool and emits three groups around the middle of an
 * imagined box; the pool then animates them. The build function supplies the pool, a seed of its
 * own and the hidden start that makes later activation fire the burst.
 */
#include "bike/effects_splinters.h"

#include <engine/object.h>

#include "bike/effects_particles.h"

namespace {
constexpr eng::Color kWood[] = {eng::Color::hex(0xc8883f), eng::Color::hex(0xa86a2c),
                                eng::Color::hex(0xe0a860)};
constexpr eng::Color kDust = eng::Color::hex(0xd9c39a, 0.75f);
// A burst is 6 + 20 + 7 = 33 particles, far below the pool's default limit of 160.
constexpr int kPlanks = 6;
constexpr int kSplinters = 20;
constexpr int kDustPuffs = 7;
constexpr float kBoxHalf = 0.6f;  // the box the burst comes out of, units
constexpr float kFrontZ = -0.3f;
}  // namespace

void EffectsSplinters::on_enable() { burst(); }

void EffectsSplinters::burst() {
  auto* p = game_object()->get_component<EffectsParticles>();
  if (!p) return;
  p->clear();
  const float s = scale;
  // The centre is raised by half a box, so the object's origin is taken as the middle of the box's
  // bottom edge.
  const eng::Vec3 c = transform().position() + eng::Vec3(0, kBoxHalf * s, kFrontZ);
  // Steps through the tones by index, so no random draw is spent on colour. The 3 must match the
  // number of entries in kWood.
  auto wood = [](int i) { return kWood[i % 3]; };
  for (int i = 0; i < kPlanks; ++i) {
    EffectsParticles::Particle k;
    k.pos =
        c + eng::Vec3(p->random(-kBoxHalf, kBoxHalf) * s, p->random(-kBoxHalf, kBoxHalf) * s, 0);
    k.vel = p->random_direction(90, 60) * (p->random(3, 6) * s);
    k.life = p->random(0.7f, 0.9f);
    // Equal sizes keep a plank rigid. A length of 0.8 is drawn 0.28 wide.
    k.size_from = k.size_to = p->random(0.5f, 0.8f) * s;
    k.color_from = wood(i);
    k.color_to = wood(i).with_alpha(0);
    k.shape = EffectsParticles::Shape::shard;
    k.angle = p->random(0, 180);
    k.spin = p->random(-540, 540);
    k.gravity = 1.3f;
    k.hold = 0.6f;
    p->emit(k);
  }
  for (int i = 0; i < kSplinters; ++i) {
    EffectsParticles::Particle k;
    // Slightly nearer the viewer than the planks, while the dust below lies 0.05 behind them.
    k.pos = c + eng::Vec3(p->random(-0.3f, 0.3f) * s, p->random(-0.3f, 0.3f) * s, -0.01f);
    k.vel = p->random_direction(90, 80) * (p->random(4, 8) * s);
    k.life = p->random(0.5f, 0.9f);
    k.size_from = k.size_to = p->random(0.15f, 0.3f) * s;
    // The offset of one starts the splinters on the second tone.
    k.color_from = wood(i + 1);
    k.color_to = wood(i + 1).with_alpha(0);
    k.shape = EffectsParticles::Shape::shard;
    k.angle = p->random(0, 180);
    k.spin = p->random(-900, 900);
    k.gravity = 1.2f;
    k.hold = 0.5f;
    p->emit(k);
  }
  for (int i = 0; i < kDustPuffs; ++i) {
    EffectsParticles::Particle d;
    d.pos = c + eng::Vec3(p->random(-0.5f, 0.5f) * s, p->random(-0.5f, 0.2f) * s, 0.05f);
    d.vel = {p->random(-1.2f, 1.2f) * s, p->random(0.2f, 1.0f) * s};
    d.life = p->random(0.6f, 0.9f);
    d.size_from = 0.3f * s;
    d.size_to = 0.8f * s;
    d.color_from = kDust;
    d.color_to = kDust.with_alpha(0);
    // A small lift lets the dust hang while the wood falls.
    d.gravity = -0.05f;
    p->emit(d);
  }
}

eng::GameObject* build_splinter_effect(eng::GameObject* parent, const char* name, float scale) {
  eng::GameObject* o = eng::GameObject::create(name, parent);
  auto& pool = o->add_component<EffectsParticles>();
  static uint32_t copies = 0;
  // Each copy adds another multiple of 6151, so two effects do not burst alike.
  pool.seed(0x85ebca6bu + 6151u * ++copies);
  o->add_component<EffectsSplinters>().scale = scale;
  o->set_active(false);
  return o;
}
