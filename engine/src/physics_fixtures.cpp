// Colliders into Box2D fixtures: finding each collider's body, placing its shapes in that
// body's frame, refusing shapes Box2D cannot take, and the mass a body ends up with.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/rigidbody2d.h"
#include "physics_geometry.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::Frame;
using physics_detail::LocalShape;
using physics_detail::to_b2;

namespace {

constexpr float kMinGap = b2_linearSlop;

Frame frame_of(const Transform& t) { return {t.position().xy(), t.rotation_z() * kDeg2Rad}; }

uint64_t relative_version(const Collider2D& c, const Rigidbody2D* owner) {
  uint64_t v = c.game_object()->transform().version();
  return owner ? v - owner->game_object()->transform().version() : v;
}

// A convex polygon for Box2D, or false when it is too small or flat to be one.
bool make_polygon(std::vector<Vec2> pts, b2PolygonShape& out) {
  pts = physics_detail::drop_near_duplicates(pts, kMinGap, true);
  std::vector<Vec2> hull = physics_detail::convex_hull(std::move(pts));
  if (hull.size() < 3 || hull.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
  if (physics_detail::twice_signed_area(hull) < 4 * kMinGap * kMinGap) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < hull.size(); ++i) v[i] = to_b2(hull[i]);
  out.Set(v, static_cast<int32>(hull.size()));
  return true;
}

// A terrain chain for Box2D, solid from above: an open chain runs right to left (its edge
// normals, on the right of each edge, then point up), a loop counter-clockwise (normals out).
bool make_chain(std::vector<Vec2> world_pts, bool loop, const Frame& body, b2ChainShape& out) {
  world_pts = physics_detail::drop_near_duplicates(world_pts, kMinGap, loop);
  if (world_pts.size() < (loop ? 3u : 2u)) return false;
  if (loop ? physics_detail::twice_signed_area(world_pts) < 0
           : world_pts.front().x < world_pts.back().x)
    std::reverse(world_pts.begin(), world_pts.end());
  std::vector<b2Vec2> v;
  v.reserve(world_pts.size());
  for (Vec2 p : world_pts) v.push_back(to_b2(body.to_local(p)));
  if (loop) {
    out.CreateLoop(v.data(), static_cast<int32>(v.size()));
  } else {
    // Ghost points carry each end straight on, so a wheel rolls off the end cleanly.
    b2Vec2 prev = v[0] + (v[0] - v[1]);
    b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
    out.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
  }
  return true;
}

// Room for whichever Box2D shape a collider piece turns into.
struct ShapeStore {
  b2CircleShape circle;
  b2PolygonShape polygon;
  b2ChainShape chain;
};

// One piece of a collider in its body's frame, or nullptr when it is too small to be one.
const b2Shape* to_box2d(const LocalShape& s, const Transform& t, const Frame& body,
                        ShapeStore& store) {
  auto to_body = [&](Vec2 local) { return body.to_local(t.transform_point(local).xy()); };
  switch (s.kind) {
    case LocalShape::Kind::circle: {
      const Vec3 scale = t.lossy_scale();
      store.circle.m_p = to_b2(to_body(s.center));
      store.circle.m_radius = s.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
      return store.circle.m_radius > kMinGap ? &store.circle : nullptr;
    }
    case LocalShape::Kind::polygon: {
      std::vector<Vec2> pts;
      for (Vec2 p : s.points) pts.push_back(to_body(p));
      return make_polygon(std::move(pts), store.polygon) ? &store.polygon : nullptr;
    }
    case LocalShape::Kind::chain: {
      std::vector<Vec2> world_pts;
      world_pts.reserve(s.points.size());
      for (Vec2 p : s.points) world_pts.push_back(t.transform_point(p).xy());
      return make_chain(std::move(world_pts), s.loop, body, store.chain) ? &store.chain : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

void PhysicsWorld::Impl::refresh_colliders(bool transforms) {
  for (Collider2D* c : colliders) {
    if (c->dirty_) continue;
    if (hierarchy_dirty) {
      Rigidbody2D* owner = PhysicsWorld::get()->owner_of(c->game_object());
      if (owner != c->attached_ || (owner && c->body_ != owner->body_)) {
        c->dirty_ = true;
        continue;
      }
    }
    if (!transforms) continue;
    Transform& t = c->game_object()->transform();
    if (c->attached_) {
      // Only a collider on a child can move against its body.
      if (c->attached_->game_object() != c->game_object() &&
          relative_version(*c, c->attached_) != c->placed_version_)
        c->dirty_ = true;
      continue;
    }
    if (t.version() == c->placed_version_) continue;
    // A static collider moved by game code: follow it, or rebuild when scaled or re-parented
    // under a body.
    if (PhysicsWorld::get()->owner_of(c->game_object()) || !(t.lossy_scale() == c->placed_scale_)) {
      c->dirty_ = true;
      continue;
    }
    if (c->static_body_) {
      Frame f = frame_of(t);
      c->static_body_->SetTransform(to_b2(f.origin), f.angle);
    }
    c->placed_version_ = t.version();
  }
  hierarchy_dirty = false;
  for (size_t i = 0; i < colliders.size(); ++i)
    if (colliders[i]->dirty_) rebuild(colliders[i]);
}

void PhysicsWorld::Impl::destroy_fixtures(Collider2D* c, bool keep_static_body) {
  if (c->body_) {
    for (b2Fixture* f : c->fixtures_) c->body_->DestroyFixture(f);
  }
  c->fixtures_.clear();
  if (c->attached_) c->attached_->mass_dirty_ = true;
  if (c->static_body_ && !keep_static_body) {
    world.DestroyBody(c->static_body_);
    c->static_body_ = nullptr;
  }
  c->body_ = nullptr;
  structure_dirty = true;
}

void PhysicsWorld::Impl::rebuild(Collider2D* c) {
  c->dirty_ = false;
  if (!c->registered_ || !c->game_object()) return;
  Rigidbody2D* owner = PhysicsWorld::get()->owner_of(c->game_object());
  destroy_fixtures(c, owner == nullptr);
  c->attached_ = owner;

  std::vector<LocalShape> shapes;
  std::string why;
  if (!c->build_shapes(shapes, why)) {
    debug_log(std::string(c->kind()) + " on \"" + c->name() + "\": " + why +
              "; no collision shape made");
    return;
  }
  const Frame body_frame = attach_to_body(c, owner);
  if (!c->body_) return;

  b2FixtureDef def;
  def.friction = c->friction_;
  def.restitution = c->bounciness_;
  def.density = c->density_;
  def.isSensor = c->trigger_;
  def.filter.categoryBits = c->filter_.category;
  def.filter.maskBits = c->filter_.mask;
  def.filter.groupIndex = c->filter_.group;
  def.userData.pointer = reinterpret_cast<uintptr_t>(c);
  const Transform& t = c->game_object()->transform();
  for (const LocalShape& s : shapes) {
    ShapeStore store;
    def.shape = to_box2d(s, t, body_frame, store);
    if (def.shape) c->fixtures_.push_back(c->body_->CreateFixture(&def));
  }
  if (c->fixtures_.empty())
    debug_log(std::string(c->kind()) + " on \"" + c->name() +
              "\": too small at this scale; no collision shape made");
  // Contacts with colliders told to ignore this one are dropped by the contact filter.
}

Frame PhysicsWorld::Impl::attach_to_body(Collider2D* c, Rigidbody2D* owner) {
  const Transform& t = c->game_object()->transform();
  Frame frame;
  if (owner) {
    PhysicsWorld::get()->ensure_body(owner);
    c->body_ = owner->body_;
    frame = frame_of(owner->game_object()->transform());
    owner->mass_dirty_ = true;
  } else {
    frame = frame_of(t);
    if (!c->static_body_) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = to_b2(frame.origin);
      def.angle = frame.angle;
      c->static_body_ = world.CreateBody(&def);
    } else {
      c->static_body_->SetTransform(to_b2(frame.origin), frame.angle);
    }
    c->body_ = c->static_body_;
  }
  c->placed_version_ = relative_version(*c, owner);
  c->placed_scale_ = t.lossy_scale();
  return frame;
}

void PhysicsWorld::Impl::apply_mass(Rigidbody2D* rb) {
  rb->mass_dirty_ = false;
  b2Body* b = rb->body_;
  if (!b || b->GetType() != b2_dynamicBody) return;
  // Sum what the fixtures' densities give: mass, centre, and inertia about the origin.
  float shape_mass = 0, inertia_origin = 0;
  b2Vec2 moment(0, 0);
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    if (f->GetDensity() <= 0) continue;
    b2MassData md;
    f->GetMassData(&md);
    shape_mass += md.mass;
    moment += md.mass * md.center;
    inertia_origin += md.I;
  }
  b2Vec2 centroid = shape_mass > 0 ? (1.0f / shape_mass) * moment : b2Vec2(0, 0);
  float inertia_center = inertia_origin - shape_mass * b2Dot(centroid, centroid);
  float mass = rb->auto_mass_ ? (shape_mass > 0 ? shape_mass : 1.0f) : rb->mass_;
  float scale = shape_mass > 0 ? mass / shape_mass : 0.0f;
  b2MassData md;
  md.mass = mass;
  md.center = rb->custom_center_ ? to_b2(rb->center_) : centroid;
  float inertia = inertia_center * scale;
  md.I = inertia > 1e-9f ? inertia + mass * b2Dot(md.center, md.center) : 0.0f;
  b->SetMassData(&md);
}

}  // namespace eng
