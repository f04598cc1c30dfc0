// The tweened UI behaviours through the real engine loop: staggered openings and their time
// bases, interrupted openings, pulses, press feedback, fly-ins, rotation, scrolling textures
// and the looping fade.
#include <engine/object.h>
#include <engine/render.h>
#include <engine/time.h>
#include <engine/tween.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "ui/button_animation.h"
#include "ui/cross_fade.h"
#include "ui/ingame_button_effect.h"
#include "ui/material_offset.h"
#include "ui/move_from_script.h"
#include "ui/move_me.h"
#include "ui/object_rotator.h"
#include "ui/ping_pong.h"
#include "ui/random_buttons_tween.h"
#include "ui/scale_me.h"
#include "ui/scale_ui.h"

namespace {

using eng::GameObject;
using eng::Vec3;
namespace ui = eng::ui;

class UiTweenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // A hidden panel: components are set up on it, then it opens at `t0_`.
    panel_ = GameObject::create("panel");
    panel_->set_active(false);
  }
  std::vector<GameObject*> children(int n, Vec3 scale = {1, 1, 1}) {
    std::vector<GameObject*> out;
    for (int i = 0; i < n; ++i) {
      GameObject* b = GameObject::create("button" + std::to_string(i), panel_);
      b->transform().set_local_position({100.0f * static_cast<float>(i), 20, 0});
      b->transform().set_local_scale(scale);
      out.push_back(b);
    }
    return out;
  }
  void open() {
    panel_->set_active(true);
    t0_ = eng::time().unscaled_time;
  }
  /// Runs frames until `seconds` of real time have passed since open().
  void until(double seconds) {
    while (eng::time().unscaled_time < t0_ + seconds - 1e-9) eng::Engine::get().frame(1.0f / 60);
  }
  static float sx(GameObject* o) { return o->transform().local_scale().x; }
  static float comp(Vec3 v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

  GameObject* panel_ = nullptr;
  double t0_ = 0;
};

// Button i starts growing at (delay + i) × buttonQueDelay game seconds (0.2, 0.4, 0.6) and is
// full size 0.5 s later; ScaleMe follows the time scale, ScaleUI ignores it (a paused game).
struct StaggerCase {
  bool real_time;    // ScaleUI
  float time_scale;  // during the opening
};
class StaggerTest : public UiTweenTest, public ::testing::WithParamInterface<StaggerCase> {};

TEST_P(StaggerTest, ButtonsStartOneAfterAnotherAndGrowForHalfASecond) {
  const StaggerCase c = GetParam();
  std::vector<GameObject*> b = children(3);
  ScaleMe& s = c.real_time ? panel_->add_component<ScaleUI>() : panel_->add_component<ScaleMe>();
  s.buttons = b;
  eng::time().time_scale = c.time_scale;
  open();
  const double rate = c.real_time ? 1.0 : c.time_scale;
  enum class Expect { hidden, growing, full };
  struct Check {
    double t;
    int button;
    Expect e;
  };
  std::vector<Check> checks;
  for (int i = 0; i < 3; ++i) {
    const double start = (0.2 * (i + 1)) / rate;
    const double end = start + 0.5 / rate;
    checks.push_back({start - 0.04, i, Expect::hidden});
    checks.push_back({start + 0.04, i, Expect::growing});
    checks.push_back({end - 0.05, i, Expect::growing});
    checks.push_back({end + 0.03, i, Expect::full});
  }
  std::sort(checks.begin(), checks.end(), [](const Check& x, const Check& y) { return x.t < y.t; });
  for (const Check& k : checks) {
    until(k.t);
    const float v = sx(b[k.button]);
    const std::string where = "button " + std::to_string(k.button) + " at " + std::to_string(k.t);
    if (k.e == Expect::hidden) {
      EXPECT_NEAR(v, 0, 1e-6) << where;
    }
    if (k.e == Expect::growing) {
      EXPECT_GT(v, 1e-3) << where;
      EXPECT_GT(std::abs(v - 1), 1e-4) << where;
    }
    if (k.e == Expect::full) {
      EXPECT_FLOAT_EQ(v, 1) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TimeBases, StaggerTest,
                         ::testing::Values(StaggerCase{false, 1}, StaggerCase{false, 0.5f},
                                           StaggerCase{true, 1}, StaggerCase{true, 0}));

TEST_F(UiTweenTest, ScaleMeAtTimeScaleZeroWaitsAndScaleUiDoesNot) {
  std::vector<GameObject*> b = children(2);
  panel_->add_component<ScaleMe>().buttons = {b[0]};
  panel_->add_component<ScaleUI>().buttons = {b[1]};
  eng::time().time_scale = 0;
  open();
  until(1.5);
  EXPECT_NEAR(sx(b[0]), 0, 1e-6);
  EXPECT_FLOAT_EQ(sx(b[1]), 1);
}

// A panel closed half-way through its opening: ScaleMe sets scale 1, ScaleUI and MoveMe put
// each element back at its own rest pose, and the next opening ends there too.
TEST_F(UiTweenTest, InterruptedOpeningsPutElementsBackAtRest) {
  std::vector<GameObject*> grow = children(3, {0.8f, 0.8f, 1});
  GameObject* me_panel = GameObject::create("mePanel", panel_);
  std::vector<GameObject*> reset = {GameObject::create("r0", me_panel),
                                    GameObject::create("r1", me_panel)};
  reset[1]->transform().set_local_scale({0.5f, 0.5f, 1});
  GameObject* slide_panel = GameObject::create("slidePanel", panel_);
  std::vector<GameObject*> slide;
  for (int i = 0; i < 3; ++i) {
    slide.push_back(GameObject::create("s" + std::to_string(i), slide_panel));
    slide[i]->transform().set_local_position({10.0f * i, -40.0f * i, 0});
  }
  panel_->add_component<ScaleUI>().buttons = grow;
  me_panel->add_component<ScaleMe>().buttons = reset;
  auto& mover = slide_panel->add_component<MoveMe>();
  mover.tweenTypee = MoveMe::TweenType::movable;
  mover.axis = MoveMe::MoveAxis::X;
  mover.x = -900;
  mover.button = slide;
  for (int round = 0; round < 2; ++round) {
    open();
    until(0.45);  // the first elements are on their way, the last not started
    EXPECT_LT(slide[2]->transform().local_position().x, -800);
    EXPECT_NEAR(sx(grow[2]), 0, 1e-6);
    panel_->set_active(false);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(sx(grow[i]), 0.8f) << "ScaleUI element " << i;
      const Vec3 p = slide[i]->transform().local_position();
      EXPECT_FLOAT_EQ(p.x, 10.0f * i) << "MoveMe element " << i;
      EXPECT_FLOAT_EQ(p.y, -40.0f * i) << "MoveMe element " << i;
    }
    EXPECT_FLOAT_EQ(sx(reset[0]), 1);
    EXPECT_FLOAT_EQ(sx(reset[1]), 1);  // ScaleMe's reset is scale 1, whatever it was before
  }
  open();
  until(2);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(sx(grow[i]), 0.8f);
    EXPECT_FLOAT_EQ(slide[i]->transform().local_position().x, 10.0f * i);
  }
}

TEST_F(UiTweenTest, MoveMeSlidesEachElementInAfterItsTurn) {
  std::vector<GameObject*> b = children(2);
  auto& m = panel_->add_component<MoveMe>();
  m.tweenTypee = MoveMe::TweenType::movable;
  m.axis = MoveMe::MoveAxis::Y;
  m.y = 500;
  m.time = 0.3f;
  m.button = b;
  open();
  EXPECT_FLOAT_EQ(b[0]->transform().local_position().y, 500);
  EXPECT_FLOAT_EQ(b[0]->transform().local_position().x, 0);  // x kept
  until(0.38);
  EXPECT_LT(b[0]->transform().local_position().y, 500);
  EXPECT_FLOAT_EQ(b[1]->transform().local_position().y, 500);  // waits until 0.4 s
  until(0.75);
  EXPECT_FLOAT_EQ(b[0]->transform().local_position().y, 20);
  EXPECT_FLOAT_EQ(b[1]->transform().local_position().y, 20);
  EXPECT_FLOAT_EQ(b[1]->transform().local_position().x, 100);
}

// Each enable picks one button to pulse; disabling stops it at scale 1, and over several
// openings more than one button gets picked.
TEST_F(UiTweenTest, RandomButtonPulsesAndIsLeftAtRest) {
  std::vector<GameObject*> b = children(4);
  auto& r = panel_->add_component<RandomButtonsTween>();
  r.buttons = b;
  std::set<int> picked;
  for (int round = 0; round < 12; ++round) {
    open();
    until(0.2);
    const int k = r.randomNum;
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 4);
    picked.insert(k);
    EXPECT_GT(sx(b[k]), 1.02f);
    EXPECT_LE(sx(b[k]), 1.1f + 1e-4f);
    for (int i = 0; i < 4; ++i)
      if (i != k) {
        EXPECT_FLOAT_EQ(sx(b[i]), 1);
      }
    panel_->set_active(false);
    EXPECT_FLOAT_EQ(sx(b[k]), 1);
    EXPECT_EQ(eng::tween::count(b[k]), 0);
  }
  EXPECT_GT(picked.size(), 1u);
}

// PingPong starts by a timed call, so it waits for game time: nothing while paused.
TEST_F(UiTweenTest, PingPongStartsAfterItsDelayInGameTime) {
  auto& p = panel_->add_component<PingPong>();
  p.startAfter = 0.5f;
  open();
  eng::time().time_scale = 0;
  until(1.0);
  EXPECT_FLOAT_EQ(sx(panel_), 1);
  eng::time().time_scale = 1;
  until(1.45);
  EXPECT_FLOAT_EQ(sx(panel_), 1);
  until(1.5 + 0.3 + 0.02);  // started at 1.5, one leg of 0.3 s: near the top
  EXPECT_GT(sx(panel_), 1.25f);
  until(1.5 + 0.6 + 0.01);  // back down after two legs
  EXPECT_LT(sx(panel_), 1.05f);
  until(3.0);
  EXPECT_GE(sx(panel_), 1 - 1e-4f);
  EXPECT_LE(sx(panel_), 1.3f + 1e-4f);
}

// FadeIn `delayTime` after each enable; with `loop` a 1.5 s cycle: 0.5 s in, 0.5 s shown,
// 0.5 s out, in again at once.
TEST_F(UiTweenTest, CrossFadeCycles) {
  GameObject* hint = GameObject::create("hint", panel_);
  auto& text = hint->add_component<eng::Text>();
  auto& f = hint->add_component<CrossFade>();
  f.loop = true;
  open();
  struct Sample {
    double t;
    float alpha, tolerance;
  };
  const Sample samples[] = {
      {0.02, 0, 0}, {0.45, 0, 0},        {0.75, 0.5f, 0.06f}, {1.05, 1, 0},
      {1.45, 1, 0}, {1.75, 0.5f, 0.06f}, {2.0, 0, 0.04f},     {2.25, 0.5f, 0.06f},
      {2.55, 1, 0}, {3.25, 0.5f, 0.06f}, {3.5, 0, 0.04f},     {4.05, 1, 0},
  };
  for (const Sample& s : samples) {
    until(s.t);
    EXPECT_NEAR(text.color.a, s.alpha, s.tolerance + 1e-4f) << "at " << s.t << " s";
  }
}

TEST_F(UiTweenTest, CrossFadeWithoutLoopFadesInOnceEachEnable) {
  GameObject* hint = GameObject::create("hint", panel_);
  auto& img = hint->add_component<eng::Image>();
  hint->add_component<CrossFade>();
  for (int round = 0; round < 2; ++round) {
    open();
    EXPECT_FLOAT_EQ(img.color.a, 0);
    until(1.05);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    until(3);
    EXPECT_FLOAT_EQ(img.color.a, 1);
    panel_->set_active(false);
  }
}

// The step calls follow the time scale (none while paused), the fades run in real time.
TEST_F(UiTweenTest, CrossFadeCallsFollowTheTimeScaleAndFadesIgnoreIt) {
  GameObject* hint = GameObject::create("hint", panel_);
  auto& text = hint->add_component<eng::Text>();
  auto& f = hint->add_component<CrossFade>();
  eng::time().time_scale = 0;
  open();
  until(2);
  EXPECT_FLOAT_EQ(text.color.a, 0);
  eng::time().time_scale = 0.25f;  // FadeIn after 0.5 game s = 2 real s
  t0_ = eng::time().unscaled_time;
  until(1.95);
  EXPECT_FLOAT_EQ(text.color.a, 0);
  until(2.3);  // 0.3 real s into a 0.5 s fade
  EXPECT_NEAR(text.color.a, 0.6f, 0.06f);
  until(2.55);
  EXPECT_FLOAT_EQ(text.color.a, 1);
  // Disabling the component brings the alpha back up from wherever it is, in real time.
  f.FadeOut();
  until(2.8);
  EXPECT_LT(text.color.a, 0.6f);
  f.set_enabled(false);
  until(3.4);
  EXPECT_FLOAT_EQ(text.color.a, 1);
  until(6);
  EXPECT_FLOAT_EQ(text.color.a, 1);  // no pending step fades it again
}

// The Y and Z axes fly in along their own axis; X parks at x -1000 first.
TEST_F(UiTweenTest, MoveFromScriptFliesInAlongItsAxis) {
  struct Case {
    MoveFromScript::moveFromAxis axis;
    int component;
  };
  const Case cases[] = {{MoveFromScript::moveFromAxis::X, 0},
                        {MoveFromScript::moveFromAxis::Y, 1},
                        {MoveFromScript::moveFromAxis::Z, 2}};
  for (const Case& c : cases) {
    panel_->set_active(false);
    GameObject* o = GameObject::create("flyer", panel_);
    o->transform().set_local_position({5, 6, 7});
    auto& m = o->add_component<MoveFromScript>();
    m.moveAxis = c.axis;
    m.moveTo = 42;
    open();
    EXPECT_FLOAT_EQ(comp(o->transform().local_position(), c.component), -1000)
        << "axis " << c.component;
    until(0.08);
    EXPECT_FLOAT_EQ(comp(o->transform().local_position(), c.component), -1000);
    until(0.65);
    const Vec3 p = o->transform().local_position();
    EXPECT_FLOAT_EQ(comp(p, c.component), 42) << "axis " << c.component;
    if (c.component != 0) {
      EXPECT_FLOAT_EQ(p.x, 5);
    }
    if (c.component != 1) {
      EXPECT_FLOAT_EQ(p.y, 6);
    }
    eng::destroy(o);
    eng::Engine::get().frame(1.0f / 60);
  }
}

// Press feedback on UI buttons, driven by real touches through the canvas; ButtonAnimation
// runs while the game is paused.
TEST_F(UiTweenTest, PressFeedbackOnButtons) {
  GameObject* canvas = ui::make_canvas("TestCanvas");
  GameObject* boost = ui::make_button(canvas, "boostBtn", "B", ui::centered({60, 60}),
                                      ui::ButtonStyle::primary, [] {});
  boost->transform().set_local_scale({1.7f, 1.7f, 1});
  auto& anim = boost->add_component<ButtonAnimation>();
  GameObject* pause =
      ui::make_button(canvas, "pauseBtn", "II", ui::at(eng::Align::left, {40, 0}, {80, 80}),
                      ui::ButtonStyle::dark, [] {});
  pause->transform().set_local_scale({0.8f, 0.8f, 1});
  pause->add_component<IngameButtonEffect>();
  frames(2);

  eng::time().time_scale = 0;
  int touch = hold("boostBtn");
  ASSERT_GE(touch, 0);
  run_real(0.2);
  EXPECT_TRUE(anim.mb_btnDown);
  EXPECT_FLOAT_EQ(sx(boost), 1.8f);
  release(touch);
  frames(2);
  EXPECT_FALSE(anim.mb_btnDown);
  EXPECT_FLOAT_EQ(sx(boost), 1.7f);

  eng::time().time_scale = 1;
  touch = hold("pauseBtn");
  ASSERT_GE(touch, 0);
  run_real(0.2);
  EXPECT_FLOAT_EQ(sx(pause), 0.6f);
  release(touch);
  run_real(0.2);
  EXPECT_FLOAT_EQ(sx(pause), 0.8f);
}

TEST_F(UiTweenTest, RotatorAndScrollingTextureFollowGameTime) {
  auto& rot = panel_->add_component<ObjectRotator>();
  rot.rotationAxis = {0, 0, 1};
  GameObject* floor = GameObject::create("floor", panel_);
  auto& img = floor->add_component<eng::Image>();
  auto& scroll = floor->add_component<MaterialOffset>();
  open();
  frames(1);
  EXPECT_EQ(scroll.rampRenderer, &img.material);
  const double start = eng::time().time;
  const float z0 = panel_->transform().local_euler().z;
  const float off0 = img.material.main_texture_offset.x;
  run_game(1.0);
  const double dt = eng::time().time - start;
  EXPECT_NEAR(panel_->transform().local_euler().z - z0, 90 * dt, 0.01);
  EXPECT_NEAR(img.material.main_texture_offset.x - off0, 0.5 * dt, 1e-3);
  EXPECT_FLOAT_EQ(img.material.main_texture_offset.y, 0);
  eng::time().time_scale = 0;
  const float z1 = panel_->transform().local_euler().z;
  frames(30);
  EXPECT_FLOAT_EQ(panel_->transform().local_euler().z, z1);
}

}  // namespace
