/*
 * Assembles the finish from components through two separate entry points. add_finish_trigger
 * equips a level's finish object and hands its trigger two inactive confetti objects, one per
 * gantry post. build_finish_cameras works on the GameManager's own fields, switching each object
 * off before filling it with components.
 */
#include "race/finish_builder.h"

#include <engine/check.h>
#include <engine/object.h>
#include <engine/render.h>
#include <engine/ui.h>

#include <string>

#include "bike/touch_controls.h"
#include "race/finish_banner.h"
#include "race/finish_confetti.h"
#include "race/finish_orbit_cam.h"
#include "race/game_manager.h"
#include "race/level_complete_trigger.h"
#include "race/name_tag.h"
#include "race/theme_look.h"

namespace {
// The gantry's posts: their height over the ground and their depths (the lanes' span and a
// little more, as the finish line draws them).
constexpr float kPostHeight = 6.2f;
constexpr float kNearPostZ = -1.7f, kFarPostZ = 11.9f;
// The framing's canvas is drawn over the race screen and under the race's pages; the circling
// camera over the race cameras and the start and intro cameras.
constexpr int kFramingSortingOrder = 30;
constexpr float kOrbitCameraDepth = 3;

namespace ui = eng::ui;

// Takes the field by reference so that a newly created object is stored back in the GameManager;
// an object already there is kept.
eng::GameObject* held(eng::GameObject*& field, const char* name) {
  if (!field) field = eng::GameObject::create(name);
  field->set_active(false);
  return field;
}

void build_framing(eng::GameObject* o) {
  // An object that was already in the field may have a RectTransform, so one is added only when it
  // is missing.
  ui::apply_box(o->get_component<eng::RectTransform>() ? *o->get_component<eng::RectTransform>()
                                                       : o->add_component<eng::RectTransform>(),
                ui::fill());
  auto& canvas = o->add_component<eng::Canvas>();
  canvas.sorting_order = kFramingSortingOrder;
  canvas.fit = eng::CanvasFit::expand;
  auto& banner = o->add_component<FinishBanner>();
  const eng::Color black(0, 0, 0, 0.92f);
  // The strips take their height from the same barHeight that FinishBanner::pose uses as the slide
  // distance, so at progress 0 each bar is shifted by exactly its own height.
  banner.topBar = ui::make_image(o, "FinishBarTop", ui::top_strip(banner.barHeight), black);
  banner.bottomBar =
      ui::make_image(o, "FinishBarBottom", ui::bottom_strip(banner.barHeight), black);
  // The bars are nearly black but see-through: the riders' names give way to them.
  o->add_component<HudKeepOut>().panels = {banner.topBar, banner.bottomBar};
  // The resting offset of 60 matches the end position in FinishBanner::pose, which overwrites this
  // one.
  banner.title = ui::make_rect(o, "FinishTitle", ui::centered({900, 220}, {0, 60}));
  eng::Text* big = ui::text_of(ui::make_text(banner.title, "FinishText", "FINISH!", 120,
                                             ui::at(eng::Align::top, {0, 0}, {900, 140}),
                                             eng::Color::hex(0xffc93c), eng::Align::center, true));
  big->shadow_color = eng::Color(0, 0, 0, 0.6f);
  big->shadow_offset = {6, -6};
  // Left empty here because FinishBanner::on_enable writes the place each time the framing is
  // shown.
  banner.placeText = ui::text_of(ui::make_text(banner.title, "FinishPlace", "", 52,
                                               ui::at(eng::Align::bottom, {0, 0}, {900, 70}),
                                               eng::Color(1, 1, 1), eng::Align::center, true));
  banner.placeText->shadow_color = eng::Color(0, 0, 0, 0.6f);
  banner.placeText->shadow_offset = {3, -3};
}

void build_orbit_camera(eng::GameObject* o, LevelTheme theme) {
  auto& cam = o->add_component<eng::Camera>();
  cam.field_of_view = 48;
  // Must reach past the scenery's sun, which is drawn 900 units deeper than the camera.
  cam.far_clip = 1600;
  cam.depth = kOrbitCameraDepth;
  cam.clear = true;
  cam.background = theme_look(theme).sky.bottom;
  // Every layer bit except the controls' one, so this camera leaves that layer out.
  cam.culling_mask = ~(1u << kControlsLayer);
  o->add_component<FinishOrbitCam>();
}

}  // namespace

void add_finish_trigger(eng::GameObject* finish, eng::GameObject* finish_cam_pos,
                        const LevelFile& level) {
  ENG_CHECK(finish);
  auto& trigger = finish->add_component<LevelCompleteTrigger>();
  trigger.finishCamPos = finish_cam_pos;
  const float x = level.finishPoint.x;
  // Where the level has no ground at x, the finish point's own height stands in; ground at 3 puts
  // the emitters at 9.2.
  const float top = level.ground_y(x).value_or(level.finishPoint.y) + kPostHeight;
  const char* names[] = {"FinishConfettiNear", "FinishConfettiFar"};
  const float depths[] = {kNearPostZ, kFarPostZ};
  for (int i = 0; i < 2; ++i) {
    eng::GameObject* fx = eng::GameObject::create(names[i], finish->parent());
    fx->transform().set_position({x, top, depths[i]});
    fx->add_component<FinishConfetti>();
    fx->set_active(false);
    trigger.particleEffs.push_back(fx);
  }
}

void build_finish_cameras(GameManager& gm, LevelTheme theme) {
  build_framing(held(gm.finalCam1, "finalCam1"));
  build_orbit_camera(held(gm.finalCam2, "finalCam2"), theme);
}
