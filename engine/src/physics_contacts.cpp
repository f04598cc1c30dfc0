// Contacts: Box2D reports begin and end while it steps (or while fixtures go away); they are
// counted per collider pair here and handed to the components after the step, when the
// world may change again. A callback can destroy, disable or create anything: it works on
// a snapshot, and colliders gone in the meantime are skipped.
#include <memory>
#include <vector>

#include "engine/object.h"
#include "engine/rigidbody2d.h"
#include "engine/wheel_joint2d.h"
#include "physics_internal.h"

namespace eng {

using physics_detail::collider_of;
using physics_detail::from_b2;
using physics_detail::PairKey;
using physics_detail::PairState;

namespace physics_detail {

namespace {

Vec2 point_velocity(const b2Body* b, Vec2 p) {
  return b ? from_b2(b->GetLinearVelocityFromWorldPoint(b2Vec2(p.x, p.y))) : Vec2{};
}

// Points, normal (from `other` toward `own`) and relative velocity of one Box2D contact.
void read_one(const b2Contact* contact, bool own_is_a, std::vector<ContactPoint2D>& points,
              Vec2& normal, Vec2& relative_velocity, bool first) {
  b2WorldManifold wm;
  contact->GetWorldManifold(&wm);
  const int n = contact->GetManifold()->pointCount;
  // Box2D's normal points from fixture A to B. With own as A below and B above it is (0, 1), so it
  // is negated to (0, -1), toward own.
  const Vec2 nrm = own_is_a ? -from_b2(wm.normal) : from_b2(wm.normal);
  for (int i = 0; i < n; ++i) points.push_back({from_b2(wm.points[i]), nrm, wm.separations[i]});
  if (!first) return;
  normal = nrm;
  const b2Body* own =
      own_is_a ? contact->GetFixtureA()->GetBody() : contact->GetFixtureB()->GetBody();
  const b2Body* other =
      own_is_a ? contact->GetFixtureB()->GetBody() : contact->GetFixtureA()->GetBody();
  // A contact without manifold points, such as a sensor's, is measured at own's centre of mass
  // instead.
  Vec2 at = n > 0 ? from_b2(wm.points[0]) : from_b2(own->GetWorldCenter());
  // Own's velocity minus the other's at the same point, so spin counts too: (3, 0) against (1, 0)
  // gives (2, 0).
  relative_velocity = point_velocity(own, at) - point_velocity(other, at);
}

}  // namespace

void ContactListener::BeginContact(b2Contact* contact) {
  Collider2D* a = collider_of(contact->GetFixtureA());
  Collider2D* b = collider_of(contact->GetFixtureB());
  if (!a || !b) return;
  const PairKey key = PairKey::of(a->id(), b->id());
  PairState& s = world_.pairs[key];
  // Colliders made of several fixtures can touch through several contacts. The first raises the
  // count from 0 to 1 and records the enter data; a second makes it 2 and stops here.
  if (s.count++ > 0) return;
  // The record is kept in key order, whichever fixture Box2D calls A, so the points and normal are
  // always seen from `first`.
  const bool a_first = a->id() == key.first;
  // Weak pointers let a collider be destroyed while its pair is still recorded.
  s.first = (a_first ? a : b)->weak_from_this();
  s.second = (a_first ? b : a)->weak_from_this();
  s.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  if (s.reported) return;  // touching again before the last report: no new enter
  s.enter_points.clear();
  read_one(contact, a_first, s.enter_points, s.enter_normal, s.enter_relative_velocity, true);
}

void ContactListener::EndContact(b2Contact* contact) {
  Collider2D* a = collider_of(contact->GetFixtureA());
  Collider2D* b = collider_of(contact->GetFixtureB());
  if (!a || !b) return;
  auto it = world_.pairs.find(PairKey::of(a->id(), b->id()));
  // The entry stays at 0 instead of being erased, so dispatch_contacts can still send the exit.
  if (it != world_.pairs.end() && it->second.count > 0) --it->second.count;
}

bool ContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Box2D's own category, mask and group test must pass before the ignored pairs are looked up.
  return b2ContactFilter::ShouldCollide(a, b) && world_.should_touch(a, b);
}

void Goodbyes::SayGoodbye(b2Joint* joint) {
  // Box2D calls this when a joint goes away along with one of its bodies, so the component must
  // drop its pointer.
  if (auto* j = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer))
    world_.forget_joint(j);
}

void Goodbyes::SayGoodbye(b2Fixture* fixture) {
  if (Collider2D* c = collider_of(fixture)) world_.forget_fixture(c, fixture);
}

}  // namespace physics_detail

bool PhysicsWorld::Impl::should_touch(b2Fixture* a, b2Fixture* b) {
  Collider2D* ca = collider_of(a);
  Collider2D* cb = collider_of(b);
  // Only a pair with a collider on both sides can be ignored; a fixture without one is let
  // through.
  return !(ca && cb && ignored.count(PairKey::of(ca->id(), cb->id())));
}

void PhysicsWorld::Impl::forget_joint(WheelJoint2D* j) {
  j->joint_ = nullptr;
  structure_dirty = true;
}

void PhysicsWorld::Impl::forget_fixture(Collider2D* c, b2Fixture* f) {
  // The pointer is about to dangle, and destroy_fixtures would otherwise hand it to Box2D again.
  // Marking the collider dirty gets it rebuilt at the next refresh.
  std::erase(c->fixtures_, f);
  if (c->fixtures_.empty()) c->body_ = nullptr;
  c->dirty_ = true;
  structure_dirty = true;
}

void PhysicsWorld::Impl::read_contacts(const Collider2D& own, const Collider2D& other,
                                       Collision2D& out) {
  using physics_detail::read_one;
  const b2Body* body = own.body_;
  if (!body) return;
  bool first = true;
  for (const b2ContactEdge* e = body->GetContactList(); e; e = e->next) {
    const b2Contact* c = e->contact;
    if (!c->IsTouching() || !c->IsEnabled()) continue;
    const Collider2D* ca = collider_of(c->GetFixtureA());
    const Collider2D* cb = collider_of(c->GetFixtureB());
    const bool own_is_a = ca == &own && cb == &other;
    // The body's list holds contacts of all its colliders, so only those between these two count,
    // in either order.
    if (!own_is_a && !(cb == &own && ca == &other)) continue;
    // Points add up over all matching contacts, while the normal and velocity come from the first.
    read_one(c, own_is_a, out.contacts, out.normal, out.relative_velocity, first);
    first = false;
  }
}

namespace {

enum class Phase { enter, stay, exit };

struct Event {
  Phase phase;
  bool trigger;
  // Owning pointers keep both colliders in memory until the event has been delivered, even if a
  // callback destroys one.
  std::shared_ptr<Collider2D> first, second;
  std::vector<ContactPoint2D> points;  // enter only, seen from `first`
  Vec2 normal, relative_velocity;
};

// Everyone who hears about a contact of `own`: its object's components, then those of its
// body's object.
std::vector<std::shared_ptr<Component>> listeners_of(const Collider2D& own) {
  std::vector<std::shared_ptr<Component>> out;
  GameObject* o = own.game_object();
  if (!o) return out;
  out = o->components();
  Rigidbody2D* rb = own.attached_rigidbody();
  // When the collider sits on the body's own object, its components are already in the list and
  // would hear the event twice.
  if (rb && rb->game_object() && rb->game_object() != o) {
    const auto& more = rb->game_object()->components();
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

Collision2D collision_for(const Event& ev, Collider2D& own, Collider2D& other, bool own_first) {
  Collision2D c;
  c.collider = &other;
  c.own_collider = &own;
  c.game_object = other.game_object();
  c.rigidbody = other.attached_rigidbody();
  if (ev.phase == Phase::enter) {
    // Enter data was recorded from first's side, so it is mirrored for second: normal (0, 1)
    // becomes (0, -1). Positions and separations are the same from both sides.
    const float s = own_first ? 1.0f : -1.0f;
    for (const ContactPoint2D& p : ev.points)
      c.contacts.push_back({p.point, p.normal * s, p.separation});
    c.normal = ev.normal * s;
    c.relative_velocity = ev.relative_velocity * s;
  } else if (ev.phase == Phase::stay) {
    // A stay is read live from Box2D and so shows the contact as the last step left it.
    PhysicsWorld::Impl::read_contacts(own, other, c);
  } else {
    // The contact is over, so there are no points or normal to give. The velocity is the
    // difference between the bodies, and a side without one counts as still.
    Rigidbody2D* mine = own.attached_rigidbody();
    c.relative_velocity =
        (mine ? mine->velocity() : Vec2{}) - (c.rigidbody ? c.rigidbody->velocity() : Vec2{});
  }
  return c;
}

// Whether anyone who would hear a stay of `own` may do something with it: every step each
// touching pair stays, and mostly nobody listens.
bool stay_heard(const Collider2D& own, bool trigger) {
  auto heard_by = [trigger](const GameObject* o) {
    for (const auto& c : o->components())
      if (c->hears_stay(trigger) && c->is_active_and_enabled()) return true;
    return false;
  };
  const GameObject* o = own.game_object();
  if (heard_by(o)) return true;
  const Rigidbody2D* rb = own.attached_rigidbody();
  return rb && rb->game_object() && rb->game_object() != o && heard_by(rb->game_object());
}

void deliver(const Event& ev, Collider2D& own, Collider2D& other, bool own_first) {
  // Tested at each delivery, since a callback for an earlier event may have destroyed either side.
  if (own.destroyed() || other.destroyed() || !own.game_object() || !other.game_object()) return;
  // An exit still goes out when a collider was disabled, which lets listeners undo what they did
  // on enter.
  if (ev.phase != Phase::exit && (!own.is_active_and_enabled() || !other.is_active_and_enabled()))
    return;
  if (ev.phase == Phase::stay && !stay_heard(own, ev.trigger)) return;
  auto listeners = listeners_of(own);
  if (listeners.empty()) return;
  if (ev.trigger) {
    for (auto& l : listeners) {
      // Checked again for each listener, because the one before it may have disabled this one or
      // destroyed the other collider.
      if (!l->is_active_and_enabled() || other.destroyed()) continue;
      switch (ev.phase) {
        case Phase::enter:
          l->on_trigger_enter(other);
          break;
        case Phase::stay:
          l->on_trigger_stay(other);
          break;
        case Phase::exit:
          l->on_trigger_exit(other);
          break;
      }
    }
    return;
  }
  const Collision2D c = collision_for(ev, own, other, own_first);
  for (auto& l : listeners) {
    if (!l->is_active_and_enabled() || other.destroyed()) continue;
    switch (ev.phase) {
      case Phase::enter:
        l->on_collision_enter(c);
        break;
      case Phase::stay:
        l->on_collision_stay(c);
        break;
      case Phase::exit:
        l->on_collision_exit(c);
        break;
    }
  }
}

}  // namespace

void PhysicsWorld::Impl::dispatch_contacts() {
  // Events are gathered before any is delivered: a callback may change the pairs, which would
  // upset the loop over them.
  std::vector<Event> events;
  for (auto it = pairs.begin(); it != pairs.end();) {
    PairState& s = it->second;
    auto first = std::static_pointer_cast<Collider2D>(s.first.lock());
    auto second = std::static_pointer_cast<Collider2D>(s.second.lock());
    const bool alive = first && second;
    if (s.count > 0 && alive) {
      // The first report of a touching pair is an enter, and later ones are stays, with their
      // points left empty here.
      Event ev{s.reported ? Phase::stay : Phase::enter, s.trigger, first, second, {}, {}, {}};
      if (!s.reported) {
        ev.points = s.enter_points;
        ev.normal = s.enter_normal;
        ev.relative_velocity = s.enter_relative_velocity;
        s.reported = true;
      }
      events.push_back(std::move(ev));
      ++it;
      continue;
    }
    if (s.count > 0) {  // one side is gone but Box2D has not said so yet
      ++it;
      continue;
    }
    // A pair that began and ended between two dispatches was never reported, so it is erased
    // without an enter or an exit. If either collider is gone, no exit is sent.
    if (s.reported && alive) events.push_back({Phase::exit, s.trigger, first, second, {}, {}, {}});
    it = pairs.erase(it);
  }
  for (const Event& ev : events) {
    // Both sides hear each event, first's listeners before second's, each with the other collider
    // as the argument.
    deliver(ev, *ev.first, *ev.second, true);
    deliver(ev, *ev.second, *ev.first, false);
  }
}

}  // namespace eng
