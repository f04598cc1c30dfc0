// Objects, components, lifecycle order, timed calls, step sequences, scenes, instance slots.
#include <engine/engine.h>
#include <engine/scene.h>
#include <engine/time.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

// Shared by all Recorders, so the order of callbacks across objects shows too. It outlives each
// test, which is why the fixture clears it.
std::vector<std::string> g_log;

// Lifecycle callbacks go to the shared log, while frame callbacks only raise counters on the
// instance. That keeps the log short enough to compare whole, however many frames a test runs.
class Recorder : public eng::Component {
 public:
  explicit Recorder(std::string id = "r") : id_(std::move(id)) {}
  void on_create() override { g_log.push_back(id_ + ":create"); }
  void on_enable() override { g_log.push_back(id_ + ":enable"); }
  void on_start() override { g_log.push_back(id_ + ":start"); }
  void on_fixed_update() override { ++fixed; }
  void on_update() override { ++updates; }
  void on_late_update() override { ++lates; }
  void on_disable() override { g_log.push_back(id_ + ":disable"); }
  void on_destroy() override { g_log.push_back(id_ + ":destroy"); }
  int fixed = 0, updates = 0, lates = 0;
  // Read when a callback fires, not when the component is made, so a change before on_create shows
  // in every entry.
  std::string id_;
};

class CoreTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared after the base setup, so a test starts from an empty log whatever ran before it.
    g_log.clear();
  }
};

TEST_F(CoreTest, LifecycleOrderThroughCreateDisableDestroy) {
  auto* o = eng::GameObject::create("a");
  auto& r = o->add_component<Recorder>();
  // Both callbacks have run by the time add_component returns; on_start waits for the first frame.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:create", "r:enable"}));
  frames(1);
  EXPECT_EQ(g_log.back(), "r:start");
  EXPECT_EQ(r.updates, 1);
  EXPECT_EQ(r.lates, 1);
  r.set_enabled(false);
  frames(2);
  EXPECT_EQ(r.updates, 1) << "a disabled component gets no frames";
  EXPECT_EQ(g_log.back(), "r:disable");
  r.set_enabled(true);
  // The world lets go of a destroyed component; holding it keeps the reads below sound.
  const std::shared_ptr<eng::Component> held = r.shared_from_this();
  eng::destroy(o);
  frames(1);
  // Enabling again adds a second enable but no second start, and destroying an enabled component
  // disables it first.
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:create", "r:enable", "r:start", "r:disable",
                                             "r:enable", "r:disable", "r:destroy"}));
  EXPECT_TRUE(r.destroyed());
  EXPECT_EQ(eng::find_object("a"), nullptr);
}

TEST_F(CoreTest, BuildDefersCreationUntilFieldsAreSet) {
  Recorder* r = nullptr;
  {
    // Holds back on_create until the scope closes. The id set inside the block is therefore the
    // one logged, not the default "r".
    eng::BuildScope build;
    auto* o = eng::GameObject::create("a");
    r = &o->add_component<Recorder>();
    r->id_ = "set-by-builder";
    EXPECT_TRUE(g_log.empty());
  }
  EXPECT_EQ(g_log.front(), "set-by-builder:create");
}

TEST_F(CoreTest, InactiveObjectsAndChildrenGetNoCallbacks) {
  auto* parent = eng::GameObject::create("p");
  auto* child = eng::GameObject::create("c", parent);
  // Hidden before the component is added; otherwise create and enable would already be logged by
  // the time the parent goes inactive.
  parent->set_active(false);
  auto& r = child->add_component<Recorder>();
  frames(3);
  EXPECT_TRUE(g_log.empty()) << "not even on_create while the parent is hidden";
  EXPECT_EQ(r.updates, 0);
  EXPECT_FALSE(child->active_in_hierarchy());
  // The child's own flag stays true while the parent hides it, so showing the parent is enough to
  // bring the child back.
  EXPECT_TRUE(child->active_self());
  parent->set_active(true);
  frames(1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"r:create", "r:enable", "r:start"}));
  EXPECT_EQ(r.updates, 1);
}

TEST_F(CoreTest, PhysicsStepsFollowGameTime) {
  auto& r = eng::GameObject::create("a")->add_component<Recorder>();
  frames(1);  // start
  // Drops any physics step taken in the starting frame, so only the timed second is counted.
  r.fixed = 0;
  run_for(1.0);
  // Physics runs 50 steps per game second, 0.02 s each. At scale 0.4 a real second holds 0.4 game
  // seconds, so 20 steps. The margin of one allows for a step falling just across the end of the
  // run.
  EXPECT_NEAR(r.fixed, 50, 1);
  eng::time().time_scale = 0.4f;
  r.fixed = 0;
  run_for(1.0);
  EXPECT_NEAR(r.fixed, 20, 1);
  eng::time().time_scale = 0;
  r.fixed = 0;
  run_for(1.0);
  EXPECT_EQ(r.fixed, 0);
}

// Windowed frame times are whole milliseconds; over many frames their sum must still match the
// real time that passed, at common refresh rates and with uneven frames.
TEST(FrameTime, WholeMillisecondsKeepPaceWithTheClock) {
  struct Case {
    const char* name;
    std::vector<float> pattern;  // real frame times, repeated
  };
  const std::vector<Case> cases = {
      {"60 Hz", {1.0f / 60}},
      {"144 Hz", {1.0f / 144}},
      {"uneven", {0.0162f, 0.0171f, 0.0004f, 0.033f}},
      {"fast", {0.0003f}},
  };
  for (const Case& c : cases) {
    // Must live across all frames of a case, as it takes what rounding left over from one frame to
    // the next. It starts at zero for each case.
    float carry = 0;
    double real = 0, game = 0;
    for (int i = 0; i < 6000; ++i) {
      const float dt = c.pattern[i % c.pattern.size()];
      const float step = eng::whole_ms_frame_time(dt, carry);
      EXPECT_EQ(step * 1000.0f, std::round(step * 1000.0f)) << c.name;
      // Zero is a valid step: frames of 0.3 ms must often give 0 and only now and then a whole
      // millisecond.
      EXPECT_GE(step, 0.0f) << c.name;
      real += dt;
      game += step;
    }
    // Bounds the total drift after 6000 frames, not the error per frame. Rounding each 16.667 ms
    // frame to 17 ms on its own would gain about 2 s.
    EXPECT_NEAR(game, real, 0.001) << c.name;
  }
}

class Caller : public eng::Component {
 public:
  void on_create() override {
    // The name must be registered before invoke can find it. on_create runs inside add_component,
    // so the tests can call invoke straight after.
    register_operation("Tick", [this] { ticks.push_back(eng::time().time); });
  }
  std::vector<double> ticks;
};

struct TimerCase {
  float scale;
  int expected_once;       // calls of invoke("Tick", 1) within 2 real seconds
  int expected_repeating;  // calls of invoke_repeating("Tick", 0.5, 0.25) within 2 real s
};

class TimedCallTest : public CoreTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimedCallTest, CountsGameTime) {
  const TimerCase& tc = GetParam();
  // Set before the calls are scheduled, so their whole wait passes at the tested scale.
  eng::time().time_scale = tc.scale;
  auto& once = eng::GameObject::create("a")->add_component<Caller>();
  auto& rep = eng::GameObject::create("b")->add_component<Caller>();
  once.invoke("Tick", 1.0f);
  rep.invoke_repeating("Tick", 0.5f, 0.25f);
  run_for(2.0);
  EXPECT_EQ(static_cast<int>(once.ticks.size()), tc.expected_once);
  // At scale 1 the calls fall at 0.5, 0.75 and so on up to 2.0, which makes 7 and includes one at
  // the very end of the run. At 0.4 only 0.5 and 0.75 fit into 0.8 game seconds.
  EXPECT_EQ(static_cast<int>(rep.ticks.size()), tc.expected_repeating);
  for (double t : rep.ticks) EXPECT_GE(t, 0.5 - 1e-6);
}

// 2 real seconds are 2, 0.8 and 0 game seconds. Repeating: first at 0.5 then every 0.25.
INSTANTIATE_TEST_SUITE_P(Scales, TimedCallTest,
                         ::testing::Values(TimerCase{1.0f, 1, 7}, TimerCase{0.4f, 0, 2},
                                           TimerCase{0.0f, 0, 0}));

TEST_F(CoreTest, CancelAndUnknownOperations) {
  auto& c = eng::GameObject::create("a")->add_component<Caller>();
  c.invoke_repeating("Tick", 0.1f, 0.1f);
  EXPECT_TRUE(c.is_invoking("Tick"));
  // Ends midway between the third call at 0.3 and the fourth at 0.4, so frame rounding cannot
  // change the count.
  run_for(0.35);
  size_t n = c.ticks.size();
  EXPECT_EQ(n, 3u);
  c.cancel_invoke("Tick");
  EXPECT_FALSE(c.is_invoking("Tick"));
  run_for(0.5);
  EXPECT_EQ(c.ticks.size(), n);
  c.invoke("NoSuchOperation", 0);  // writes a debug line, does nothing
  run_for(0.1);
  EXPECT_EQ(c.ticks.size(), n);
}

// Goes through each kind of wait in turn and leaves a mark after each, so the last mark tells
// which wait a sequence is held at.
class Scripted : public eng::Component {
 public:
  std::vector<std::string> marks;
  eng::Sequence Nested() {
    marks.push_back("nested-start");
    co_await eng::next_frame();
    marks.push_back("nested-end");
  }
  eng::Sequence Script() {
    marks.push_back("begin");
    co_await eng::wait(1.0);
    // Tenths of a second, cut to a whole number: any resume from 1.0 up to just under 1.1 gives
    // 10.
    marks.push_back("game-1s@" + std::to_string(static_cast<int>(eng::time().time * 10)));
    co_await eng::wait_realtime(1.0);
    marks.push_back("real-1s");
    // The outer sequence goes on only once the nested one has ended, so "after-nested" cannot come
    // before "nested-end".
    co_await Nested();
    marks.push_back("after-nested");
    co_await eng::next_fixed_step();
    marks.push_back("fixed");
  }
};

TEST_F(CoreTest, SequenceReadsLikeAScript) {
  auto& s = eng::GameObject::create("a")->add_component<Scripted>();
  s.start_sequence(s.Script());
  EXPECT_EQ(s.marks, std::vector<std::string>{"begin"}) << "runs to its first wait at once";
  // Just past the one-second game wait, so the real-time wait has only begun and there are two
  // marks.
  run_for(1.02);
  ASSERT_EQ(s.marks.size(), 2u);
  EXPECT_EQ(s.marks[1], "game-1s@10");
  // The real-time wait ends early enough to leave about a tenth of a second for the nested frame
  // wait and the physics step.
  run_for(1.1);
  EXPECT_EQ(s.marks.back(), "fixed");
  EXPECT_EQ(s.marks, (std::vector<std::string>{"begin", "game-1s@10", "real-1s", "nested-start",
                                               "nested-end", "after-nested", "fixed"}));
  EXPECT_EQ(eng::World::get().running_sequences(), 0u);
}

TEST_F(CoreTest, RealTimeWaitsRunWhilePausedGameTimeWaitsDoNot) {
  auto& s = eng::GameObject::create("a")->add_component<Scripted>();
  eng::time().time_scale = 0;
  s.start_sequence(s.Script());
  // Longer than both one-second waits together, so a game-time wait that ran on real time would
  // show up as more marks.
  run_for(3.0);
  EXPECT_EQ(s.marks.size(), 1u) << "the game-time wait holds while paused";
  eng::time().time_scale = 1;
  run_for(1.05);
  EXPECT_EQ(s.marks.size(), 2u);
  eng::time().time_scale = 0;
  // The real-time wait started near the end of the previous run and runs out here. The nested
  // frame wait also ends, since frames go on while paused, but no physics step comes at scale 0.
  run_for(1.05);
  EXPECT_EQ(s.marks.back(), "after-nested")
      << "the real-time wait ran out while paused; the physics-step wait did not";
}

TEST_F(CoreTest, SequenceEndsWhenComponentIsDisabledOrStopped) {
  auto& s = eng::GameObject::create("a")->add_component<Scripted>();
  s.start_sequence(s.Script());
  // Disabling ends the sequence for good; enabling again does not resume it, so "begin" stays the
  // only mark.
  s.set_enabled(false);
  s.set_enabled(true);
  run_for(3.0);
  EXPECT_EQ(s.marks.size(), 1u);
  s.start_sequence(s.Script());
  s.stop_all_sequences();
  run_for(3.0);
  // The second mark is the "begin" of the second start, written before the stop.
  EXPECT_EQ(s.marks.size(), 2u);
  EXPECT_EQ(eng::World::get().running_sequences(), 0u);
}

TEST_F(CoreTest, DestroyAfterDelayAndFindByTag) {
  auto* o = eng::GameObject::create("crate");
  o->tag = "Wooden";
  EXPECT_EQ(eng::find_object_with_tag("Wooden"), o);
  eng::destroy(o, 0.7f);
  // Stops at 0.6 s, short of the 0.7 s delay; the next run goes to 0.8 s. From then on the test
  // looks by tag and leaves the old pointer alone.
  run_for(0.6);
  EXPECT_FALSE(o->destroyed());
  run_for(0.2);
  EXPECT_TRUE(eng::find_objects_with_tag("Wooden").empty());
}

// Puts itself into a static slot on creation, so code can reach it without a lookup, even after
// its scene has gone.
struct Slotted : eng::Component {
  static inline eng::InstanceSlot<Slotted> _instance;
  int noOfRacers = 0;
  void on_create() override { _instance = this; }
};

TEST_F(CoreTest, SceneLoadKeepsSurvivorsAndSlotsStayReadable) {
  eng::SceneManager::register_scene("Menu", 1, [] {
    auto* menu = eng::GameObject::create("menuRoot");
    menu->add_component<Slotted>().noOfRacers = 4;
    auto* keeper = eng::GameObject::create("keeper");
    keeper->add_component<Recorder>("keeper");
    // Exempts this object from the clearing done by the next load; menuRoot, made by the same
    // builder, goes.
    keeper->dont_destroy_on_load();
  });
  eng::SceneManager::register_scene("Race", 2, [] { eng::GameObject::create("raceRoot"); });
  eng::SceneManager::load("Menu");
  frames(1);
  EXPECT_EQ(eng::SceneManager::active_index(), 1);
  ASSERT_TRUE(Slotted::_instance.alive());
  eng::SceneManager::load(2);
  EXPECT_NE(eng::find_object("menuRoot"), nullptr) << "the load waits for the frame's end";
  frames(1);
  EXPECT_EQ(eng::SceneManager::active_name(), "Race");
  EXPECT_EQ(eng::find_object("menuRoot"), nullptr);
  EXPECT_NE(eng::find_object("keeper"), nullptr);
  EXPECT_NE(eng::find_object("raceRoot"), nullptr);
  // A slot can hold a value that is no longer alive: the component is destroyed and has no object,
  // but its fields can still be read. Code that needs a live one must ask alive(), not
  // has_value().
  EXPECT_FALSE(Slotted::_instance.alive());
  ASSERT_TRUE(Slotted::_instance.has_value());
  EXPECT_EQ(Slotted::_instance->noOfRacers, 4) << "readable after its scene is gone";
  EXPECT_EQ(Slotted::_instance->game_object(), nullptr);
  // The slot is static, so without this the destroyed component would stay in it for later tests.
  Slotted::_instance = nullptr;
}

TEST_F(CoreTest, InstantiateRunsTheTemplateAndPlacesIt) {
  // A prefab is a function that builds a new tree and returns its root. The wheel sits one unit
  // along x from the root.
  eng::Prefab prefab = [] {
    auto* root = eng::GameObject::create("bike");
    auto* wheel = eng::GameObject::create("wheel", root);
    wheel->transform().set_local_position({1, 0, 0});
    root->add_component<Recorder>("bike");
    return root;
  };
  auto* a = eng::instantiate(prefab, {10, 5, 2}, {0, 0, 90});
  auto* b = eng::instantiate(prefab, {0, 0, 0});
  EXPECT_NE(a, b);
  // Turning (1, 0, 0) by 90 degrees about z gives (0, 1, 0); adding the root's (10, 5, 2) gives
  // (10, 6, 2).
  eng::Vec3 w = a->child("wheel")->transform().position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 6, 1e-4) << "the child turns with its parent";
  EXPECT_NEAR(w.z, 2, 1e-4);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "bike:create"), 2);
}

TEST_F(CoreTest, IterationSurvivesDestroyAndCreateMidFrame) {
  // Destroys its own object and adds a new one from inside on_update, while the world is still
  // going through its components.
  struct Spawner : eng::Component {
    void on_update() override {
      if (done) return;
      // Set before anything else, so a further update could not spawn a second object.
      done = true;
      eng::destroy(game_object());
      eng::GameObject::create("spawned")->add_component<Recorder>("s");
    }
    bool done = false;
  };
  eng::GameObject::create("a")->add_component<Spawner>();
  frames(3);
  EXPECT_EQ(eng::find_object("a"), nullptr);
  ASSERT_NE(eng::find_object("spawned"), nullptr);
  // The new object appears in the first of three frames, which leaves later frames for it to start
  // and update.
  EXPECT_GT(eng::find_object("spawned")->get_component<Recorder>()->updates, 0);
}

}  // namespace

namespace {

// Kept apart from the lifecycle log; the fixture does not clear it, so the test must.
std::vector<std::string> g_steps;

struct Stepper : eng::Component {
  Stepper(std::string id, int order) : id_(std::move(id)) {
    // Zero leaves the default order alone, so those components show where the default falls: after
    // -100 and before 50.
    if (order != 0) set_execution_order(order);
  }
  void on_fixed_update() override { g_steps.push_back(id_ + ":fixed"); }
  void on_update() override { g_steps.push_back(id_ + ":update"); }
  std::string id_;
};

TEST_F(CoreTest, ExecutionOrderComesBeforeCreationOrderInEveryPhase) {
  g_steps.clear();
  eng::GameObject* o = eng::GameObject::create("steppers");
  o->add_component<Stepper>("bike", 0);
  o->add_component<Stepper>("rules", -100);  // made after the bike, acts before it
  o->add_component<Stepper>("rider", 0);
  o->add_component<Stepper>("report", 50);
  // Lets every component start first; what this frame logs is thrown away so that the next one is
  // measured alone.
  frames(1);
  g_steps.clear();
  eng::Engine::get().frame(0.02f);  // one physics step and one update
  // Each phase runs through all components before the next phase begins. Bike and rider share an
  // order and so keep the order they were made in.
  EXPECT_EQ(g_steps, (std::vector<std::string>{"rules:fixed", "bike:fixed", "rider:fixed",
                                               "report:fixed", "rules:update", "bike:update",
                                               "rider:update", "report:update"}));
}

}  // namespace
