/*
 * Turns the level file's object records into scene objects, choosing a builder by tag. Each
 * builder gets a root with tag, position and drawing from make_root, then adds the collider, and
 * for balls and hurdles the explosion. The size constants feed both collider and drawing, so what
 * the player sees and what the bike touches agree.
 */
#include "bike/track_objects.h"

#include <engine/log.h>
#include <engine/object.h>
#include <engine/physics.h>

#include <string>

#include "bike/effects_explosion.h"
#include "bike/particle_collection.h"
#include "bike/track_object_drawing.h"
#include "state/track_tags.h"

namespace {
using Kind = TrackObjectDrawing::Kind;

constexpr float kBallRadius = 0.5f;
// Only the width reaches the drawing, which works out its own height as 1.15 times that, so y must
// stay 1.15 times x.
constexpr eng::Vec2 kHurdleBox{1.0f, 1.15f};
constexpr float kBoxSide = 1.2f;
constexpr float kCoinRadius = 0.4f;
constexpr float kBallBlastScale = 0.9f;
constexpr float kHurdleBlastScale = 1.1f;

eng::GameObject* make_root(const TrackObject& o, eng::GameObject* parent, Kind kind, float size) {
  eng::GameObject* root = eng::GameObject::create(o.tag, parent);
  root->tag = o.tag;
  root->transform().set_position({o.position, 0});
  auto& look = root->add_component<TrackObjectDrawing>();
  look.kind = kind;
  look.size = size;
  return root;
}

eng::GameObject* build_ball(const TrackObject& o, eng::GameObject* parent) {
  eng::GameObject* root = make_root(o, parent, Kind::ball, kBallRadius);
  auto& c = root->add_component<eng::CircleCollider2D>();
  c.set_radius(kBallRadius);
  // The circle is raised by its radius to match the drawn ball. It is not made a trigger, unlike
  // the other three colliders.
  c.set_offset({0, kBallRadius});
  build_explosion_effect(root, kBallBlastScale)
      ->transform()
      .set_local_position({0, kBallRadius, 0});
  return root;
}

eng::GameObject* build_hurdle(const TrackObject& o, eng::GameObject* parent) {
  eng::GameObject* root = make_root(o, parent, Kind::hurdle, kHurdleBox.x);
  auto& c = root->add_component<eng::BoxCollider2D>();
  c.set_size(kHurdleBox);
  c.set_offset({0, kHurdleBox.y * 0.5f});
  c.set_is_trigger(true);
  build_explosion_effect(root, kHurdleBlastScale)
      ->transform()
      .set_local_position({0, kHurdleBox.y * 0.5f, 0});
  return root;
}

eng::GameObject* build_box(const TrackObject& o, eng::GameObject* parent) {
  eng::GameObject* root = make_root(o, parent, Kind::wooden, kBoxSide);
  auto& c = root->add_component<eng::BoxCollider2D>();
  c.set_size({kBoxSide, kBoxSide});
  c.set_offset({0, kBoxSide * 0.5f});
  c.set_is_trigger(true);
  return root;
}

eng::GameObject* build_coin(const TrackObject& o, eng::GameObject* parent) {
  eng::GameObject* root = make_root(o, parent, Kind::coin, kCoinRadius);
  auto& c = root->add_component<eng::CircleCollider2D>();
  c.set_radius(kCoinRadius);
  // No offset here: the coin is drawn around its object's position, not standing on it.
  c.set_is_trigger(true);
  return root;
}
}  // namespace

eng::GameObject* build_track_object(const TrackObject& object, eng::GameObject* parent) {
  if (object.tag == track_tags::Ball) return build_ball(object, parent);
  if (object.tag == track_tags::Hurdle) return build_hurdle(object, parent);
  if (object.tag == track_tags::Wooden) return build_box(object, parent);
  if (object.tag == track_tags::Coin) return build_coin(object, parent);
  eng::debug_log("track object with unknown tag \"" + object.tag + "\" skipped");
  return nullptr;
}

void fill_track_objects(eng::GameObject* holder, const LevelFile& level) {
  // The result is ignored, so an unknown tag costs only its own object and the rest are still
  // built.
  for (const TrackObject& o : level.objects) build_track_object(o, holder);
  build_particle_collection(holder);
}
