// Screen fitting through the real engine: the design-to-screen ratio and its rounding, the
// entry correction, the per-object fit (and its factor without a UIResolutionSet), fitting
// again when the window changes shape, and the pinch / wheel zoom.
#include <engine/input.h>
#include <engine/object.h>
#include <engine/render.h>

#include <string>

#include "game_fixture.h"
#include "ui/adjust_to_screen.h"
#include "ui/pinch_zoom.h"
#include "ui/ui_resolution_set.h"

namespace {

using eng::GameObject;
using eng::Vec3;

class ScreenFitTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    UIResolutionSet::Multiplier = 0;
    UIResolutionSet::isDefaultResolution = false;
  }
  void TearDown() override {
    UIResolutionSet::Multiplier = 0;
    GameTest::TearDown();
  }
  static void screen(int w, int h) { eng::Renderer::get()->set_window_size(w, h); }
  /// An orthographic camera tagged "MainCamera", 10 units tall.
  static eng::Camera& ortho_camera() {
    GameObject* o = GameObject::create("uiCam");
    o->tag = "MainCamera";
    auto& c = o->add_component<eng::Camera>();
    c.projection = eng::Projection::orthographic;
    c.orthographic_size = 5;
    return c;
  }
  static GameObject* at(const std::string& name, Vec3 p) {
    GameObject* o = GameObject::create(name);
    o->transform().set_position(p);
    return o;
  }
};

// 16:9 on 4:3: both ratios go to 3 decimals first (1.333 / 1.778), just under 0.75; the
// design shape itself is the default resolution and corrects nothing.
TEST_F(ScreenFitTest, MultiplierComparesRatiosTakenToThreeDecimals) {
  struct Case {
    int w, h;
    float multiplier;
    bool is_default;
  };
  const Case cases[] = {{1024, 768, 1.333f / 1.778f, false},
                        {1280, 720, 1, true},
                        {2560, 1080, 2.370f / 1.778f, false},
                        {780, 360, 2.167f / 1.778f, false}};
  for (const Case& c : cases) {
    screen(c.w, c.h);
    eng::Camera& cam = ortho_camera();
    GameObject* host = GameObject::create("fit");
    host->set_active(false);
    auto& fit = host->add_component<UIResolutionSet>();
    fit.DefaultRes = {1920, 1080};
    fit.UIObjects = {{at("probe", {4, 2, 1}), TransformProperty::POSITION, Direction::X, 0}};
    host->set_active(true);
    EXPECT_FLOAT_EQ(fit.defaultAspectRatio, 1.778f);
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, c.multiplier) << c.w << "x" << c.h;
    EXPECT_EQ(UIResolutionSet::isDefaultResolution, c.is_default);
    EXPECT_FLOAT_EQ(fit.screenHeight, 10);
    EXPECT_FLOAT_EQ(fit.screenWidth, 10 * fit.currentAspectRatio);
    const Vec3 p = fit.UIObjects[0].MainObject->transform().position();
    EXPECT_FLOAT_EQ(p.x, c.is_default ? 4 : UIResolutionSet::corrected(4, c.multiplier, 0));
    EXPECT_FLOAT_EQ(p.y, 2);
    if (c.w == 1024) {
      EXPECT_LT(UIResolutionSet::Multiplier, 0.75f);
      EXPECT_GT(UIResolutionSet::Multiplier, 0.7496f);
    }
    eng::destroy(host);
    eng::destroy(cam.game_object());
    eng::destroy(fit.UIObjects[0].MainObject);
    frames(1);
  }
}

// XY with k = 0 scales x and y by M; with k = M it puts them at 0; z is left alone.
TEST_F(ScreenFitTest, EntryCorrectionScalesOrZeroesTheNamedComponents) {
  screen(1024, 768);
  ortho_camera();
  const float m = 1.333f / 1.778f;
  GameObject* a = at("a", {4, -2, 3});
  GameObject* b = at("b", {4, -2, 3});
  GameObject* s = GameObject::create("s");
  s->transform().set_local_scale({2, 2, 2});
  GameObject* host = GameObject::create("fit");
  host->set_active(false);
  auto& fit = host->add_component<UIResolutionSet>();
  fit.UIObjects = {{a, TransformProperty::POSITION, Direction::XY, 0},
                   {b, TransformProperty::POSITION, Direction::XY, m},
                   {s, TransformProperty::SCALE, Direction::XZ, 0}};
  host->set_active(true);
  EXPECT_NEAR(a->transform().position().x, 4 * m, 1e-5);
  EXPECT_NEAR(a->transform().position().y, -2 * m, 1e-5);
  EXPECT_FLOAT_EQ(a->transform().position().z, 3);
  EXPECT_NEAR(b->transform().position().x, 0, 1e-5);
  EXPECT_NEAR(b->transform().position().y, 0, 1e-5);
  EXPECT_FLOAT_EQ(b->transform().position().z, 3);
  EXPECT_NEAR(s->transform().local_scale().x, 2 * m, 1e-5);
  EXPECT_FLOAT_EQ(s->transform().local_scale().y, 2);
  EXPECT_NEAR(s->transform().local_scale().z, 2 * m, 1e-5);
}

// Without an orthographic camera nothing is measured and Multiplier stays unset.
TEST_F(ScreenFitTest, PerspectiveOrMissingCameraStops) {
  GameObject* probe = at("probe", {4, 0, 0});
  auto& fit = GameObject::create("fit")->add_component<UIResolutionSet>();
  EXPECT_FALSE(fit.Measure());
  GameObject* cam = GameObject::create("cam");
  cam->tag = "MainCamera";
  cam->add_component<eng::Camera>();  // perspective
  EXPECT_FALSE(fit.Measure());
  EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, 0);
  EXPECT_FLOAT_EQ(probe->transform().position().x, 4);
}

// In a scene without UIResolutionSet the per-object fit uses 1: nothing collapses to x 0.
TEST_F(ScreenFitTest, AdjustToScreenWithoutResolutionSetKeepsItsObject) {
  GameObject* o = at("lamp", {6, 1, 2});
  o->transform().set_local_scale({2, 3, 4});
  o->add_component<adjustToScreen>().scalexy = true;
  frames(2);
  EXPECT_FLOAT_EQ(o->transform().position().x, 6);
  EXPECT_EQ(o->transform().local_scale(), (Vec3{2, 3, 4}));
}

// A window that changes shape is measured again; the entries and the per-object fits start
// again from their first values (no compounding), and the design shape puts them back.
TEST_F(ScreenFitTest, ResizingFitsAgainFromTheFirstValues) {
  screen(1280, 720);
  ortho_camera();
  GameObject* edge = at("edge", {8, 0, 0});
  GameObject* lamp = at("lamp", {-6, 1, 0});
  lamp->transform().set_local_scale({1, 1, 1});
  auto& adj = lamp->add_component<adjustToScreen>();
  adj.ShouldScale = true;
  GameObject* host = GameObject::create("fit");
  host->set_active(false);
  host->add_component<UIResolutionSet>().UIObjects = {
      {edge, TransformProperty::POSITION, Direction::X, 0}};
  host->set_active(true);
  frames(2);
  EXPECT_FLOAT_EQ(edge->transform().position().x, 8);
  EXPECT_FLOAT_EQ(lamp->transform().position().x, -6);
  struct Step {
    int w, h;
    float m;
  };
  const Step steps[] = {{2560, 1080, 2.37f / 1.778f},
                        {1024, 768, 1.333f / 1.778f},
                        {1024, 768, 1.333f / 1.778f},
                        {1280, 720, 1}};
  for (const Step& s : steps) {
    screen(s.w, s.h);
    frames(2);
    EXPECT_FLOAT_EQ(UIResolutionSet::Multiplier, s.m) << s.w << "x" << s.h;
    EXPECT_NEAR(edge->transform().position().x, 8 * s.m, 1e-4) << s.w << "x" << s.h;
    EXPECT_NEAR(lamp->transform().position().x, -6 * s.m, 1e-4);
    EXPECT_NEAR(lamp->transform().local_scale().x, s.m, 1e-5);
    EXPECT_FLOAT_EQ(lamp->transform().local_scale().y, 1);
  }
}

// Spreading two fingers zooms in; an orthographic size never drops below 0.1, a field of
// view stays in its range; the wheel zooms like a pinch.
TEST_F(ScreenFitTest, PinchAndWheelZoom) {
  GameObject* o = GameObject::create("zoomCam");
  auto& cam = o->add_component<eng::Camera>();
  cam.projection = eng::Projection::orthographic;
  cam.orthographic_size = 5;
  auto& zoom = o->add_component<PinchZoom>();
  eng::Input* in = eng::Input::get();
  frames(1);
  const int a = in->hold_touch_at({600, 360});
  const int b = in->hold_touch_at({680, 360});
  frames(1);
  EXPECT_FLOAT_EQ(cam.orthographic_size, 5);  // nothing moved yet
  in->move_touch(a, {580, 360});
  in->move_touch(b, {700, 360});  // 80 → 120 px apart: 40 px of spread
  frames(1);
  EXPECT_FLOAT_EQ(cam.orthographic_size, 0.1f);  // 5 − 40 × 0.5 is floored
  in->move_touch(a, {600, 360});
  in->move_touch(b, {610, 360});  // pinched to 10 px: zooms out by 110 × 0.5
  frames(1);
  EXPECT_FLOAT_EQ(cam.orthographic_size, 0.1f + 55);
  in->release_touch(a);
  in->release_touch(b);
  frames(2);

  cam.projection = eng::Projection::perspective;
  cam.field_of_view = 60;
  zoom.fieldOfViewRange = {20, 70};
  in->inject_wheel(1, {640, 360});  // away from the player: in
  frames(1);
  EXPECT_FLOAT_EQ(cam.field_of_view, 60 - zoom.wheelPixels * 0.5f);
  in->inject_wheel(-40, {640, 360});
  frames(1);
  EXPECT_FLOAT_EQ(cam.field_of_view, 70);
  frames(1);
  EXPECT_FLOAT_EQ(cam.field_of_view, 70);  // a turn counts for one frame only
}

}  // namespace
