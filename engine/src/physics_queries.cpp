// Physics2D: gravity, ray casts, overlap tests and ignored pairs, answered by the physics
// world after it has caught up with the scene.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/rigidbody2d.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::collider_of;
using physics_detail::from_b2;
using physics_detail::to_b2;

namespace {

// Rays longer than this are cut here (Box2D works in finite lengths).
constexpr float kLongestRay = 1.0e5f;
// A resting wheel sinks a little into the skin of what it rests on, so a probe that starts
// at the wheel's bottom starts just behind that surface. Rays start this far back and count
// a surface up to this far behind their origin as hit at distance 0.
constexpr float kRayLeadIn = 0.04f;

std::vector<Physics2D::Query>* recorded = nullptr;

bool accepts(const b2Fixture* f, uint32_t layer_mask, bool hit_triggers) {
  const Collider2D* c = collider_of(f);
  if (!c || !c->game_object()) return false;
  if (f->IsSensor() && !hit_triggers) return false;
  const uint32_t bit = 1u << (static_cast<uint32_t>(c->game_object()->layer) & 31u);
  return (layer_mask & bit) != 0;
}

class ClosestRay : public b2RayCastCallback {
 public:
  ClosestRay(uint32_t mask, bool triggers) : mask_(mask), triggers_(triggers) {}
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!accepts(f, mask_, triggers_)) return -1;  // look past it
    hit = f;
    point_ = point;
    normal_ = normal;
    fraction_ = fraction;
    return first_only ? 0.0f : fraction;  // stop, or only nearer hits from now on
  }
  b2Fixture* hit = nullptr;
  bool first_only = false;
  b2Vec2 point_{0, 0}, normal_{0, 0};
  float fraction_ = 0;

 private:
  uint32_t mask_;
  bool triggers_;
};

// Walks the broad phase along a ray as the world's own ray cast does, leaf by leaf in the same
// order, but leaves fixtures the ray would look past before their shape is tested: the same
// answer without the shape tests of what does not count (mostly the bikes' own parts).
class FilteredRay {
 public:
  FilteredRay(const b2BroadPhase& bp, ClosestRay& closest, uint32_t mask, bool triggers)
      : bp_(bp), closest_(closest), mask_(mask), triggers_(triggers) {}
  float RayCastCallback(const b2RayCastInput& input, int32 id) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(bp_.GetUserData(id));
    b2Fixture* f = proxy->fixture;
    if (!accepts(f, mask_, triggers_)) return -1;  // as the closest-hit test would answer
    b2RayCastOutput out;
    if (!f->RayCast(&out, input, proxy->childIndex)) return input.maxFraction;
    const float fraction = out.fraction;
    const b2Vec2 point = (1.0f - fraction) * input.p1 + fraction * input.p2;
    return closest_.ReportFixture(f, point, out.normal, fraction);
  }

 private:
  const b2BroadPhase& bp_;
  ClosestRay& closest_;
  uint32_t mask_;
  bool triggers_;
};

// The colliders overlapping one circle, fixture by fixture in the broad phase's order.
class CircleOverlap : public b2QueryCallback {
 public:
  CircleOverlap(Vec2 c, float r, uint32_t mask, bool triggers, bool first_only,
                std::vector<Collider2D*>& found)
      : found_(found), mask_(mask), triggers_(triggers), first_only_(first_only) {
    circle_.m_p = to_b2(c);
    circle_.m_radius = r;
  }
  bool ReportFixture(b2Fixture* f) override {
    if (!f->GetBody()->IsEnabled() || !accepts(f, mask_, triggers_)) return true;
    Collider2D* c = collider_of(f);
    if (std::find(found_.begin(), found_.end(), c) != found_.end()) return true;
    const b2Shape* shape = f->GetShape();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
      if (b2TestOverlap(&circle_, 0, shape, child, b2Transform(b2Vec2(0, 0), b2Rot(0)),
                        f->GetBody()->GetTransform())) {
        found_.push_back(c);
        return !first_only_;
      }
    }
    return true;
  }
  b2AABB box() const {
    b2AABB a;
    a.lowerBound = circle_.m_p - b2Vec2(circle_.m_radius, circle_.m_radius);
    a.upperBound = circle_.m_p + b2Vec2(circle_.m_radius, circle_.m_radius);
    return a;
  }

 private:
  std::vector<Collider2D*>& found_;
  b2CircleShape circle_;
  uint32_t mask_;
  bool triggers_;
  bool first_only_;
};

bool usable(Vec2 center, float radius) {
  return std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(radius) && radius > 0;
}

// Every broad-phase proxy whose fat box overlaps a box, in the order the world's own box
// query reports them.
class ProxiesIn {
 public:
  struct Proxy {
    b2Fixture* fixture;
    b2AABB fat;
    int32 id;
  };
  ProxiesIn(const b2BroadPhase& bp, std::vector<Proxy>& out) : bp_(bp), out_(out) {}
  bool QueryCallback(int32 id) {
    const auto* proxy = static_cast<const b2FixtureProxy*>(bp_.GetUserData(id));
    out_.push_back({proxy->fixture, bp_.GetFatAABB(id), id});
    return true;
  }

 private:
  const b2BroadPhase& bp_;
  std::vector<Proxy>& out_;
};

std::vector<Collider2D*> overlap(Vec2 center, float radius, uint32_t mask, bool triggers,
                                 bool first_only) {
  PhysicsWorld* w = PhysicsWorld::get();
  if (!w || !usable(center, radius)) return {};
  w->sync(true);
  if (recorded) recorded->push_back({false, center, center, radius, Physics2D::current_asker()});
  std::vector<Collider2D*> found;
  CircleOverlap cb(center, radius, mask, triggers, first_only, found);
  w->b2_world().QueryAABB(&cb, cb.box());
  return found;
}

}  // namespace

Vec2 Physics2D::gravity() {
  PhysicsWorld* w = PhysicsWorld::get();
  return w ? w->gravity() : Vec2{0, -9.81f};
}

void Physics2D::set_gravity(Vec2 g) {
  if (!std::isfinite(g.x) || !std::isfinite(g.y)) return;
  if (PhysicsWorld* w = PhysicsWorld::get()) w->set_gravity(g);
}

namespace {

// The nearest hit along the ray (or, with `first_only`, the first one the broad phase meets:
// enough to know whether anything is there). `length` gets the cut length of the ray.
bool cast_ray(Vec2 origin, Vec2 direction, float distance, uint32_t layer_mask, bool hit_triggers,
              bool first_only, ClosestRay& cb, float& length) {
  PhysicsWorld* w = PhysicsWorld::get();
  const Vec2 dir = direction.normalized();
  if (!w || dir == Vec2{} || !(distance > 0) || !std::isfinite(origin.x) ||
      !std::isfinite(origin.y))
    return false;
  length = std::min(distance, kLongestRay);
  w->sync(true);
  const Vec2 start = origin - dir * kRayLeadIn;
  if (recorded)
    recorded->push_back({true, start, origin + dir * length, 0, Physics2D::current_asker()});
  b2RayCastInput input;
  input.p1 = to_b2(start);
  input.p2 = to_b2(origin + dir * length);
  input.maxFraction = 1;
  const b2BroadPhase& bp = w->b2_world().GetContactManager().m_broadPhase;
  cb.first_only = first_only;
  FilteredRay walk(bp, cb, layer_mask, hit_triggers);
  bp.RayCast(&walk, input);
  return cb.hit != nullptr;
}

}  // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layer_mask,
                                bool hit_triggers) {
  RaycastHit2D out;
  ClosestRay cb(layer_mask, hit_triggers);
  float length = 0;
  if (!cast_ray(origin, direction, distance, layer_mask, hit_triggers, false, cb, length))
    return out;
  out.collider = collider_of(cb.hit);
  out.rigidbody = out.collider->attached_rigidbody();
  out.point = from_b2(cb.point_);
  out.normal = from_b2(cb.normal_);
  out.distance = std::max(0.0f, cb.fraction_ * (length + kRayLeadIn) - kRayLeadIn);
  out.fraction = std::isfinite(distance) ? out.distance / distance : 0.0f;
  return out;
}

namespace {

// The proxies a box query met, in its order, for rays walked one after the other over them.
std::vector<ProxiesIn::Proxy>& met_proxies() {
  static std::vector<ProxiesIn::Proxy> proxies;  // kept between calls: no allocation a step
  return proxies;
}

// One ray walked over `proxies` (every proxy whose box meets the ray's, in the broad phase's
// order) as the tree's own ray walk meets them: the same tests at each leaf (the ray's box as
// cut so far, then the line's separating axis), the same answers to the callback.
void walk_met(const std::vector<ProxiesIn::Proxy>& proxies, const b2RayCastInput& input,
              FilteredRay& walk) {
  const b2Vec2 p1 = input.p1, p2 = input.p2;
  b2Vec2 r = p2 - p1;
  r.Normalize();
  const b2Vec2 v = b2Cross(1.0f, r);
  const b2Vec2 abs_v = b2Abs(v);
  float max_fraction = input.maxFraction;
  b2AABB segment;
  {
    const b2Vec2 t = p1 + max_fraction * (p2 - p1);
    segment.lowerBound = b2Min(p1, t);
    segment.upperBound = b2Max(p1, t);
  }
  for (const ProxiesIn::Proxy& p : proxies) {
    if (!b2TestOverlap(p.fat, segment)) continue;
    const b2Vec2 c = p.fat.GetCenter(), h = p.fat.GetExtents();
    if (b2Abs(b2Dot(v, p1 - c)) - b2Dot(abs_v, h) > 0.0f) continue;
    b2RayCastInput sub;
    sub.p1 = input.p1;
    sub.p2 = input.p2;
    sub.maxFraction = max_fraction;
    const float value = walk.RayCastCallback(sub, p.id);
    if (value == 0.0f) return;
    if (value > 0.0f) {
      max_fraction = value;
      const b2Vec2 t = p1 + max_fraction * (p2 - p1);
      segment.lowerBound = b2Min(p1, t);
      segment.upperBound = b2Max(p1, t);
    }
  }
}

}  // namespace

void Physics2D::raycasts(const Ray* rays, size_t count, RaycastHit2D* hits, uint32_t layer_mask,
                         bool hit_triggers) {
  for (size_t i = 0; i < count; ++i) hits[i] = RaycastHit2D{};
  PhysicsWorld* w = PhysicsWorld::get();
  if (!w) return;
  struct Cast {
    b2RayCastInput input;
    float length = 0;
    bool usable = false;
  };
  std::array<Cast, kMostRays> casts{};
  count = std::min(count, kMostRays);
  b2AABB all;
  all.lowerBound.Set(INFINITY, INFINITY);
  all.upperBound.Set(-INFINITY, -INFINITY);
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    const Ray& ray = rays[i];
    const Vec2 dir = ray.direction.normalized();
    if (dir == Vec2{} || !(ray.distance > 0) || !std::isfinite(ray.origin.x) ||
        !std::isfinite(ray.origin.y))
      continue;
    Cast& c = casts[i];
    c.usable = any = true;
    c.length = std::min(ray.distance, kLongestRay);
    c.input.p1 = to_b2(ray.origin - dir * kRayLeadIn);
    c.input.p2 = to_b2(ray.origin + dir * c.length);
    c.input.maxFraction = 1;
    // The ray's box as its walk builds it (the far end worked out the same way, to the bit).
    const b2Vec2 far = c.input.p1 + c.input.maxFraction * (c.input.p2 - c.input.p1);
    all.lowerBound = b2Min(all.lowerBound, b2Min(c.input.p1, far));
    all.upperBound = b2Max(all.upperBound, b2Max(c.input.p1, far));
  }
  if (!any) return;
  w->sync(true);
  std::vector<ProxiesIn::Proxy>& proxies = met_proxies();
  proxies.clear();
  const b2BroadPhase& bp = w->b2_world().GetContactManager().m_broadPhase;
  ProxiesIn collect(bp, proxies);
  bp.Query(&collect, all);
  for (size_t i = 0; i < count; ++i) {
    const Cast& c = casts[i];
    if (!c.usable) continue;
    if (recorded)
      recorded->push_back(
          {true, from_b2(c.input.p1), from_b2(c.input.p2), 0, Physics2D::current_asker()});
    ClosestRay cb(layer_mask, hit_triggers);
    FilteredRay walk(bp, cb, layer_mask, hit_triggers);
    walk_met(proxies, c.input, walk);
    if (!cb.hit) continue;
    RaycastHit2D& out = hits[i];
    out.collider = collider_of(cb.hit);
    out.rigidbody = out.collider->attached_rigidbody();
    out.point = from_b2(cb.point_);
    out.normal = from_b2(cb.normal_);
    out.distance = std::max(0.0f, cb.fraction_ * (c.length + kRayLeadIn) - kRayLeadIn);
    out.fraction = std::isfinite(rays[i].distance) ? out.distance / rays[i].distance : 0.0f;
  }
}

bool Physics2D::ray_hits(Vec2 origin, Vec2 direction, float distance, uint32_t layer_mask,
                         bool hit_triggers) {
  ClosestRay cb(layer_mask, hit_triggers);
  float length = 0;
  return cast_ray(origin, direction, distance, layer_mask, hit_triggers, true, cb, length);
}

void Physics2D::record_queries(std::vector<Query>* log) { recorded = log; }

Collider2D* Physics2D::overlap_circle(Vec2 center, float radius, uint32_t layer_mask,
                                      bool hit_triggers) {
  auto found = overlap(center, radius, layer_mask, hit_triggers, true);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::overlap_circle_all(Vec2 center, float radius,
                                                       uint32_t layer_mask, bool hit_triggers) {
  return overlap(center, radius, layer_mask, hit_triggers, false);
}

void Physics2D::overlap_circles_all(const Circle* circles, size_t count,
                                    std::vector<std::vector<Collider2D*>>& found,
                                    uint32_t layer_mask, bool hit_triggers) {
  found.resize(count);
  for (std::vector<Collider2D*>& f : found) f.clear();
  PhysicsWorld* w = PhysicsWorld::get();
  if (!w) return;
  // One look for the box around every usable circle; then each circle takes, in the same
  // order, the proxies its own box query would have met.
  b2AABB all;
  all.lowerBound.Set(INFINITY, INFINITY);
  all.upperBound.Set(-INFINITY, -INFINITY);
  bool any = false;
  for (size_t i = 0; i < count; ++i) {
    if (!usable(circles[i].center, circles[i].radius)) continue;
    const b2Vec2 c = to_b2(circles[i].center), r(circles[i].radius, circles[i].radius);
    all.lowerBound = b2Min(all.lowerBound, c - r);
    all.upperBound = b2Max(all.upperBound, c + r);
    any = true;
  }
  if (!any) return;
  w->sync(true);
  if (recorded)
    recorded->push_back(
        {false, from_b2(all.lowerBound), from_b2(all.upperBound), 0, current_asker()});
  static std::vector<ProxiesIn::Proxy> proxies;  // kept between calls: no allocation a step
  proxies.clear();
  const b2BroadPhase& bp = w->b2_world().GetContactManager().m_broadPhase;
  ProxiesIn collect(bp, proxies);
  bp.Query(&collect, all);
  for (size_t i = 0; i < count; ++i) {
    if (!usable(circles[i].center, circles[i].radius)) continue;
    CircleOverlap cb(circles[i].center, circles[i].radius, layer_mask, hit_triggers, false,
                     found[i]);
    const b2AABB box = cb.box();
    for (const ProxiesIn::Proxy& p : proxies)
      if (b2TestOverlap(p.fat, box)) cb.ReportFixture(p.fixture);
  }
}

void Physics2D::ignore_collision(Collider2D* a, Collider2D* b, bool ignore) {
  if (!a || !b) return;
  if (PhysicsWorld* w = PhysicsWorld::get()) w->ignore(a, b, ignore);
}

bool Physics2D::get_ignore_collision(const Collider2D* a, const Collider2D* b) {
  PhysicsWorld* w = PhysicsWorld::get();
  return w && a && b && w->ignored(a->id(), b->id());
}

}  // namespace eng
