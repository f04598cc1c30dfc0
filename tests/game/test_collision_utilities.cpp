// Small components of level pieces and wheels: the wheel-contact flags, the switch between
// a piece's 3D picking colliders and its 2D physics colliders, and the constant mover.
#include <engine/box_collider2d.h>
#include <engine/box_collider3d.h>
#include <engine/circle_collider2d.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/rigidbody2d.h>

#include "bike/collision_converter.h"
#include "bike/collision_tester2d.h"
#include "bike/movement.h"
#include "game_fixture.h"

namespace {

class CollisionUtilitiesTest : public GameTest {};

// Draws nothing. The converter collects the objects that carry a drawable, so adding this is
// enough to make a bare object count as drawn.
class Blank : public eng::Drawable {
 public:
  void draw(eng::DrawList&) override {}
};

TEST_F(CollisionUtilitiesTest,
       WheelOnTheGroundRaisesItsFlagAndAFrontWheelLosesItsLockOutsideRaces) {
  // The flags are static and outlive a test, so both start lowered; otherwise a value left by an
  // earlier test could satisfy the rear check.
  CollisionTester2D::front_collided = CollisionTester2D::rear_collided = false;
  auto* ground = eng::GameObject::create("ground");
  ground->add_component<eng::BoxCollider2D>().set_size({20, 1});
  // The circle's bottom starts at 1.5 - 0.4 = 1.1, above the ground's top at 0.5, so contact comes
  // from a real fall in the physics steps.
  auto wheel = [](const char* name, float x) {
    auto* w = eng::GameObject::create(name);
    w->transform().set_position({x, 1.5f, 0});
    auto& body = w->add_component<eng::Rigidbody2D>();
    body.set_constraints(eng::RigidbodyConstraints2D::freeze_rotation);
    w->add_component<eng::CircleCollider2D>().set_radius(0.4f);
    w->add_component<CollisionTester2D>();
    return &body;
  };
  eng::Rigidbody2D* front = wheel("coll_front_wheel", -2);
  eng::Rigidbody2D* rear = wheel("coll_rear_wheel", 2);
  run_game(2);
  EXPECT_TRUE(CollisionTester2D::rear_collided);
  EXPECT_FALSE(CollisionTester2D::front_collided) << "lowered every frame, after the steps";
  EXPECT_EQ(front->constraints(), eng::RigidbodyConstraints2D::none)
      << "the scene's name has no \"Game_\"";
  EXPECT_EQ(rear->constraints(), eng::RigidbodyConstraints2D::freeze_rotation);
}

TEST_F(CollisionUtilitiesTest, CollisionConverterSwitchesBetweenPickingAndPhysicsColliders) {
  auto* piece = eng::GameObject::create("piece");
  auto* drawn = eng::GameObject::create("plank", piece);
  drawn->add_component<Blank>();
  auto* shape = eng::GameObject::create("plankShape", drawn);
  shape->add_component<eng::BoxCollider2D>();
  auto* bare = eng::GameObject::create("rock", piece);  // drawn, no 2D collider below
  bare->add_component<Blank>();
  eng::GameObject::create("marker", piece);  // not drawn: left alone
  auto& conv = piece->add_component<CollisionConverter>();
  // The lists are read only after a frame has run: two picking colliders, for the plank and the
  // rock, and one physics collider, from plankShape.
  frames(1);
  ASSERT_EQ(conv.MColliders.size(), 2u);
  ASSERT_EQ(conv.PCollisers.size(), 1u);
  EXPECT_NE(drawn->get_component<eng::BoxCollider3D>(), nullptr) << "added when missing";
  EXPECT_EQ(conv._in, "2D");
  EXPECT_TRUE(shape->active_self()) << "starting in 2D changes nothing";

  // The piece starts in 2D, so going to 3D first makes both switches visible. The physics side is
  // switched through its object's active flag, the picking side through the collider's enabled
  // flag.
  conv.ConvertCollisionTo3D();
  EXPECT_EQ(conv._in, "3D");
  EXPECT_FALSE(shape->active_self());
  EXPECT_TRUE(conv.MColliders[0]->enabled());
  conv.ConvertCollisionTo2D();
  EXPECT_EQ(conv._in, "2D");
  EXPECT_TRUE(shape->active_self());
  EXPECT_FALSE(conv.MColliders[0]->enabled());
  // The rock has no physics collider to take over, yet its picking collider is switched off too.
  EXPECT_FALSE(conv.MColliders[1]->enabled());
}

TEST_F(CollisionUtilitiesTest, MovementMovesAtItsVelocityInGameTime) {
  auto* o = eng::GameObject::create("mover");
  o->add_component<Movement>().movementVector = {2, -1, 0.5f};
  // Sixty frames make about one second, so the position should equal the velocity. One frame more
  // or less shifts x by about 2 / 60 = 0.033, inside the tolerance.
  frames(60);
  const eng::Vec3 p = o->transform().position();
  EXPECT_NEAR(p.x, 2, 0.05f);
  EXPECT_NEAR(p.y, -1, 0.05f);
  EXPECT_NEAR(p.z, 0.5f, 0.05f);
}

}  // namespace
