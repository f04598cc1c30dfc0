// The tween service through the real engine loop: curves, parameter keys, loops, from/by
// requests, stop, time bases, destroyed objects and the UI position hook.
#include <engine/object.h>
#include <engine/time.h>
#include <engine/tween.h>
#include <engine/ui_rect_transform.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using eng::EaseType;
using eng::GameObject;
using eng::Vec3;
namespace tween = eng::tween;

// Every curve at a few points, from the closed forms (computed apart from the engine).
struct CurveRow {
  // The camelCase spelling that ease_type_name must give back exactly; the lookup by name is fed
  // an upper-case copy of it.
  const char* name;
  // The number a request may use instead of the name. The rows run from 0 to 32 without a gap, so
  // -1 and 33 are the nearest numbers that must be refused.
  int number;
  // Expected values at progress 0, 0.25, 0.5 and 1. For easeInQuad, 0.25 squared gives 0.0625 and
  // 0.5 squared gives 0.25.
  float at0, at25, at50, at100;
};
// One row for each curve, so a curve added to the engine needs a row here too. Values may leave
// the 0 to 1 range (easeOutBack reaches 1.0877 at the half), and punch ends at 0, not 1, so
// neither may be assumed of every curve.
const CurveRow kCurves[] = {
    {"easeInQuad", 0, 0, 0.0625f, 0.25f, 1},
    {"easeOutQuad", 1, 0, 0.4375f, 0.75f, 1},
    {"easeInOutQuad", 2, 0, 0.125f, 0.5f, 1},
    {"easeInCubic", 3, 0, 0.015625f, 0.125f, 1},
    {"easeOutCubic", 4, 0, 0.578125f, 0.875f, 1},
    {"easeInOutCubic", 5, 0, 0.0625f, 0.5f, 1},
    {"easeInQuart", 6, 0, 0.00390625f, 0.0625f, 1},
    {"easeOutQuart", 7, 0, 0.683594f, 0.9375f, 1},
    {"easeInOutQuart", 8, 0, 0.03125f, 0.5f, 1},
    {"easeInQuint", 9, 0, 0.000976562f, 0.03125f, 1},
    {"easeOutQuint", 10, 0, 0.762695f, 0.96875f, 1},
    {"easeInOutQuint", 11, 0, 0.015625f, 0.5f, 1},
    {"easeInSine", 12, 0, 0.0761205f, 0.292893f, 1},
    {"easeOutSine", 13, 0, 0.382683f, 0.707107f, 1},
    {"easeInOutSine", 14, 0, 0.146447f, 0.5f, 1},
    {"easeInExpo", 15, 0, 0.00552427f, 0.03125f, 1},
    {"easeOutExpo", 16, 0, 0.823223f, 0.96875f, 1},
    {"easeInOutExpo", 17, 0, 0.015625f, 0.5f, 1},
    {"easeInCirc", 18, 0, 0.0317542f, 0.133975f, 1},
    {"easeOutCirc", 19, 0, 0.661438f, 0.866025f, 1},
    {"easeInOutCirc", 20, 0, 0.0669873f, 0.5f, 1},
    {"linear", 21, 0, 0.25f, 0.5f, 1},
    {"spring", 22, 0, 0.634752f, 0.947336f, 1},
    {"easeInBounce", 23, 0, 0.0273438f, 0.234375f, 1},
    {"easeOutBounce", 24, 0, 0.472656f, 0.765625f, 1},
    {"easeInOutBounce", 25, 0, 0.117188f, 0.5f, 1},
    {"easeInBack", 26, 0, -0.0641366f, -0.0876975f, 1},
    {"easeOutBack", 27, 0, 0.81741f, 1.0877f, 1},
    {"easeInOutBack", 28, 0, -0.0996818f, 0.5f, 1},
    {"easeInElastic", 29, 0, -0.00552427f, -0.015625f, 1},
    {"easeOutElastic", 30, 0, 0.911612f, 1.01562f, 1},
    {"easeInOutElastic", 31, 0, 0.0119694f, 0.5f, 1},
    {"punch", 32, 0, -0.153093f, -0.0270633f, 0},
};

std::string upper(std::string s) {
  // The cast to unsigned char matters: std::toupper is undefined for a negative value other than
  // EOF, which a plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TEST(TweenCurves, EveryCurveByNameAndNumberFollowsItsClosedForm) {
  // Fails when the table and the engine's count of curves drift apart, before any row is compared.
  ASSERT_EQ(std::size(kCurves), static_cast<size_t>(eng::kEaseTypeCount));
  for (const CurveRow& row : kCurves) {
    SCOPED_TRACE(row.name);
    auto by_name = eng::ease_type_from_name(upper(row.name));
    // This has to be an ASSERT, because the lines below dereference the optional.
    ASSERT_TRUE(by_name.has_value());
    EXPECT_EQ(eng::ease_type_from_number(row.number), by_name);
    EXPECT_EQ(eng::ease_type_name(*by_name), row.name);
    EXPECT_NEAR(eng::ease(*by_name, 0), row.at0, 1e-5);
    EXPECT_NEAR(eng::ease(*by_name, 0.25f), row.at25, 1e-4);
    EXPECT_NEAR(eng::ease(*by_name, 0.5f), row.at50, 1e-4);
    EXPECT_NEAR(eng::ease(*by_name, 1), row.at100, 1e-5);
  }
  EXPECT_FALSE(eng::ease_type_from_name("easeInSomething"));
  EXPECT_FALSE(eng::ease_type_from_number(33));
  EXPECT_FALSE(eng::ease_type_from_number(-1));
}

TEST(TweenParams, KeysMatchRegardlessOfCaseAndNumbersReadAsFloats) {
  // Mixes key spellings, integers, doubles and a bool on purpose: the integer 5 must read as 5.0f,
  // and the integer 1 must switch a flag on just as true does.
  const eng::TweenParams p = eng::TweenParams::read(
      tween::args("X", 5, "Y", 2.5, "TIME", 0.5, "Delay", 1, "easeType", "EASEINOUTSINE",
                  "loopType", "PINGPONG", "IsLocal", true, "IgnoreTimeScale", 1));
  EXPECT_EQ(p.x, 5.0f);
  EXPECT_EQ(p.y, 2.5f);
  // A component that was not given stays empty instead of becoming 0. A move relies on that
  // difference to leave the component where it is.
  EXPECT_FALSE(p.z.has_value());
  EXPECT_FLOAT_EQ(p.time, 0.5f);
  EXPECT_FLOAT_EQ(p.delay, 1.0f);
  EXPECT_EQ(p.ease, EaseType::easeInOutSine);
  EXPECT_EQ(p.loop, eng::LoopType::pingPong);
  EXPECT_TRUE(p.is_local);
  EXPECT_TRUE(p.ignore_time_scale);

  // Defaults, curve and loop by number, and keys that are ignored.
  const eng::TweenParams d =
      eng::TweenParams::read({{"easetype", 21}, {"looptype", 1}, {"colour", "red"}, {"x", "ten"}});
  EXPECT_EQ(d.ease, EaseType::linear);
  EXPECT_EQ(d.loop, eng::LoopType::loop);
  // "ten" is text, not a number, so x counts as not given; the unknown key "colour" does no harm
  // either.
  EXPECT_FALSE(d.x.has_value());
  EXPECT_FLOAT_EQ(d.time, 1.0f);
  EXPECT_FLOAT_EQ(d.delay, 0.0f);
  EXPECT_FALSE(d.is_local);
  EXPECT_FALSE(d.ignore_time_scale);
  // A curve number out of range does not fail the request; it falls back to easeOutExpo.
  EXPECT_EQ(eng::TweenParams::read({{"easetype", 40}}).ease, EaseType::easeOutExpo);
}

class TweenTest : public EngineTest {
 protected:
  void TearDown() override {
    // The time scale is shared by the whole engine, and some tests set it to 0. Putting it back
    // here, not in the tests, also covers a test that an ASSERT ended early.
    eng::time().time_scale = 1;
    EngineTest::TearDown();
  }
  GameObject* make(Vec3 at = {}) {
    GameObject* o = GameObject::create("tweened");
    o->transform().set_position(at);
    return o;
  }
  static void expect_near(Vec3 got, Vec3 want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
  }
};

TEST_F(TweenTest, MoveToKeepsMissingComponentsAndLandsOnTheTarget) {
  GameObject* o = make({1, 2, 3});
  // Only x is given, so y and z must stay at 2 and 3. Linear from 1 to 5 over one second puts x at
  // 3 after half a second.
  tween::move_to(o, tween::args("x", 5, "time", 1, "easetype", "linear"));
  run_for(0.5);
  expect_near(o->transform().position(), {3, 2, 3});
  run_for(0.5);
  // The tolerance is tighter here than on the way: the last step must land on the target itself,
  // not merely near it.
  expect_near(o->transform().position(), {5, 2, 3}, 1e-5f);
  EXPECT_EQ(tween::count(o), 0);

  // "position" gives all three components and "y" then overrides one of them, so the target is (0,
  // 7, 0).
  tween::move_to(o, tween::args("position", Vec3{0, 0, 0}, "y", 7, "time", 0.2));
  run_for(0.2);
  expect_near(o->transform().position(), {0, 7, 0}, 1e-5f);
}

TEST_F(TweenTest, LocalMovesAreInTheParentsSpace) {
  GameObject* parent = make({10, 0, 0});
  GameObject* child = GameObject::create("child", parent);
  // Both tweens run at once. The child ends at local x = 1 under a parent at (10, 4, 0), which is
  // (11, 4, 0) in the world.
  tween::move_to(child, tween::args("x", 1, "islocal", true, "time", 0.1));
  tween::move_to(parent, tween::args("y", 4, "time", 0.1));  // world space
  run_for(0.1);
  expect_near(child->transform().local_position(), {1, 0, 0});
  expect_near(child->transform().position(), {11, 4, 0});
}

TEST_F(TweenTest, MoveFromJumpsAtOnceWaitsOutTheDelayAndComesBack) {
  GameObject* o = make({3, 4, 0});
  tween::move_from(
      o, tween::args("y", 1000, "time", 0.4, "delay", 0.5, "islocal", true, "easetype", "spring"));
  // Checked before any frame runs: the jump to y = 1000 happens inside the call, and the old
  // position (3, 4, 0) becomes the target.
  expect_near(o->transform().position(), {3, 1000, 0});
  run_for(0.5);
  EXPECT_NEAR(o->transform().position().y, 1000, 1.0) << "still waiting out the delay";
  run_for(0.4);
  expect_near(o->transform().position(), {3, 4, 0});
}

TEST_F(TweenTest, LoopTypesWrapOrReturn) {
  struct Row {
    // Held as a TweenValue so that one table can give the loop type both as text and as a number.
    eng::TweenValue loop;
    float x_at_1_25, x_at_2_25;
  };
  // The move covers 10 units in one second. At 1.25 s a loop is a quarter into its second pass
  // (2.5), while a ping-pong is a quarter of the way back (10 - 2.5 = 7.5). At 2.25 s both are a
  // quarter into a forward pass again.
  const Row rows[] = {
      {"NONE", 10, 10},
      {"Loop", 2.5f, 2.5f},
      {"pingpong", 7.5f, 2.5f},
      {2, 7.5f, 2.5f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.x_at_1_25));
    GameObject* o = make();
    tween::move_to(o, {{"x", 10}, {"time", 1}, {"easetype", "linear"}, {"LOOPTYPE", row.loop}});
    run_for(1.25);
    EXPECT_NEAR(o->transform().position().x, row.x_at_1_25, 1e-3);
    run_for(1.0);
    EXPECT_NEAR(o->transform().position().x, row.x_at_2_25, 1e-3);
    // The looping rows would never end by themselves, so the object is destroyed and one frame run
    // to carry that out before the next row.
    eng::destroy(o);
    frames(1);
  }
}

TEST_F(TweenTest, ScaleRequests) {
  GameObject* o = make();
  o->transform().set_local_scale({2, 3, 1});
  // The values are factors on the present scale: 2 * 1.5 = 3 and 3 * 2 = 6, with z left alone.
  tween::scale_by(o, tween::args("x", 1.5, "y", 2, "time", 0.3));
  run_for(0.3);
  expect_near(o->transform().local_scale(), {3, 6, 1});

  tween::scale_from(o, tween::args("x", 0, "y", 0, "time", 0.5, "delay", 0.2));
  expect_near(o->transform().local_scale(), {0, 0, 1});
  run_for(0.7);
  expect_near(o->transform().local_scale(), {3, 6, 1});

  // A single number under "scale" sets all three components, z included.
  tween::scale_to(o, tween::args("scale", 1.1, "time", 0.2));
  run_for(0.2);
  expect_near(o->transform().local_scale(), {1.1f, 1.1f, 1.1f});
}

TEST_F(TweenTest, ScaleByPingPongReturnsToTheOriginalScale) {
  GameObject* o = make();
  tween::scale_by(o, tween::args("x", 1.3, "y", 1.3, "time", 0.3, "looptype", "pingPong",
                                 "easetype", "easeOutSine"));
  run_for(0.3);
  expect_near(o->transform().local_scale(), {1.3f, 1.3f, 1});
  run_for(0.3);
  expect_near(o->transform().local_scale(), {1, 1, 1}, 1e-2f);
  EXPECT_EQ(tween::count(o), 1) << "a ping-pong runs forever";
}

TEST_F(TweenTest, StopEndsEveryTweenOfTheObjectWhereItStands) {
  GameObject* a = make();
  GameObject* b = make();
  tween::move_to(a, tween::args("x", 10, "time", 1, "easetype", "linear"));
  tween::scale_to(a, tween::args("x", 2, "time", 1));
  tween::move_to(a, tween::args("y", 5, "delay", 0.5));  // not begun yet: stopped too
  tween::move_to(b, tween::args("x", 10, "time", 1, "easetype", "linear"));
  run_for(0.25);
  tween::stop(a);
  EXPECT_EQ(tween::count(a), 0);
  // Runs well past the end of all the requests, so a tween of a that survived the stop would show.
  // a stays at 2.5, a quarter of its way, while b, which was not stopped, arrives at 10.
  run_for(1.0);
  EXPECT_NEAR(a->transform().position().x, 2.5, 1e-3);
  EXPECT_NEAR(a->transform().position().y, 0, 1e-6);
  EXPECT_NEAR(b->transform().position().x, 10, 1e-4);
}

TEST_F(TweenTest, ANewMoveReplacesTheOneAnimatingTheObject) {
  GameObject* o = make();
  tween::scale_to(o, tween::args("x", 1.8, "y", 1.8, "time", 0.1, "ignoretimescale", true));
  frames(2);
  // Released before the grow finished: the zero-length request lands at once and wins.
  tween::scale_to(o, tween::args("x", 1.7, "y", 1.7, "time", 0, "ignoretimescale", true));
  expect_near(o->transform().local_scale(), {1.7f, 1.7f, 1});
  // Longer than the 0.1 s of the first request: had that one stayed alive, it would have pulled
  // the scale on to 1.8.
  run_for(0.2);
  expect_near(o->transform().local_scale(), {1.7f, 1.7f, 1});
  EXPECT_EQ(tween::count(o), 0);
}

TEST_F(TweenTest, GameTimeFreezesAtTimeScaleZeroRealTimeGoesOn) {
  GameObject* game = make();
  GameObject* real = make();
  tween::move_to(game, tween::args("x", 1, "time", 0.5));
  tween::move_to(real, tween::args("x", 1, "time", 0.5, "delay", 0.25, "IgnoreTimeScale", true));
  eng::time().time_scale = 0;
  // One second covers the 0.25 s delay and the 0.5 s move of the real-time tween, so its delay
  // must run on real time too. The game-time tween gains nothing and still needs its full 0.5 s
  // afterwards.
  run_for(1.0);
  EXPECT_EQ(game->transform().position().x, 0);
  EXPECT_NEAR(real->transform().position().x, 1, 1e-5);
  eng::time().time_scale = 1;
  run_for(0.5);
  EXPECT_NEAR(game->transform().position().x, 1, 1e-5);
}

TEST_F(TweenTest, ATweenOfAHiddenObjectWaitsUntilItIsShown) {
  GameObject* o = make();
  tween::move_to(o, tween::args("x", 4, "time", 0.5, "easetype", "linear"));
  o->set_active(false);
  // Twice the length of the tween, yet no progress may build up while hidden. Once shown, 0.25 s
  // of the 0.5 s gives half of 4.
  run_for(1.0);
  EXPECT_EQ(o->transform().position().x, 0);
  o->set_active(true);
  run_for(0.25);
  EXPECT_NEAR(o->transform().position().x, 2, 1e-3);
}

TEST_F(TweenTest, DestroyedObjectEndsItsTweensQuietly) {
  GameObject* o = make();
  int calls = 0;
  eng::TweenId move = tween::move_to(o, tween::args("x", 4, "time", 1));
  // The last argument makes o the owner of this value tween, so it must end with the object
  // although it changes nothing on it.
  eng::TweenId fade = tween::value(
      0, 1, 1, [&](float) { ++calls; }, {}, o);
  bool completed = false;
  tween::on_complete(move, [&] { completed = true; });
  frames(3);
  EXPECT_GT(calls, 0);
  eng::destroy(o);  // gone at the end of this frame
  frames(1);
  // Read only after the frame that carries out the destruction, since the callback may still run
  // until then.
  const int before = calls;
  run_for(1.5);
  EXPECT_FALSE(tween::running(move));
  EXPECT_FALSE(tween::running(fade));
  EXPECT_EQ(calls, before);
  // Ending through destruction is not completion, so on_complete must stay silent.
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ValueTweenFeedsTheCallbackAndReportsCompletion) {
  std::vector<float> seen;
  bool done = false;
  eng::TweenId id = tween::value(
      1, 0, 0.5, [&](float a) { seen.push_back(a); },
      tween::args("easetype", "linear", "ignoretimescale", true));
  tween::on_complete(id, [&] { done = true; });
  eng::time().time_scale = 0;  // a fade that runs on the pause screen
  run_for(0.25);
  ASSERT_FALSE(seen.empty());
  EXPECT_NEAR(seen.back(), 0.5f, 1e-3);
  EXPECT_FALSE(done);
  // Brings the total to 0.55 s, just past the 0.5 s length; the last value handed over must be the
  // end value 0 itself.
  run_for(0.3);
  EXPECT_FLOAT_EQ(seen.back(), 0.0f);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tween::running(id));

  // Unowned value tweens end with their scene.
  eng::TweenId loop = tween::value(
      0, 1, 1, [](float) {}, tween::args("looptype", "loop"));
  EXPECT_TRUE(tween::running(loop));
  // A looping tween never finishes by itself, so only the unloading notice can have ended it.
  eng::Engine::get().notify_scene_unloading();
  frames(1);
  EXPECT_FALSE(tween::running(loop));
}

TEST_F(TweenTest, UiElementsMoveByTheirAnchoredPosition) {
  GameObject* button = make({50, 50, 0});
  auto& rect = button->add_component<eng::RectTransform>();
  // Differs from the transform's (50, 50) so that the checks below can tell which of the two
  // positions the tween read and wrote.
  rect.set_anchored_position({3, 4});
  tween::move_from(button, tween::args("x", -1000, "time", 0.5, "islocal", true));
  EXPECT_EQ(rect.anchored_position().x, -1000);
  run_for(0.5);
  EXPECT_NEAR(rect.anchored_position().x, 3, 1e-3);
  EXPECT_NEAR(rect.anchored_position().y, 4, 1e-3);
  expect_near(button->transform().position(), {50, 50, 0});
}

TEST_F(TweenTest, RequestsForMissingObjectsAreIgnored) {
  // A null object gives the id 0; stop and count must simply accept null.
  EXPECT_EQ(tween::move_to(nullptr, tween::args("x", 1)), 0u);
  tween::stop(nullptr);
  EXPECT_EQ(tween::count(nullptr), 0);
}

}  // namespace
