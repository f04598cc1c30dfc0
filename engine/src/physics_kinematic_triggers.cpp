// Triggers on kinematic bodies. Box2D pairs two fixtures only when one of their bodies is
// dynamic, so a kinematic body moved by code would never enter a static trigger (or carry a
// trigger into static colliders). After each step this pass finds those overlaps itself and
// feeds them into the same per-pair counts as Box2D's contacts, so they are reported alike.
#include <vector>

#include "physics_internal.h"

namespace eng {

using physics_detail::collider_of;
using physics_detail::PairKey;
using physics_detail::PairKeyHash;
using physics_detail::PairState;

namespace {

class Candidates : public b2QueryCallback {
 public:
  explicit Candidates(const b2Body* self) : self_(self) {}
  bool ReportFixture(b2Fixture* f) override {
    const b2Body* b = f->GetBody();
    // Dynamic bodies meet everything through Box2D already.
    if (b != self_ && b->IsEnabled() && b->GetType() != b2_dynamicBody) found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;

 private:
  const b2Body* self_;
};

bool overlaps(const b2Fixture* a, const b2Fixture* b) {
  const b2Shape* sa = a->GetShape();
  const b2Shape* sb = b->GetShape();
  for (int32 i = 0; i < sa->GetChildCount(); ++i)
    for (int32 k = 0; k < sb->GetChildCount(); ++k)
      if (b2TestOverlap(sa, i, sb, k, a->GetBody()->GetTransform(), b->GetBody()->GetTransform()))
        return true;
  return false;
}

}  // namespace

void PhysicsWorld::Impl::track_kinematic_triggers() {
  std::unordered_set<PairKey, PairKeyHash> now;
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    if (body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      Collider2D* cf = collider_of(f);
      if (!cf) continue;
      Candidates query(body);
      for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child)
        world.QueryAABB(&query, f->GetAABB(child));
      for (b2Fixture* g : query.found) {
        Collider2D* cg = collider_of(g);
        if (!cg || cg == cf || !(f->IsSensor() || g->IsSensor())) continue;
        const PairKey key = PairKey::of(cf->id(), cg->id());
        if (now.count(key) || !filter.ShouldCollide(f, g) || !overlaps(f, g)) continue;
        now.insert(key);
        if (kinematic_overlaps.count(key)) continue;
        PairState& s = pairs[key];  // a new overlap: counted like a Box2D contact
        ++s.count;
        const bool f_first = cf->id() == key.first;
        s.first = (f_first ? cf : cg)->weak_from_this();
        s.second = (f_first ? cg : cf)->weak_from_this();
        s.trigger = true;
      }
    }
  }
  for (const PairKey& key : kinematic_overlaps) {
    if (now.count(key)) continue;
    auto it = pairs.find(key);
    if (it != pairs.end() && it->second.count > 0) --it->second.count;
  }
  kinematic_overlaps = std::move(now);
}

}  // namespace eng
