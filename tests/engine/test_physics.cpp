// The 2D physics layer through the real engine and real Box2D: units at the API, wheel joint
// springs, first-hit rays, contact callbacks, ignored pairs, bike groups, the horizontal
// lock, terrain chains, refused shapes and callbacks that tear things down.
#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <engine/object.h>
#include <engine/physics.h>
#include <engine/time.h>

#include "engine_fixture.h"

namespace {

using eng::Vec2;

// Counts every contact callback its object receives.
class ContactLog : public eng::Component {
 public:
  int trigger_enter = 0, trigger_stay = 0, trigger_exit = 0;
  int collision_enter = 0, collision_stay = 0, collision_exit = 0;
  // Copied as text, so a test can still read the name after the other object is destroyed.
  std::string last_other;
  // Written by collision enters alone; stays, exits and triggers leave the last value in place.
  Vec2 last_normal;
  std::function<void(ContactLog&)> on_enter;  // run inside the first enter callback
  // Latched by hit() and not cleared again, so one late callback anywhere in a test is enough to
  // show.
  bool called_while_destroyed = false;

  void on_trigger_enter(eng::Collider2D& other) override { hit(other, trigger_enter); }
  void on_trigger_stay(eng::Collider2D& other) override { hit(other, trigger_stay); }
  void on_trigger_exit(eng::Collider2D& other) override { hit(other, trigger_exit); }
  // The normal is stored before hit() because hit() may run on_enter, which then already sees the
  // normal of this contact.
  void on_collision_enter(const eng::Collision2D& c) override {
    last_normal = c.normal;
    hit(*c.collider, collision_enter);
  }
  void on_collision_stay(const eng::Collision2D& c) override { hit(*c.collider, collision_stay); }
  void on_collision_exit(const eng::Collision2D& c) override { hit(*c.collider, collision_exit); }

 private:
  // All six callbacks end here. The counter is passed by reference and its address tells an enter
  // from a stay or exit, so a further enter counter would have to be added to the test below to
  // trigger on_enter.
  void hit(eng::Collider2D& other, int& counter) {
    if (destroyed()) called_while_destroyed = true;
    last_other = other.name();
    ++counter;
    if (&counter == &collision_enter || &counter == &trigger_enter) {
      // The function is moved into a local before the call, so the callable stays alive while it
      // runs even if it destroys this component's object. The counter was raised first, so the
      // function sees the contact already counted.
      if (auto fn = std::move(on_enter)) fn(*this);
    }
  }
};

// The builders set the transform before adding components and add the Rigidbody2D ahead of the
// collider. The pointers they return are not owned by the test: eng::destroy or World::clear ends
// the objects.
class PhysicsTest : public EngineTest {
 protected:
  /// Runs `n` physics steps (one 0.02 s frame each).
  void steps(int n) { frames(n, eng::Time::fixed_delta_time); }

  // `top` is the height of the surface: the box is 1 high and centred half a unit lower, so top
  // 0.8 puts the centre at 0.3. Without a Rigidbody2D it stays where it is put.
  eng::GameObject* ground(float top = 0, float width = 40) {
    auto* o = eng::GameObject::create("Ground");
    o->transform().set_position({0, top - 0.5f, 0});
    o->add_component<eng::BoxCollider2D>().set_size({width, 1});
    return o;
  }
  eng::GameObject* ball(const std::string& name, Vec2 at, float radius = 0.5f) {
    auto* o = eng::GameObject::create(name);
    o->transform().set_position({at.x, at.y, 0});
    o->add_component<eng::Rigidbody2D>();
    o->add_component<eng::CircleCollider2D>().set_radius(radius);
    return o;
  }
  // `size` is the full width and height, so a {1, 1} box at x = 5 has its left face at 4.5. With
  // `body` false the object gets a collider alone and acts as static scenery.
  eng::GameObject* box(const std::string& name, Vec2 at, Vec2 size, bool body = true) {
    auto* o = eng::GameObject::create(name);
    o->transform().set_position({at.x, at.y, 0});
    if (body) o->add_component<eng::Rigidbody2D>();
    o->add_component<eng::BoxCollider2D>().set_size(size);
    return o;
  }
  // Dereferences the lookup unchecked, so the object must have a Rigidbody2D; one from box(...,
  // false) or ground() has none.
  static eng::Rigidbody2D& rb(eng::GameObject* o) { return *o->get_component<eng::Rigidbody2D>(); }
  // Looks up by the base class, so it serves boxes, circles, polygons and chains alike. The object
  // must have a collider, and the builders add exactly one.
  static eng::Collider2D& col(eng::GameObject* o) { return *o->get_component<eng::Collider2D>(); }
};

TEST_F(PhysicsTest, AnglesAndSpinAreDegreesAtTheApi) {
  auto* o = ball("wheel", {0, 0});
  eng::Physics2D::set_gravity({0, 0});
  auto& body = rb(o);
  // With damping and gravity gone nothing slows the spin, which lets the end of the test ask for
  // 90 deg/s to within a thousandth.
  body.set_angular_damping(0);
  struct Case {
    float degrees;
    float radians;
  };
  // 360 is here to show that a full turn is kept as it was given: the body must hold 2 pi and
  // rotation() must read 360, not 0.
  for (Case c : {Case{90, eng::kPi / 2}, Case{-45, -eng::kPi / 4}, Case{360, 2 * eng::kPi}}) {
    body.set_angular_velocity(c.degrees);
    EXPECT_NEAR(body.b2_body()->GetAngularVelocity(), c.radians, 1e-5f) << c.degrees;
    EXPECT_NEAR(body.angular_velocity(), c.degrees, 1e-3f);
    body.set_rotation(c.degrees);
    EXPECT_NEAR(body.b2_body()->GetAngle(), c.radians, 1e-5f) << c.degrees;
    EXPECT_NEAR(body.rotation(), c.degrees, 1e-3f);
  }
  // 90 deg/s for one second of steps turns the body, and its object, a quarter turn.
  body.set_rotation(0);
  body.set_angular_velocity(90);
  // 50 steps of 0.02 s make one second, 1.8 degrees a step at 90 deg/s.
  steps(50);
  EXPECT_NEAR(body.rotation(), 90, 0.5f);
  EXPECT_NEAR(o->transform().rotation_z(), 90, 0.5f);
  EXPECT_NEAR(body.angular_velocity(), 90, 1e-3f);
}

TEST_F(PhysicsTest, TransformFollowsTheBodyAndCodeMovesTeleportIt) {
  auto* o = ball("ball", {0, 10});
  o->transform().set_position({0, 10, 3});  // depth in the scene is ours to keep
  o->add_component<eng::Rigidbody2D>();     // a second body on one object is refused
  // Half a second of falling, in which the ball must drop by more than one unit from y = 10.
  steps(25);
  auto& body = rb(o);
  EXPECT_LT(o->transform().position().y, 9.0f) << "falls under gravity";
  EXPECT_FLOAT_EQ(o->transform().position().z, 3);
  EXPECT_NEAR(body.position().y, o->transform().position().y, 1e-5f);

  // Taken before the move as the bound for the check after it. Had the teleport zeroed the
  // velocity, a single step of gravity could not bring it below what 25 steps had built up.
  const float vy = body.velocity().y;
  o->transform().set_position({7, 20, 3});
  EXPECT_EQ(body.position(), Vec2(7, 20)) << "a moved transform is the body's position";
  // The body's position was already right before this step; the step shows that Box2D's own body
  // was moved too. The looser tolerance on y leaves room for the fall during the step.
  steps(1);
  EXPECT_NEAR(body.b2_body()->GetPosition().x, 7, 1e-4f);
  EXPECT_NEAR(body.b2_body()->GetPosition().y, 20, 0.2f);
  EXPECT_LT(body.velocity().y, vy) << "the teleport keeps the velocity";

  // A child's collider is placed by the child's transform; a moved static collider follows.
  auto* arm = eng::GameObject::create("arm", o);
  // Two units to the side is clear of the ball's 0.5 radius, so the downward ray at p.x + 2 can
  // meet the arm but not its parent.
  arm->transform().set_local_position({2, 0, 0});
  arm->add_component<eng::CircleCollider2D>().set_radius(0.25f);
  auto* wall = box("wall", {30, 0}, {1, 40}, false);
  steps(1);
  EXPECT_EQ(col(arm).attached_rigidbody(), &body);
  // Read after the step, since the body is still falling and the arm hangs from where it is now.
  Vec2 p = body.position();
  auto hit = eng::Physics2D::raycast({p.x + 2, p.y + 5}, {0, -1}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->name(), "arm");
  EXPECT_EQ(hit.rigidbody, &body);
  // No step runs between this move and the ray. The wall is 1 wide, so its near face must be at 15
  // - 0.5 = 14.5.
  wall->transform().set_position({15, 0, 0});
  hit = eng::Physics2D::raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit.point.x, 14.5f, 1e-3f);
  // The wall was built without a body, so the hit names a collider but no rigidbody.
  EXPECT_EQ(hit.rigidbody, nullptr);
}

// A query sees a collider where its transform puts it, however the transform got there: a
// parent without physics moved, the collider moved under a new parent that is then moved,
// between two queries with no step in between (while plain objects move all around).
TEST_F(PhysicsTest, QueriesSeeCollidersMovedThroughTheirParents) {
  eng::Physics2D::set_gravity({0, 0});
  auto* holder = eng::GameObject::create("holder");
  auto* post = eng::GameObject::create("post", holder);  // its collider comes once it is there
  post->add_component<eng::BoxCollider2D>().set_size({1, 1});
  auto* other = eng::GameObject::create("other holder");
  auto* scenery = eng::GameObject::create("scenery");
  steps(1);
  // Finds the post's left face with a ray along y = 0 from x = -50 to 50. A miss gives NAN, which
  // fails the EXPECT_NEAR on it, so a lost collider cannot pass unnoticed.
  auto post_x = [] {
    const eng::RaycastHit2D hit = eng::Physics2D::raycast({-50, 0}, {1, 0}, 100);
    return hit ? hit.point.x : NAN;
  };
  EXPECT_NEAR(post_x(), -0.5f, 1e-3f);
  struct Move {
    const char* what;
    std::function<void()> move;
    float edge;
  };
  // The rows build on each other, so their order matters. The post is 1 wide and its edge is its
  // centre minus 0.5: the holder at 5 gives 4.5; the new parent, at the origin, keeps the post at
  // 5; moving that parent by -10 takes the post to -5 and the edge to -5.5. After that the old
  // holder no longer counts.
  const Move moves[] = {
      {"plain object moved",
       [&] {
         scenery->transform().set_position({9, 9, 0});
       },
       -0.5f},
      {"parent moved",
       [&] {
         holder->transform().set_position({5, 0, 0});
       },
       4.5f},
      {"put under a new parent", [&] { post->set_parent(other, true); }, 4.5f},
      {"new parent moved",
       [&] {
         other->transform().set_position({-10, 0, 0});
       },
       -5.5f},
      {"old parent moved",
       [&] {
         holder->transform().set_position({20, 0, 0});
       },
       -5.5f},
  };
  // There is deliberately no step in this loop: the query itself has to notice the moved
  // transforms.
  for (const Move& m : moves) {
    m.move();
    EXPECT_NEAR(post_x(), m.edge, 1e-3f) << m.what;
  }
}

TEST_F(PhysicsTest, MassAndCentreOfMass) {
  auto* o = box("crate", {0, 5}, {1, 2});
  auto& body = rb(o);
  auto& shape = *o->get_component<eng::BoxCollider2D>();
  EXPECT_NEAR(body.mass(), 1, 1e-5f) << "the mass is 1 unless set or automatic";
  body.set_mass(3);
  body.set_center_of_mass({0.2f, -0.4f});
  EXPECT_NEAR(body.b2_body()->GetMass(), 3, 1e-5f);
  EXPECT_NEAR(body.b2_body()->GetLocalCenter().x, 0.2f, 1e-5f);
  EXPECT_NEAR(body.b2_body()->GetLocalCenter().y, -0.4f, 1e-5f);
  // A solid box has inertia m(w² + h²) / 12, here 3 * (1 + 4) / 12 = 1.25. Moving the centre of
  // mass just above must not change this.
  EXPECT_NEAR(body.inertia(), 3 * (1 + 4) / 12.0f, 1e-3f) << "the box's spread, at 3 kg";
  body.set_mass(-1);
  EXPECT_NEAR(body.mass(), 3, 1e-5f) << "a bad mass is refused";
  shape.set_density(2);
  // From here the mass comes from density and area, replacing the 3 set by hand. The centre of
  // mass set by hand is dropped separately by the reset below, which brings y back from -0.4 to 0.
  body.set_use_auto_mass(true);
  body.reset_center_of_mass();
  EXPECT_NEAR(body.mass(), 4, 1e-3f) << "density 2 times area 2";
  EXPECT_NEAR(body.center_of_mass().y, 0, 1e-5f);
}

TEST_F(PhysicsTest, WheelJointSuspensionIsOneValueAndDrivesTheSpring) {
  ground(0.8f);  // under the wheel, so the chassis sits on the spring
  auto* chassis = box("chassis", {0, 2}, {2, 0.5f});
  rb(chassis).set_freeze_rotation(true);  // one wheel in the middle: keep it from tipping
  // The wheel's bottom is at 1.2 - 0.4 = 0.8, level with the ground, so it starts out just
  // touching.
  auto* wheel = ball("wheel", {0, 1.2f}, 0.4f);
  auto& joint = chassis->add_component<eng::WheelJoint2D>();
  joint.set_connected_body(&rb(wheel));
  // The chassis is at y = 2, so this anchor lies at 2 - 0.8 = 1.2, exactly the wheel's centre.
  // That is why the connected anchor is expected to come out as (0, 0).
  joint.set_anchor({0, -0.8f});
  // This is a copy: changing its fields does nothing to the joint until set_suspension hands it
  // back.
  eng::JointSuspension2D s = joint.suspension();
  EXPECT_EQ(s, (eng::JointSuspension2D{90, 2, 0.7f})) << "the defaults";
  s.frequency = 4;
  s.damping_ratio = 0.3f;
  joint.set_suspension(s);
  EXPECT_EQ(joint.suspension(), s);
  steps(1);
  auto* wj = static_cast<b2WheelJoint*>(joint.b2_joint());
  ASSERT_NE(wj, nullptr);
  EXPECT_NEAR(joint.connected_anchor().x, 0, 1e-4f) << "worked out from the anchor";
  EXPECT_NEAR(joint.connected_anchor().y, 0, 1e-4f);
  // The suspension angle is in degrees, so the default of 90 gives the axis (0, 1), straight up in
  // the chassis' frame.
  EXPECT_NEAR(wj->GetLocalAxisA().x, 0, 1e-5f);
  EXPECT_NEAR(wj->GetLocalAxisA().y, 1, 1e-5f);
  // Box2D stores stiffness and damping, not frequency and ratio, and both depend on the two
  // masses. With 1 and 1 the effective mass is 0.5, so 4 Hz needs a stiffness of about 0.5 * (8
  // pi)² = 316.
  auto expect_spring = [&](const eng::JointSuspension2D& want) {
    float k = 0, d = 0;
    b2LinearStiffness(k, d, want.frequency, want.damping_ratio, wj->GetBodyA(), wj->GetBodyB());
    EXPECT_NEAR(wj->GetStiffness(), k, 1e-3f);
    EXPECT_NEAR(wj->GetDamping(), d, 1e-4f);
  };
  expect_spring(s);
  // The effective mass becomes 1 * 2 / 3 = 0.67, so the same 4 Hz now needs a stiffness of about
  // 421. Left at the old value, the spring would be softer than asked.
  rb(wheel).set_mass(2);
  steps(1);
  expect_spring(s);  // worked out again for the new mass

  // A new direction remakes the joint around the same anchors, however far the wheel sags.
  steps(20);
  EXPECT_GT(joint.joint_translation(), 0.01f) << "the chassis sits down on the spring";
  s = joint.suspension();
  s.angle = 0;
  joint.set_suspension(s);
  steps(1);
  // By now the wheel has moved relative to the chassis. Working the anchor out again from the
  // present positions would give something other than 0 and build the sag into the joint.
  EXPECT_NEAR(joint.connected_anchor().y, 0, 1e-4f);
  // The pointer has to be fetched again: the joint was remade, so the old wj no longer refers to a
  // live joint.
  wj = static_cast<b2WheelJoint*>(joint.b2_joint());
  ASSERT_NE(wj, nullptr);
  EXPECT_NEAR(wj->GetLocalAxisA().x, 1, 1e-5f) << "a new direction remakes the joint";
  EXPECT_EQ(joint.suspension(), s);

  joint.set_use_motor(true);
  // Speed in degrees per second, then the largest torque: 180 must reach Box2D as pi radians per
  // second.
  joint.set_motor({180, 50});
  EXPECT_TRUE(wj->IsMotorEnabled());
  EXPECT_NEAR(wj->GetMotorSpeed(), eng::kPi, 1e-5f);
  EXPECT_NEAR(wj->GetMaxMotorTorque(), 50, 1e-5f);

  eng::destroy(wheel);
  // This frame carries out the destroy; the step after it gives the physics a chance to run with
  // the wheel gone and the joint component still there.
  frames(1);
  steps(1);
  EXPECT_EQ(joint.b2_joint(), nullptr) << "the joint goes with its wheel";
}

TEST_F(PhysicsTest, RaycastReturnsTheFirstHit) {
  eng::Physics2D::set_gravity({0, 0});
  // Along y = 0 the sensor spans x 1.5 to 2.5, this box 4.5 to 5.5 and the far one 9.5 to 10.5.
  // The expected hit_x values in the table are these faces.
  box("near", {5, 0}, {1, 1})->layer = 8;
  box("far", {10, 0}, {1, 1});
  auto* sensor = box("sensor", {2, 0}, {1, 1}, false);
  col(sensor).set_is_trigger(true);
  const uint32_t all_but_8 = ~(1u << 8);
  struct Case {
    const char* what;
    // The direction need not have unit length: the {-3, 0} row still expects its distance in world
    // units, 20 - 10.5 = 9.5.
    Vec2 origin, dir;
    float distance;
    uint32_t mask;
    bool triggers;
    const char* hit;  // "" for none
    float hit_x;
  };
  const Case cases[] = {
      {"nearer of two",
       {0, 0},
       {1, 0},
       eng::kInfiniteDistance,
       eng::kAllLayers,
       false,
       "near",
       4.5f},
      {"from the other side", {20, 0}, {-3, 0}, 100, eng::kAllLayers, false, "far", 10.5f},
      {"too short", {0, 0}, {1, 0}, 4, eng::kAllLayers, false, "", 0},
      {"nothing that way", {0, 0}, {0, 1}, 100, eng::kAllLayers, false, "", 0},
      {"no direction", {0, 0}, {0, 0}, 100, eng::kAllLayers, false, "", 0},
      {"triggers when asked", {0, 0}, {1, 0}, 100, eng::kAllLayers, true, "sensor", 1.5f},
      {"masked layer skipped", {0, 0}, {1, 0}, 100, all_but_8, false, "far", 9.5f},
      {"starting deep inside", {5, 0}, {1, 0}, 100, eng::kAllLayers, false, "far", 9.5f},
      {"starting a hair inside", {4.52f, 0}, {1, 0}, 100, eng::kAllLayers, false, "near", 4.5f},
  };
  for (const Case& c : cases) {
    auto hit = eng::Physics2D::raycast(c.origin, c.dir, c.distance, c.mask, c.triggers);
    // An empty name, tested by its first character, marks a row that must miss.
    if (!*c.hit) {
      EXPECT_FALSE(hit) << c.what;
      continue;
    }
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit.collider->name(), c.hit) << c.what;
    EXPECT_NEAR(hit.point.x, c.hit_x, 1e-3f) << c.what;
    // The distance measured along the ray. For the ray starting a hair inside it is 4.5 - 4.52 =
    // -0.02, which the check below clamps to 0, since a reported distance is not negative.
    const float along = (c.hit_x - c.origin.x) * (c.dir.x > 0 ? 1.0f : -1.0f);
    EXPECT_NEAR(hit.distance, std::max(0.0f, along), 1e-3f) << c.what;
    EXPECT_NEAR(std::fabs(hit.normal.x), 1, 1e-4f) << c.what;
  }
  // The circle reaches down to 0.9 - 0.5 = 0.4 and the box's top is at 0.5, so they overlap.
  // Centred at y = 2 it ends at 1.5 and finds nothing.
  EXPECT_EQ(eng::Physics2D::overlap_circle({10, 0.9f}, 0.5f)->name(), "far");
  EXPECT_EQ(eng::Physics2D::overlap_circle({10, 2}, 0.5f), nullptr);
  // Covers x from 2.3 to 4.7, which takes in the sensor's right end at 2.5 and the near box's left
  // face at 4.5, hence two.
  EXPECT_EQ(eng::Physics2D::overlap_circle_all({3.5f, 0}, 1.2f, eng::kAllLayers, true).size(), 2u);
}

// A ray asks the broad phase itself and leaves what does not count before testing its shape;
// it answers exactly what Box2D's own world ray cast with a closest-hit callback answers (same
// collider, point, normal, to the bit), ray_hits whether it hits and raycasts the same for
// rays asked together, over fans of rays through terrain edges, moving bodies on a masked
// layer, boxes, a trigger and a disabled body.
TEST_F(PhysicsTest, RaysAnswerWhatTheWorldsOwnRayCastAnswers) {
  std::vector<Vec2> hills;
  for (int i = -40; i <= 40; ++i)
    hills.push_back({static_cast<float>(i) * 0.5f, 0.8f * std::sin(0.7f * static_cast<float>(i))});
  eng::GameObject::create("hills")->add_component<eng::ChainCollider2D>().set_points(hills);
  // All on layer 8, so the all_but_8 rays below have to pass through these six and report what
  // lies behind.
  for (int i = 0; i < 6; ++i) ball("wheel", {-8.0f + 3 * i, 2.0f + 0.3f * i}, 0.42f)->layer = 8;
  box("crate", {2, 2}, {1, 1});
  box("post", {-3, 2.5f}, {0.3f, 2}, false);
  col(box("gate", {5, 2}, {0.5f, 3}, false)).set_is_trigger(true);
  box("parked", {-6, 3}, {1, 1})->get_component<eng::Rigidbody2D>()->set_simulated(false);
  steps(30);  // the bodies fall and roll: their boxes in the broad phase moved

  // The reference answer, using Box2D's own world ray cast. Returning -1 skips a fixture;
  // returning the fraction clips the ray there, so later reports can only be nearer and the last
  // one stored is the closest.
  struct Closest : b2RayCastCallback {
    uint32_t mask;
    bool triggers;
    b2Fixture* hit = nullptr;
    b2Vec2 point, normal;
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
      // Relies on the engine keeping the Collider2D pointer in the fixture's user data; the
      // comparison of colliders below does the same.
      const auto* c = reinterpret_cast<const eng::Collider2D*>(f->GetUserData().pointer);
      if (!c || !c->game_object() || (f->IsSensor() && !triggers) ||
          !(mask & (1u << (c->game_object()->layer & 31))))
        return -1;
      hit = f;
      point = p;
      normal = n;
      return fraction;
    }
  };
  const uint32_t all_but_8 = ~(1u << 8);
  b2World& world = eng::PhysicsWorld::get()->b2_world();
  int hits = 0, rays = 0;
  for (int ox = -22; ox <= 22; ox += 2)
    for (float oy : {-0.5f, 0.5f, 2.5f, 6.0f})
      for (int a = 0; a < 16; ++a)
        for (float length : {0.45f, 3.0f, 40.0f})
          for (const auto& [mask, triggers] :
               {std::pair{eng::kAllLayers, false}, std::pair{all_but_8, false},
                std::pair{eng::kAllLayers, true}}) {
            // The offset here and the 0.05 in the turn keep the rays off whole coordinates and
            // exact axis directions.
            const Vec2 origin{static_cast<float>(ox) + 0.13f, oy};
            const float turn = static_cast<float>(a) * eng::kPi / 8 + 0.05f;
            const Vec2 dir{std::cos(turn), std::sin(turn)};
            const eng::RaycastHit2D got =
                eng::Physics2D::raycast(origin, dir, length, mask, triggers);
            Closest want;
            want.mask = mask;
            want.triggers = triggers;
            const Vec2 d = dir.normalized();
            // The engine's ray starts 0.04 behind its origin, so the reference must too. This is
            // what lets a ray starting at 4.52 find a face at 4.5, while one starting at 5 is
            // still inside at 4.96 and misses that box.
            const Vec2 from = origin - d * 0.04f, to = origin + d * length;
            world.RayCast(&want, b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
            ++rays;
            // Stops the test at the first disagreement, because the checks below read want.hit and
            // the engine's collider together.
            ASSERT_EQ(static_cast<bool>(got), want.hit != nullptr) << "ray " << rays;
            EXPECT_EQ(eng::Physics2D::ray_hits(origin, dir, length, mask, triggers),
                      want.hit != nullptr)
                << "ray " << rays << ": the first hit found tells whether there is one";
            if (!want.hit) continue;
            ++hits;
            EXPECT_EQ(got.collider,
                      reinterpret_cast<eng::Collider2D*>(want.hit->GetUserData().pointer));
            // Exact equality is intended: both sides must do the same arithmetic, so a change to
            // how the engine forms its ray's end points can fail here by a last bit.
            EXPECT_EQ(got.point.x, want.point.x);
            EXPECT_EQ(got.point.y, want.point.y);
            EXPECT_EQ(got.normal.x, want.normal.x);
            EXPECT_EQ(got.normal.y, want.normal.y);
          }
  // Two sides that both miss also agree, so this keeps the comparison from passing on empty
  // answers. The loops cast 23 * 4 * 16 * 3 * 3 = 13248 rays, of which more than 3312 must hit.
  EXPECT_GT(hits, rays / 4) << "the fan reaches the terrain and the bodies";

  // Rays asked together answer what each answers alone: a bike's two short ground probes,
  // eight of a fan at once (lengths mixed), and rays that cannot be cast among them.
  using Ray = eng::Physics2D::Ray;
  auto same = [](const eng::RaycastHit2D& a, const eng::RaycastHit2D& b) {
    return a.collider == b.collider && a.point.x == b.point.x && a.point.y == b.point.y &&
           a.normal.x == b.normal.x && a.normal.y == b.normal.y && a.distance == b.distance &&
           a.fraction == b.fraction;
  };
  int together = 0, together_hits = 0;
  for (float ox = -21.3f; ox <= 21; ox += 0.7f)
    for (float oy : {-0.2f, 0.4f, 1.0f, 2.4f})
      for (const auto& [mask, triggers] :
           {std::pair{eng::kAllLayers, false}, std::pair{all_but_8, false},
            std::pair{eng::kAllLayers, true}}) {
        // Turns the probes with x, from about -2.1 to 2.1 radians, so they point along many slopes
        // and not just down. A tilt of 0 gives (0, -1).
        const float tilt = 0.1f * ox;
        const Vec2 down{std::sin(tilt), -std::cos(tilt)};
        // The first group holds the two parallel probes; the second starts empty and is filled
        // with the fan of eight, whose lengths run from 0.6 to 7.6.
        std::vector<std::vector<Ray>> groups = {
            {{{ox, oy}, down, 0.45f}, {{ox + 1.5f, oy + 0.1f}, down, 0.45f}}, {}};
        for (int a = 0; a < 8; ++a) {
          const float turn = static_cast<float>(a) * eng::kPi / 4 + tilt;
          groups[1].push_back({{ox, oy + 0.5f}, {std::cos(turn), std::sin(turn)}, 0.6f + a});
        }
        groups[1][3].direction = {0, 0};  // no direction: no hit, the others unchanged
        for (const std::vector<Ray>& g : groups) {
          // Made anew for each group, so no result can carry over from the last one. It has room
          // for kMostRays, which a group must not exceed.
          eng::RaycastHit2D found[eng::Physics2D::kMostRays];
          eng::Physics2D::raycasts(g.data(), g.size(), found, mask, triggers);
          for (size_t i = 0; i < g.size(); ++i) {
            const eng::RaycastHit2D alone =
                eng::Physics2D::raycast(g[i].origin, g[i].direction, g[i].distance, mask, triggers);
            ++together;
            together_hits += alone ? 1 : 0;
            EXPECT_TRUE(same(found[i], alone)) << "ray " << i << " from " << ox << ", " << oy;
          }
        }
      }
  EXPECT_GT(together_hits, together / 4) << "rays asked together reach things too";
}

// Circles asked together find, circle by circle, what each finds alone and in the same order:
// a terrain chain of many edges, boxes, a trigger (only when asked), a masked layer, a
// disabled body, circles touching nothing, and circles that cannot be asked about.
TEST_F(PhysicsTest, CirclesAskedTogetherFindWhatEachFindsAlone) {
  eng::Physics2D::set_gravity({0, 0});
  std::vector<Vec2> hills;
  for (int i = -20; i <= 20; ++i)
    hills.push_back({static_cast<float>(i) * 0.5f, 0.3f * std::sin(static_cast<float>(i))});
  eng::GameObject::create("hills")->add_component<eng::ChainCollider2D>().set_points(hills);
  box("crate", {1, 0.6f}, {1, 1});
  box("post", {1.2f, 1.5f}, {0.3f, 1}, false);
  box("other layer", {0.5f, 1}, {0.4f, 0.4f})->layer = 8;
  col(box("gate", {0, 0.5f}, {0.5f, 2}, false)).set_is_trigger(true);
  box("parked", {-2, 0.5f}, {1, 1})->get_component<eng::Rigidbody2D>()->set_simulated(false);
  steps(1);
  const uint32_t all_but_8 = ~(1u << 8);
  using C = eng::Physics2D::Circle;
  struct Case {
    const char* what;
    std::vector<C> circles;
    uint32_t mask;
    bool triggers;
  };
  const Case cases[] = {
      {"one circle", {{{1, 0.6f}, 0.3f}}, eng::kAllLayers, false},
      {"a chassis' three points",
       {{{0.9f, 1.3f}, 0.2f}, {{1.2f, 0.7f}, 0.08f}, {{0.1f, 0.6f}, 0.08f}},
       eng::kAllLayers,
       false},
      {"with triggers",
       {{{0, 0.2f}, 0.25f}, {{0.6f, 1}, 0.3f}, {{5, 5}, 0.3f}},
       eng::kAllLayers,
       true},
      {"a layer masked", {{{0.5f, 1}, 0.5f}, {{1, 0.2f}, 0.6f}}, all_but_8, false},
      {"far apart", {{{-4, 0}, 1}, {{4, 0}, 1}, {{0, 9}, 1}}, eng::kAllLayers, false},
      {"the disabled body's place", {{{-2, 0.5f}, 0.4f}}, eng::kAllLayers, false},
      {"no radius, no number",
       {{{0, 0}, 0}, {{NAN, 0}, 1}, {{1, 0.6f}, 0.3f}},
       eng::kAllLayers,
       false},
  };
  // Shared by all the cases without being cleared, so a collider left over from an earlier case
  // would show up as a difference.
  std::vector<std::vector<eng::Collider2D*>> found(5);  // more lists than circles: cut
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::Physics2D::overlap_circles_all(c.circles.data(), c.circles.size(), found, c.mask,
                                        c.triggers);
    ASSERT_EQ(found.size(), c.circles.size());
    // Compares whole vectors, so the order of the colliders counts as well as which ones are
    // found.
    for (size_t i = 0; i < c.circles.size(); ++i)
      EXPECT_EQ(found[i], eng::Physics2D::overlap_circle_all(
                              c.circles[i].center, c.circles[i].radius, c.mask, c.triggers))
          << "circle " << i;
  }
  // The cases reach what they mean to.
  eng::Physics2D::overlap_circles_all(cases[1].circles.data(), 3, found);
  EXPECT_GE(found[0].size() + found[1].size() + found[2].size(), 3u);
  eng::Physics2D::overlap_circles_all(cases[2].circles.data(), 3, found, eng::kAllLayers, true);
  EXPECT_EQ(found[0].size(), 2u) << "the gate and the hills";
  EXPECT_TRUE(found[2].empty());
  eng::Physics2D::overlap_circles_all(cases[5].circles.data(), 1, found);
  EXPECT_EQ(found[0].size(), 1u) << "the hills, not the parked box";
}

// Listeners that arrive while a pair keeps touching hear its stays from then on, on either
// side, after steps in which nobody listened.
TEST_F(PhysicsTest, StayListenersAddedWhileTouchingHearTheStays) {
  auto* floor = ground();
  // Starts 0.02 above the floor, inside the gate's span, so both contacts begin within the 20
  // silent steps and are well under way when the logs are added.
  auto* b = ball("ball", {0, 0.52f});
  auto* gate = box("gate", {0, 0.5f}, {0.4f, 2}, false);
  col(gate).set_is_trigger(true);
  steps(20);  // resting in the gate: stays nobody hears
  auto& ball_log = b->add_component<ContactLog>();
  auto& floor_log = floor->add_component<ContactLog>();
  steps(5);
  // Up to 5 stays are possible in 5 steps; asking for 4 leaves room for one step at the edge of
  // the listener's arrival.
  EXPECT_GE(ball_log.collision_stay, 4);
  EXPECT_GE(ball_log.trigger_stay, 4);
  EXPECT_GE(floor_log.collision_stay, 4);
  EXPECT_EQ(ball_log.collision_enter, 0) << "touching all along";
}

TEST_F(PhysicsTest, TriggerEnterOncePerEntryAndExitOnLeaving) {
  eng::Physics2D::set_gravity({0, 0});
  auto* gate = box("gate", {0, 0}, {1, 4}, false);
  col(gate).set_is_trigger(true);
  auto& gate_log = gate->add_component<ContactLog>();
  auto* rider = ball("rider", {-3, 0}, 0.3f);
  auto& rider_log = rider->add_component<ContactLog>();
  // At 5 units per second a step covers 0.1. The gate spans x -0.5 to 0.5 and the rider's radius
  // is 0.3, so they overlap from about x = -0.8 to 0.8.
  rb(rider).set_velocity({5, 0});
  steps(30);  // 3 units: inside the gate
  EXPECT_EQ(rider_log.trigger_enter, 1);
  EXPECT_EQ(gate_log.trigger_enter, 1);
  EXPECT_EQ(gate_log.last_other, "rider");
  EXPECT_EQ(rider_log.last_other, "gate");
  EXPECT_EQ(rider_log.trigger_exit, 0);
  EXPECT_GT(rider_log.trigger_stay, 0);
  EXPECT_TRUE(col(rider).is_touching(col(gate)));
  EXPECT_NEAR(rb(rider).velocity().x, 5, 1e-4f) << "a trigger does not push";
  // Takes the rider from 0 to 3, well out on the far side.
  steps(30);
  EXPECT_EQ(rider_log.trigger_enter, 1);
  EXPECT_EQ(rider_log.trigger_exit, 1);
  EXPECT_EQ(gate_log.trigger_exit, 1);
  EXPECT_FALSE(col(rider).is_touching(col(gate)));
  const int stays = rider_log.trigger_stay;
  steps(10);
  EXPECT_EQ(rider_log.trigger_stay, stays) << "no stay once out";
  rb(rider).set_velocity({-5, 0});
  // Back from x = 4 by 6 units to -2, so this pass holds a whole entry and a whole exit.
  steps(60);
  EXPECT_EQ(rider_log.trigger_enter, 2) << "a second entry is a second enter";
  EXPECT_EQ(rider_log.trigger_exit, 2);
  EXPECT_EQ(rider_log.collision_enter + gate_log.collision_enter, 0);
}

TEST_F(PhysicsTest, KinematicBodiesMeetStaticTriggers) {
  // Box2D alone pairs nothing without a dynamic body; a moved detector still works.
  auto* gate = box("gate", {0, 0}, {1, 4}, false);
  col(gate).set_is_trigger(true);
  auto* card = box("card", {-3, 0}, {0.5f, 0.5f});
  // Kinematic against static is a pair Box2D makes no contact for, so these callbacks have to come
  // from the engine's own overlap check.
  rb(card).set_body_type(eng::BodyType2D::kinematic);
  auto& log = card->add_component<ContactLog>();
  rb(card).set_velocity({5, 0});
  steps(30);
  EXPECT_EQ(log.trigger_enter, 1);
  EXPECT_EQ(log.last_other, "gate");
  EXPECT_GT(log.trigger_stay, 0);
  steps(30);
  EXPECT_EQ(log.trigger_exit, 1);
  EXPECT_EQ(log.collision_enter, 0);
  // Disabled mid-overlap: the overlap ends.
  rb(card).set_velocity({-5, 0});
  // From x = 3 back to 0, which leaves the card in the middle of the gate when the gate's collider
  // is disabled. The second exit then comes without the card having moved out.
  steps(30);
  EXPECT_EQ(log.trigger_enter, 2);
  col(gate).set_enabled(false);
  steps(2);
  EXPECT_EQ(log.trigger_exit, 2);
}

TEST_F(PhysicsTest, IgnoredPairPassesThroughOthersLand) {
  auto* floor = ground();
  auto* ghost = ball("ghost", {-2, 2});
  auto* solid = ball("solid", {2, 2});
  auto& solid_log = solid->add_component<ContactLog>();
  // Set before the first step, so this pair has not touched yet. The query below names the two the
  // other way round, because the order must not matter.
  eng::Physics2D::ignore_collision(&col(ghost), &col(floor));
  EXPECT_TRUE(eng::Physics2D::get_ignore_collision(&col(floor), &col(ghost)));
  steps(75);
  EXPECT_LT(rb(ghost).position().y, -1) << "fell through the floor";
  EXPECT_NEAR(rb(solid).position().y, 0.51f, 0.03f) << "rests on the floor";
  EXPECT_EQ(solid_log.collision_enter, 1);
  EXPECT_EQ(solid_log.last_other, "Ground");
  EXPECT_NEAR(solid_log.last_normal.y, 1, 1e-3f) << "the normal points from the floor to us";
  // The point 0.51 under the centre lies at about the floor's surface, possibly a little inside
  // it. The ray's start 0.04 further back is what still lets it find the top face.
  const Vec2 bottom = rb(solid).position() - Vec2{0, 0.51f};
  EXPECT_EQ(eng::Physics2D::raycast(bottom, {0, -1}, 0.51f).collider, &col(floor))
      << "a probe from under a resting wheel finds the floor it sinks into";
  // Ignoring a pair already touching ends the contact.
  eng::Physics2D::ignore_collision(&col(solid), &col(floor));
  // One second, enough to fall from rest on the floor to below -1 once the contact is gone.
  steps(50);
  EXPECT_LT(rb(solid).position().y, -1);
  EXPECT_EQ(solid_log.collision_exit, 1);
}

TEST_F(PhysicsTest, SameNegativeGroupPassesThroughYetLandsOnTheGround) {
  struct Case {
    int16_t group;
    bool pass_through;
  };
  for (Case c : {Case{-1, true}, Case{0, false}}) {
    // Built inside the loop because the clear() at its end removes the ground along with the
    // bikes.
    ground();
    auto* a = box("bike a", {0, 1}, {1, 1});
    auto* b = box("bike b", {0.4f, 1}, {1, 1});
    // The two cases differ in the group alone. In Box2D two shapes sharing a negative group do not
    // collide, while 0 leaves the choice to category and mask; the ground does not share the
    // group, so both bikes still land.
    for (auto* o : {a, b}) col(o).set_filter({0x0001, 0xFFFF, c.group});
    steps(100);
    EXPECT_NEAR(rb(a).position().y, 0.5f, 0.05f) << c.group;
    EXPECT_NEAR(rb(b).position().y, 0.5f, 0.05f) << c.group;
    // The boxes are 1 wide and start 0.4 apart, overlapping by 0.6. Passing through keeps the 0.4;
    // colliding has to push them to about a full width apart.
    const float gap = std::fabs(rb(b).position().x - rb(a).position().x);
    if (c.pass_through)
      EXPECT_NEAR(gap, 0.4f, 0.01f);
    else
      EXPECT_GE(gap, 0.98f) << "pushed apart";
    eng::World::get().clear();
  }
}

TEST_F(PhysicsTest, HorizontalLockKeepsXWhileYFalls) {
  auto* o = ball("bike", {3, 20});
  auto& body = rb(o);
  body.set_velocity({6, 0});
  steps(5);
  const float x = body.position().x;
  body.set_freeze_position_x(true);
  // On the default mass of 1 this would add 500 units per second sideways, so even a slight leak
  // in the lock would show in the checks on x.
  body.add_force({500, 0}, eng::ForceMode2D::impulse);
  steps(50);
  EXPECT_NEAR(body.position().x, x, 1e-4f);
  EXPECT_NEAR(o->transform().position().x, x, 1e-4f);
  EXPECT_LT(body.position().y, 16) << "still falls";
  EXPECT_TRUE(body.freeze_position_x());
  body.set_freeze_position_x(false);
  // Set again because the lock does not promise the old sideways speed back. Ten steps at 6 units
  // per second cover 1.2, just over the 1 asked for.
  body.set_velocity({6, 0});
  steps(10);
  EXPECT_GT(body.position().x, x + 1) << "free again";
}

TEST_F(PhysicsTest, BodyRestsOnTerrainChainGivenInEitherOrder) {
  std::vector<Vec2> surface;
  // A Box2D chain is solid from one side, chosen by the order of its points. Each order below must
  // still give ground that holds a body dropped from above.
  for (int i = -10; i <= 10; ++i) surface.push_back({static_cast<float>(i), 0});
  std::vector<Vec2> reversed(surface.rbegin(), surface.rend());
  std::vector<Vec2> outline = surface;  // counter-clockwise once closed under the ground
  outline.push_back({10, -3});
  outline.push_back({-10, -3});
  // As pushed, the points run left to right along the top and back underneath, which is clockwise.
  // Reversing makes them counter-clockwise, and outline_cw turns them round once more.
  std::reverse(outline.begin(), outline.end());
  std::vector<Vec2> outline_cw(outline.rbegin(), outline.rend());
  struct Case {
    const char* what;
    std::vector<Vec2> pts;
    bool loop;
  };
  const Case cases[] = {{"left to right", surface, false},
                        {"right to left", reversed, false},
                        {"loop one way", outline, true},
                        {"loop the other way", outline_cw, true}};
  for (const Case& c : cases) {
    auto* terrain = eng::GameObject::create("Terrain");
    auto& chain = terrain->add_component<eng::ChainCollider2D>();
    chain.set_points(c.pts);
    chain.set_loop(c.loop);
    auto* wheel = ball("wheel", {0.3f, 3});
    auto* crate = box("crate", {-4, 2}, {1, 1});
    steps(150);
    // The whole chain must be one Box2D shape, not one for each of its edges.
    EXPECT_EQ(chain.shape_count(), 1) << c.what;
    EXPECT_NEAR(rb(wheel).position().y, 0.51f, 0.03f) << c.what;
    EXPECT_NEAR(rb(crate).position().y, 0.52f, 0.03f) << c.what;
    EXPECT_NEAR(rb(wheel).velocity().y, 0, 0.05f) << c.what;
    // x = 5 is clear of the wheel near 0.3 and the crate near -4, so the terrain is what the ray
    // can meet.
    auto hit = eng::Physics2D::raycast({5, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit) << c.what;
    EXPECT_EQ(hit.collider, &chain) << c.what;
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f) << c.what;
    // The bike's ground probe: from 0.01 under the wheel's bottom, radius + 0.01 down.
    const float r = 0.5f + 0.01f;
    EXPECT_TRUE(eng::Physics2D::raycast(rb(wheel).position() - Vec2{0, r}, {0, -1}, r)) << c.what;
    EXPECT_TRUE(eng::Physics2D::raycast(rb(crate).position() - Vec2{0, r}, {0, -1}, r)) << c.what;
    eng::World::get().clear();
  }
}

TEST_F(PhysicsTest, DegenerateCollidersAreRefusedWithoutACrash) {
  struct Case {
    const char* what;
    std::function<void(eng::GameObject*)> add;
    int shapes;  // expected Box2D pieces
  };
  const Case cases[] = {
      {"zero radius",
       [](auto* o) { o->template add_component<eng::CircleCollider2D>().set_radius(0); }, 0},
      {"negative radius",
       [](auto* o) { o->template add_component<eng::CircleCollider2D>().set_radius(-1); }, 0},
      {"flat box",
       [](auto* o) {
         o->template add_component<eng::BoxCollider2D>().set_size({0, 1});
       },
       0},
      {"two-point polygon",
       [](auto* o) {
         o->template add_component<eng::PolygonCollider2D>().set_points({{0, 0}, {1, 0}});
       },
       0},
      {"collinear polygon",
       [](auto* o) {
         o->template add_component<eng::PolygonCollider2D>().set_points({{0, 0}, {1, 0}, {2, 0}});
       },
       0},
      {"crossed polygon",
       [](auto* o) {
         // The edges from (0, 0) to (1, 1) and from (1, 0) to (0, 1) cross at (0.5, 0.5), so the
         // points enclose no simple shape.
         o->template add_component<eng::PolygonCollider2D>().set_points(
             {{0, 0}, {1, 1}, {1, 0}, {0, 1}});
       },
       0},
      {"one-point chain",
       [](auto* o) {
         o->template add_component<eng::ChainCollider2D>().set_points({{0, 0}});
       },
       0},
      {"repeated-point chain",
       [](auto* o) {
         o->template add_component<eng::ChainCollider2D>().set_points({{1, 1}, {1, 1}});
       },
       0},
      {"concave polygon is cut",
       [](auto* o) {
         // An L shape with its inner corner at (1, 1). Cutting its six points into triangles gives
         // 6 - 2 = 4 pieces.
         o->template add_component<eng::PolygonCollider2D>().set_points(
             {{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}});
       },
       4},
      {"ten-point convex polygon is cut",
       [](auto* o) {
         std::vector<Vec2> pts;
         // Ten points 36 degrees apart on a unit circle. That is more than the eight a Box2D
         // polygon takes by default, so even a convex outline has to be cut, here into 10 - 2 = 8
         // triangles.
         for (int i = 0; i < 10; ++i) pts.push_back(Vec2{1, 0}.rotated(36.0f * i));
         o->template add_component<eng::PolygonCollider2D>().set_points(pts);
       },
       8},
  };
  ground();
  for (const Case& c : cases) {
    auto* o = eng::GameObject::create(c.what);
    o->transform().set_position({0, 3, 0});
    o->add_component<eng::Rigidbody2D>();
    c.add(o);
    // Stepping matters as much as the count: a body left with no shape at all must also get
    // through the simulation.
    steps(5);
    EXPECT_EQ(col(o).shape_count(), c.shapes) << c.what;
    eng::destroy(o);
    frames(1);
  }
  // A refused shape can be mended later.
  auto* o = eng::GameObject::create("mended");
  auto& circle = o->add_component<eng::CircleCollider2D>();
  circle.set_radius(0);
  steps(1);
  EXPECT_EQ(circle.shape_count(), 0);
  // The component outlives the refusal, and a valid radius with one more step is enough to give it
  // its shape.
  circle.set_radius(1);
  steps(1);
  EXPECT_EQ(circle.shape_count(), 1);
}

TEST_F(PhysicsTest, CallbackThatDestroysItsObjectOrMakesBodiesIsSafe) {
  auto* floor = ground();
  auto& floor_log = floor->add_component<ContactLog>();
  auto* bomb = ball("bomb", {0, 1.5f});
  auto& bomb_log = bomb->add_component<ContactLog>();
  // The bomb's log is read after its object is gone; holding it keeps those reads sound.
  const std::shared_ptr<eng::Component> held_log = bomb_log.shared_from_this();
  eng::GameObject* spawned = nullptr;
  // Runs from inside hit(), while contacts are still being handed out. It disables a collider,
  // destroys its own object and makes a new body, each of which changes what the dispatch is
  // working through.
  bomb_log.on_enter = [&](ContactLog& self) {
    eng::GameObject* me = self.game_object();
    me->get_component<eng::Collider2D>()->set_enabled(false);
    eng::destroy(me);
    spawned = ball("debris", {0, 5});
    rb(spawned).add_force({0, 2}, eng::ForceMode2D::impulse);  // made inside the dispatch
  };
  // 0.8 s is enough for the bomb to land, while the debris, made at y = 5 and pushed upwards, is
  // still in the air. So the floor has heard one enter at this point.
  steps(40);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(eng::find_object("bomb"), nullptr);
  EXPECT_FALSE(bomb_log.called_while_destroyed);
  EXPECT_EQ(floor_log.collision_enter, 1) << "only the bomb so far";
  // An exit for the destroyed bomb may or may not be told to the floor; what is ruled out is
  // telling it twice.
  EXPECT_LE(floor_log.collision_exit, 1);
  // The body asked for during the dispatch must have its Box2D counterpart by now.
  ASSERT_NE(rb(spawned).b2_body(), nullptr);
  steps(100);
  EXPECT_NEAR(rb(spawned).position().y, 0.5f, 0.05f) << "the new body lives and lands";
  EXPECT_EQ(floor_log.collision_enter, 2);

  // Hidden mid-contact: out of the simulation, no callbacks; shown again: back in.
  auto& debris_log = spawned->add_component<ContactLog>();
  spawned->set_active(false);
  // Checked without a step in between: hiding the object has to take its body out at once.
  EXPECT_FALSE(rb(spawned).b2_body()->IsEnabled());
  // The ray goes from y = 3 down to 0.8. The debris' top is at about 1 and the floor's at 0, so it
  // can hit the debris but does not reach the floor.
  EXPECT_FALSE(eng::Physics2D::raycast({0, 3}, {0, -1}, 2.2f)) << "nothing to hit while hidden";
  steps(10);
  EXPECT_EQ(debris_log.collision_stay, 0);
  spawned->set_active(true);
  steps(10);
  EXPECT_TRUE(rb(spawned).b2_body()->IsEnabled());
  EXPECT_TRUE(eng::Physics2D::raycast({0, 3}, {0, -1}, 2.2f));
  EXPECT_GT(debris_log.collision_stay, 0);
  EXPECT_FALSE(debris_log.called_while_destroyed);
}

}  // namespace
