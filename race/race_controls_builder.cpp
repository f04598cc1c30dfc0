#include "race/race_controls_builder.h"

#include <engine/ui.h>

#include <string>

#include "race/game_manager.h"
#include "race/race_hud.h"
#include "race/race_names.h"
#include "ui/button_animation.h"
#include "ui/ingame_button_effect.h"
#include "ui/menu_widgets.h"
#include "ui/results_art.h"
#include "ui/tween_pose.h"

namespace ui = eng::ui;
using eng::Align;
using eng::GameObject;

namespace {

GameManager* game() { return GameManager::_instance ? GameManager::_instance.get() : nullptr; }

constexpr float kTopButton = 68;
constexpr float kBoostButton = 118;
constexpr const char* kCutsceneCanvas = "CutsceneCanvas";
constexpr float kGlow = 16;  // how far the boost glow reaches round the button

}  // namespace

void build_race_controls(GameManager& gm, const RaceHud& hud) {
  if (hud.topBarUI) {
    // Built at their look size over the rest scale of their press feedback.
    const eng::Vec2 kTopSize{kTopButton / IngameButtonEffect::kRestScale,
                             kTopButton / IngameButtonEffect::kRestScale};
    GameObject* pause = menu_widgets::round_button(
        hud.topBarUI, std::string(race_names::pauseBtn), results_art::pause_icon(),
        ui::at(Align::top_right, {-186, -16}, kTopSize), ui::ButtonStyle::dark, [] {
          if (GameManager* live = game()) live->Pausefunc();
        });
    GameObject* cam = menu_widgets::round_button(hud.topBarUI, "camBtn", results_art::camera_icon(),
                                                 ui::at(Align::top_right, {-264, -16}, kTopSize),
                                                 ui::ButtonStyle::dark, [] {
                                                   if (GameManager* live = game())
                                                     live->CamChange();
                                                 });
    // Both squash under the thumb and spring back.
    for (GameObject* b : {pause, cam}) {
      tween_pose::set_rest_scale(*b, IngameButtonEffect::kRestScale);
      b->add_component<IngameButtonEffect>();
    }
    hud.topBarUI->set_active(true);
  }
  if (hud.canvas) {
    // The boost effects first, so the buttons draw over them.
    gm.boostEffect1 = ui::make_sprite(hud.canvas, "boostEffect1", ui::fill(),
                                      results_art::speed_lines(), false, false);
    gm.boostEffect1->set_active(false);
    gm.boostEffect2 = ui::make_image(hud.canvas, "boostEffect2",
                                     ui::at(Align::bottom_right, {-48 + kGlow, 350 - kGlow},
                                            {kBoostButton + 2 * kGlow, kBoostButton + 2 * kGlow}),
                                     eng::Color::hex(0xffb23c, 0.45f), eng::ImageShape::circle);
    ui::image_of(gm.boostEffect2)->raycast_target = false;
    gm.boostEffect2->set_active(false);
    GameObject* boost =
        menu_widgets::round_button(hud.canvas, "boostBtn", results_art::boost_icon(),
                                   ui::at(Align::bottom_right, {-48, 350},
                                          {kBoostButton / ButtonAnimation::kRestScale,
                                           kBoostButton / ButtonAnimation::kRestScale}),
                                   ui::ButtonStyle::primary, {});
    gm.rideHud.push_back(boost);
    // The boost button swells while it is held.
    tween_pose::set_rest_scale(*boost, ButtonAnimation::kRestScale);
    boost->add_component<ButtonAnimation>();
    if (eng::Button* b = ui::button_of(boost)) {
      b->on_pressed.add_listener([] {
        if (GameManager* live = game()) live->SpeedBooster();
      });
      b->on_released.add_listener([] {
        if (GameManager* live = game()) live->SpeedNormal();
      });
    }
  }
  if (hud.boosterSlider && hud.boosterSlider->game_object())
    hud.boosterSlider->game_object()->set_active(true);
  if (hud.stuntBtn && hud.stuntBtn->game_object())
    ui::on_click(hud.stuntBtn->game_object(), [] {
      if (GameManager* live = game()) live->PerformStunts();
    });
  // The intro video covers the race screen, so its skip button rides on the video's own
  // canvas, over the picture.
  if (hud.skipBtn && gm.CutsceneVid)
    if (GameObject* over = gm.CutsceneVid->find_descendant(kCutsceneCanvas))
      hud.skipBtn->set_parent(over, false);
  ui::on_click(hud.skipBtn, [] {
    if (GameManager* live = game()) live->SkipCutscene();
  });
  // The help panel goes on a canvas of its own over the race screen, so no button made
  // above draws over it.
  if (hud.helpImg) {
    GameObject* over =
        ui::make_canvas("HelpCanvas", RaceHud::kSortingOrder + 1, eng::CanvasFit::expand);
    hud.helpImg->set_parent(over, false);
  }
}
