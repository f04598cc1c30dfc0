// Touches and their phases, synthetic touches on objects, picking 3D touch buttons through a
// camera, keys by name, focus loss and the focus changes components hear, the pointer axis
// and controller dead zones.
#include <SDL.h>

#include <engine/box_collider3d.h>
#include <engine/input.h>
#include <engine/physics3d.h>
#include <engine/render.h>

#include <string>
#include <vector>

#include "engine_fixture.h"

namespace {

using eng::BoxCollider3D;
using eng::Input;
using eng::TouchPhase;
using eng::Vec2;
using eng::Vec3;

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    in = Input::get();
    ASSERT_NE(in, nullptr);
  }

  /// A perspective camera at `pos` looking along +z.
  eng::Camera& camera(const std::string& name, Vec3 pos, uint32_t mask = 0xffffffffu,
                      float depth = 0) {
    auto* o = eng::GameObject::create(name);
    o->transform().set_position(pos);
    auto& c = o->add_component<eng::Camera>();
    c.culling_mask = mask;
    c.depth = depth;
    return c;
  }
  BoxCollider3D& button(const std::string& name, Vec3 pos, int layer = 0, Vec3 size = {1, 1, 1}) {
    auto* o = eng::GameObject::create(name);
    o->layer = layer;
    o->transform().set_position(pos);
    return o->add_component<BoxCollider3D>(size);
  }
  /// The phase of the touch with `id` this frame, or "gone".
  std::string phase_of(int id) const {
    const eng::Touch* t = in->find_touch(id);
    if (!t) return "gone";
    static const char* names[] = {"began", "moved", "stationary", "ended", "cancelled"};
    return names[static_cast<int>(t->phase)];
  }
  /// Runs frames, recording the phase of `id` after each.
  std::vector<std::string> phases(int id, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      frames(1);
      out.push_back(phase_of(id));
    }
    return out;
  }
  Vec2 centre() const { return Input::screen_size() * 0.5f; }

  Input* in = nullptr;
};

using V = std::vector<std::string>;

TEST_F(InputTest, RayFromCameraPicksTheNearestVisibleCollider) {
  struct Case {
    const char* what;
    int near_layer;
    bool near_enabled;
    bool near_active;
    const char* expected;
  };
  const Case cases[] = {
      {"nearer one wins", 0, true, true, "Near"},
      {"layer outside the culling mask is ignored", 5, true, true, "Far"},
      {"disabled collider is ignored", 0, false, true, "Far"},
      {"inactive object is ignored", 0, true, false, "Far"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::World::get().clear();
    eng::Camera& cam = camera("Cam", {0, 0, 0}, ~(1u << 5));
    BoxCollider3D& near = button("Near", {0, 0, 5}, c.near_layer);
    button("Far", {0, 0, 10});
    button("Aside", {3, 0, 2});
    near.set_enabled(c.near_enabled);
    near.game_object()->set_active(c.near_active);
    BoxCollider3D* hit = Input::pick_collider(cam, centre());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->game_object()->name, c.expected);
    EXPECT_EQ(Input::pick_collider(cam, {1, 1}), nullptr) << "the corner ray misses all";
  }
}

TEST_F(InputTest, RaycastHonoursScaleZRotationAndRange) {
  struct Case {
    const char* what;
    Vec3 origin;
    float turn;
    float max_distance;
    bool hits;
  };
  // A bar 4 wide and 0.5 high at z = 10, rays straight along +z.
  const Case cases[] = {
      {"through the bar's end", {1.5f, 0, 0}, 0, 100, true},
      {"above the bar", {0, 1.5f, 0}, 0, 100, false},
      {"turned upright, the end is gone", {1.5f, 0, 0}, 90, 100, false},
      {"turned upright, above is hit", {0, 1.5f, 0}, 90, 100, true},
      {"too short", {0, 0, 0}, 0, 9, false},
      {"starting inside", {0, 0, 10}, 0, 100, false},
      {"starting behind it", {0, 0, 11}, 0, 100, false},
  };
  BoxCollider3D& bar = button("Bar", {0, 0, 10}, 0, {2, 0.25f, 1});
  bar.transform().set_local_scale({2, 2, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bar.transform().set_rotation_z(c.turn);
    auto hit = eng::Physics3D::raycast({c.origin, {0, 0, 1}}, c.max_distance);
    EXPECT_EQ(hit.has_value(), c.hits);
    if (hit && c.hits) {
      EXPECT_EQ(hit->collider, &bar);
      EXPECT_NEAR(hit->distance, 9.5f - c.origin.z, 1e-4f);
      EXPECT_NEAR(hit->point.z, 9.5f, 1e-4f);
    }
  }
}

TEST_F(InputTest, TouchPhasesAcrossFrames) {
  // Held, moved, released: began → stationary → moved → stationary → ended → gone.
  int id = in->hold_touch_at({100, 100});
  EXPECT_EQ(phase_of(id), "gone") << "synthetic input waits for the next frame";
  EXPECT_EQ(phases(id, 2), (V{"began", "stationary"}));
  in->move_touch(id, {110, 95});
  EXPECT_EQ(phases(id, 1), (V{"moved"}));
  EXPECT_EQ(in->find_touch(id)->delta_position, (Vec2{10, -5}));
  EXPECT_EQ(in->find_touch(id)->start_position, (Vec2{100, 100}));
  EXPECT_EQ(phases(id, 1), (V{"stationary"}));
  in->release_touch(id);
  EXPECT_EQ(phases(id, 2), (V{"ended", "gone"}));
  EXPECT_EQ(in->touch_count(), 0);

  // A tap, and a press released before any frame: both still show began, then ended.
  int tap = in->tap_at({5, 5});
  EXPECT_EQ(phases(tap, 3), (V{"began", "ended", "gone"}));
  int quick = in->hold_touch_at({5, 5});
  in->release_touch(quick);
  EXPECT_EQ(phases(quick, 3), (V{"began", "ended", "gone"}));
  in->release_touch(quick);  // lifting again is harmless
  frames(1);
}

TEST_F(InputTest, FingersAndMouseFromWindowEvents) {
  auto finger = [&](Uint32 type, SDL_FingerID f, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = f;
    e.tfinger.x = x;
    e.tfinger.y = y;
    in->handle_event(e);
  };
  const Vec2 s = Input::screen_size();
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 78, 0.1f, 0.1f);
  frames(1);
  ASSERT_EQ(in->touch_count(), 2);
  EXPECT_EQ(in->touch(0).id, 0);
  EXPECT_EQ(in->touch(1).id, 1);
  EXPECT_EQ(in->touch(0).position, (Vec2{s.x * 0.5f, s.y * 0.25f}));
  finger(SDL_FINGERUP, 77, 0.5f, 0.25f);
  finger(SDL_FINGERMOTION, 78, 0.2f, 0.1f);
  frames(1);
  EXPECT_EQ(phase_of(0), "ended");
  EXPECT_EQ(phase_of(1), "moved");
  finger(SDL_FINGERDOWN, 79, 0.9f, 0.9f);
  frames(1);
  EXPECT_EQ(phase_of(0), "began") << "a new finger takes the lowest free id";

  // The left button is one more touch; right clicks and SDL's mouse copies of fingers are not.
  SDL_Event m{};
  m.type = SDL_MOUSEBUTTONDOWN;
  m.button.button = SDL_BUTTON_RIGHT;
  in->handle_event(m);
  m.button.button = SDL_BUTTON_LEFT;
  m.button.which = SDL_TOUCH_MOUSEID;
  in->handle_event(m);
  frames(1);
  EXPECT_EQ(in->find_touch(Input::kMouseTouchId), nullptr);
  m.button.which = 0;
  m.button.x = 40;
  m.button.y = 30;
  in->handle_event(m);
  frames(1);
  ASSERT_NE(in->find_touch(Input::kMouseTouchId), nullptr);
  EXPECT_EQ(in->find_touch(Input::kMouseTouchId)->position, (Vec2{40, 30}));
}

TEST_F(InputTest, HoldTouchOnAButtonLandsOnItThroughItsCamera) {
  // The overlay camera alone draws layer 5, where the button is. The main camera is drawn
  // later and also looks at the button, from elsewhere, but must not be used for it.
  eng::Camera& main = camera("Main", {98, 2, -10}, ~(1u << 5), 2);
  eng::Camera& overlay = camera("Overlay", {100, 0, 0}, 1u << 5, 1);
  BoxCollider3D& fwd = button("ForwardInput", {101, -1, 10}, 5);
  button("Decoy", {100, 0, 5}, 0);  // in the overlay's line of sight, but not on its layers

  int id = in->hold_touch_on(fwd.game_object());
  ASSERT_NE(id, -1);
  frames(1);
  const eng::Touch* t = in->find_touch(id);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(Input::pick_collider(overlay, t->position), &fwd);
  // Over all cameras the one drawn last decides; without the main camera that is the overlay.
  const eng::Camera* via = nullptr;
  main.set_enabled(false);
  EXPECT_EQ(Input::pick_collider(t->position, &via), &fwd);
  EXPECT_EQ(via, &overlay);
  main.set_enabled(true);

  // The finger stays on the button when it moves on screen.
  fwd.transform().set_position({99, 1, 10});
  frames(1);
  EXPECT_EQ(phase_of(id), "moved");
  EXPECT_EQ(Input::pick_collider(overlay, in->find_touch(id)->position), &fwd);

  // Nothing to press on a hidden button.
  fwd.game_object()->set_active(false);
  EXPECT_EQ(in->hold_touch_on(fwd.game_object()), -1);
  EXPECT_EQ(in->tap(nullptr), -1);
}

TEST_F(InputTest, KeysByNameThroughInjection) {
  struct State {
    bool down, held, up;
  };
  auto state = [&] {
    return State{in->get_key_down("Left Shift"), in->get_key("Left Shift"),
                 in->get_key_up("Left Shift")};
  };
  auto expect = [&](State want, const char* when) {
    SCOPED_TRACE(when);
    State s = state();
    EXPECT_EQ(s.down, want.down);
    EXPECT_EQ(s.held, want.held);
    EXPECT_EQ(s.up, want.up);
  };
  ASSERT_TRUE(in->inject_key("Left Shift", true));
  frames(1);
  expect({true, true, false}, "pressed");
  EXPECT_TRUE(in->get_key("left shift")) << "names are case-insensitive";
  EXPECT_TRUE(in->get_key(SDL_SCANCODE_LSHIFT));
  EXPECT_TRUE(in->get_key(SDLK_LSHIFT));
  frames(1);
  expect({false, true, false}, "held");
  in->inject_key("Left Shift", false);
  frames(1);
  expect({false, false, true}, "released");
  frames(1);
  expect({false, false, false}, "idle");

  // Pressed and released between two frames: one frame down, the next up.
  in->inject_key("Space", true);
  in->inject_key("Space", false);
  frames(1);
  EXPECT_TRUE(in->get_key_down("Space"));
  EXPECT_TRUE(in->get_key(SDLK_SPACE));
  frames(1);
  EXPECT_TRUE(in->get_key_up("Space"));
  EXPECT_FALSE(in->get_key("Space"));

  EXPECT_FALSE(in->inject_key("No Such Key", true));
  EXPECT_FALSE(in->get_key("No Such Key"));

  in->inject_text("Ab");
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "c");
  in->handle_event(e);
  frames(1);
  EXPECT_EQ(in->text_input(), "Abc");
  frames(1);
  EXPECT_EQ(in->text_input(), "");
}

TEST_F(InputTest, FocusLossReleasesEverything) {
  in->inject_key("W", true);
  in->inject_controller_button("a", true);
  int id = in->hold_touch_at({300, 300});
  frames(2);
  ASSERT_TRUE(in->get_key("W"));
  ASSERT_TRUE(in->controller_button("a"));

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in->handle_event(e);
  frames(1);
  EXPECT_TRUE(in->get_key_up("W"));
  EXPECT_FALSE(in->get_key("W"));
  EXPECT_FALSE(in->controller_button("a"));
  EXPECT_TRUE(in->controller_button_up("a"));
  EXPECT_EQ(phase_of(id), "cancelled");
  EXPECT_TRUE(in->find_touch(id)->released());
  frames(1);
  EXPECT_EQ(in->touch_count(), 0);
  in->release_touch(id);  // the holder letting go late changes nothing
  frames(1);
  EXPECT_EQ(in->touch_count(), 0);
}

// Hears every change of the window's focus, with or without per-frame work of its own.
struct FocusListener : eng::Component {
  std::vector<bool>* heard = nullptr;
  void on_application_focus(bool focused) override { heard->push_back(focused); }
};

TEST_F(InputTest, FocusChangesReachComponentsOncePerChange) {
  std::vector<bool> heard, heard_by_disabled;
  auto& on = eng::GameObject::create("listener")->add_component<FocusListener>();
  on.heard = &heard;
  auto& off = eng::GameObject::create("disabled listener")->add_component<FocusListener>();
  off.heard = &heard_by_disabled;
  off.set_enabled(false);
  frames(1);
  EXPECT_TRUE(in->focused());

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  in->handle_event(e);
  in->handle_event(e);  // the system repeating itself is not a second change
  frames(1);
  EXPECT_FALSE(in->focused());
  in->release_all();  // letting go of input is not a focus change
  frames(1);
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  in->handle_event(e);
  frames(1);
  in->inject_focus(false);
  frames(1);
  in->inject_focus(true);
  frames(1);
  EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));
  EXPECT_TRUE(heard_by_disabled.empty());
  EXPECT_TRUE(in->focused());
}

TEST_F(InputTest, UnpluggingTheControllerInUseIsReportedOnce) {
  in->inject_controller_unplugged();
  frames(1);
  EXPECT_FALSE(in->controller_in_use_unplugged()) << "a controller nobody used";
  in->inject_controller_button("a", true);
  frames(1);
  in->inject_controller_unplugged();
  frames(1);
  EXPECT_TRUE(in->controller_in_use_unplugged());
  EXPECT_FALSE(in->controller_button("a")) << "its buttons let go";
  frames(1);
  EXPECT_FALSE(in->controller_in_use_unplugged());
}

TEST_F(InputTest, MouseXFollowsTheFirstTouch) {
  EXPECT_EQ(in->get_axis("Mouse X"), 0.0f);
  int id = in->hold_touch_at({200, 200});
  frames(1);
  EXPECT_EQ(in->get_axis("Mouse X"), 0.0f) << "no movement in the frame it went down";
  in->move_touch(id, {230, 190});
  frames(1);
  EXPECT_FLOAT_EQ(in->get_axis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(in->get_axis("Mouse Y"), 1.0f) << "up is positive";
  frames(1);
  EXPECT_EQ(in->get_axis("Mouse X"), 0.0f);
  in->move_touch(id, {180, 190});
  frames(1);
  EXPECT_FLOAT_EQ(in->get_axis("Mouse X"), -5.0f);
  EXPECT_EQ(in->get_axis("No Such Axis"), 0.0f);
}

TEST_F(InputTest, ControllerAxisDeadZone) {
  EXPECT_EQ(in->controller_count(), 0) << "no controllers headless";
  struct Case {
    float raw, expected;
  };
  for (Case c : {Case{0.1f, 0}, Case{-0.19f, 0}, Case{0.6f, 0.5f}, Case{-1, -1}, Case{1, 1}}) {
    in->inject_controller_axis("leftx", c.raw);
    frames(1);
    EXPECT_NEAR(in->controller_axis("leftx"), c.expected, 1e-5f) << "raw " << c.raw;
  }
  in->inject_controller_button("dpleft", true);
  frames(1);
  EXPECT_TRUE(in->controller_button_down("dpleft"));
  frames(1);
  EXPECT_FALSE(in->controller_button_down("dpleft"));
  EXPECT_TRUE(in->controller_button("dpleft"));
  EXPECT_FALSE(in->inject_controller_button("no such button", true));
}

}  // namespace
