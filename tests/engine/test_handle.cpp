// Handle<T>: a weak reference that reads null once its object or component is destroyed,
// also when a newer one is made at the freed address.
#include <engine/handle.h>
#include <engine/object.h>

#include "engine_fixture.h"

namespace {

struct Marker : eng::Component {
  int id = 0;
};

using HandleTest = EngineTest;

TEST_F(HandleTest, ReadsItsObjectAndComponentUntilEachIsDestroyed) {
  eng::GameObject* bike = eng::GameObject::create("bike");
  Marker& marker = bike->add_component<Marker>();
  marker.id = 4;
  eng::GameObject* rider = eng::GameObject::create("rider");
  Marker& kept = rider->add_component<Marker>();

  const eng::Handle<eng::GameObject> to_bike = bike;
  const eng::Handle<const Marker> to_marker = &marker;
  const eng::Handle<Marker> to_kept = &kept;
  const eng::Handle<Marker> unset;
  frames(1);
  EXPECT_EQ(to_bike, bike);
  ASSERT_EQ(to_marker, &marker);
  EXPECT_EQ(to_marker->id, 4);
  EXPECT_EQ(unset, nullptr);

  eng::destroy(&kept);  // the component alone; its object stays
  frames(1);
  EXPECT_EQ(to_kept, nullptr);
  EXPECT_EQ(rider->get_component<Marker>(), nullptr);

  eng::destroy(bike);  // the object and its components
  frames(1);
  EXPECT_EQ(to_bike, nullptr);
  EXPECT_EQ(to_marker, nullptr);
}

// Makes up to 64 objects with a Marker each; true if one of them (or its Marker) sits at
// `object` (`component`). They stay alive, so each fresh pair takes a new block.
bool fresh_pair_reuses(const void* object, const void* component) {
  for (int i = 0; i < 64; ++i) {
    eng::GameObject* o = eng::GameObject::create("fresh");
    Marker* m = &o->add_component<Marker>();
    if (o == object || m == component) return true;
  }
  return false;
}

TEST_F(HandleTest, ANewComponentAtTheFreedAddressIsNotTheOneHandled) {
  // A plain pointer: once its object is freed, a new one is soon made at the same address,
  // and the old pointer would read the new racer as if it were the old one.
  eng::GameObject* unheld = eng::GameObject::create("unheld");
  const void* unheld_marker = &unheld->add_component<Marker>();
  eng::destroy(unheld);
  frames(1);
  const bool reused = fresh_pair_reuses(unheld, unheld_marker);

  // A handle: it reads null after the destroy, and while it is held the fresh objects and
  // components never land at its address.
  eng::GameObject* held = eng::GameObject::create("held");
  Marker* old = &held->add_component<Marker>();
  const eng::Handle<Marker> to_old = old;
  const eng::Handle<eng::GameObject> to_held = held;
  eng::destroy(held);
  frames(1);
  EXPECT_FALSE(fresh_pair_reuses(held, old));
  EXPECT_EQ(to_old.get(), nullptr);
  EXPECT_EQ(to_held.get(), nullptr);
  // (Where the allocator hands out freed memory again, the plain pointer above met a new
  // object; a build that never reuses memory only checks the handles.)
  if (!reused) GTEST_LOG_(INFO) << "no address was reused for the plain pointer";
}

}  // namespace
