/*
 * Fills the pages that cover the race and hands them back in one struct. `build_race_pages` makes
 * the canvas, then passes each page field of GameManager through `adopt`, which readies the page
 * object, and on to the builder that fills it. The pause panel and the loading views are composed
 * here, while the results and reward pages come from builders declared elsewhere. The fields are
 * updated as the pages are adopted and copied into the result at the end, so both refer to the
 * same objects.
 */
#include "race/race_pages_builder.h"

#include <engine/ui.h>

#include <cmath>
#include <string>

#include "race/finish_names.h"
#include "race/game_manager.h"
#include "race/loading_spinner.h"
#include "race/loading_tips.h"
#include "race/results_page_builder.h"
#include "services/big_banner_slot.h"
#include "ui/bike_art.h"
#include "ui/cross_fade.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/results_art.h"
#include "ui/scale_ui.h"

namespace ui = eng::ui;
using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

// The pause layout depends on this height: the lowest button is centred at -170 and is 92 high, so
// it ends at -216, 34 above the card's lower edge at -250.
constexpr Vec2 kPauseCardSize{540, 500};
constexpr Vec2 kPauseButtonSize{400, 92};
constexpr int kSpinnerDots = 8;
constexpr float kSpinnerSize = 84, kLoadingBarWidth = 160, kLoadingGap = 22;
constexpr float kLoadingTextSize = 46;

// The pause buttons ask for the manager at each press instead of capturing it when built; with no
// live manager this gives null and the press does nothing.
GameManager* game() { return GameManager::_instance ? GameManager::_instance.get() : nullptr; }

// Eight dots on a circle, fading round it, turning on real time.
void spinner(GameObject* parent, Vec2 at) {
  GameObject* s = ui::make_rect(parent, std::string(finish_names::loadingSpinner),
                                ui::centered({kSpinnerSize, kSpinnerSize}, at));
  s->add_component<LoadingSpinner>();
  for (int k = 0; k < kSpinnerDots; ++k) {
    // Dot k sits k eighths of a turn from the x axis: dot 0 at (34, 0), dot 2 a quarter turn on at
    // about (0, 34).
    const float a = 2 * 3.14159265f * k / kSpinnerDots;
    // Sizes shrink from 18 at dot 0 to 11 at dot 7. The float 8.0f keeps the division from being
    // done in integers.
    const float r = 34, size = 10 + 8.0f * (kSpinnerDots - k) / kSpinnerDots;
    // Opacity falls by 0.11 a dot, from 1 to 0.23 at dot 7, so the last dot is still visible; many
    // more dots would take it below zero.
    const Color c = Color::hex(0xff7b1c, 1.0f - 0.11f * k);
    ui::make_image(s, "Dot" + std::to_string(k),
                   ui::centered({size, size}, {r * std::cos(a), r * std::sin(a)}), c,
                   eng::ImageShape::circle);
  }
}

}  // namespace

void build_pause_panel(GameObject* page) {
  ui::make_overlay(page, "Dimmer", Color::hex(0x05080d, 0.74f));
  add_big_banner_slot(page, BigBannerPanel::pause);
  GameObject* c = ui::make_panel(page, "pauseCard", ui::centered(kPauseCardSize),
                                 Color::hex(0x263750), 30, true);
  ui::image_of(c)->gradient_bottom = Color::hex(0x17212f);
  ui::image_of(c)->border_width = 3;
  ui::image_of(c)->border_color = Color::hex(0x3e5677);

  // Positions inside the card are measured from its centre, so this is its upper edge, 250. The
  // badge is centred on that edge with half of it outside the card, and the title's centre lies at
  // 154.
  const float top = kPauseCardSize.y * 0.5f;
  GameObject* badge = ui::make_image(c, "pauseBadge", ui::centered({124, 124}, {0, top}),
                                     ui::theme().primary, eng::ImageShape::circle);
  ui::image_of(badge)->gradient_bottom = ui::shade(ui::theme().primary, -0.18f);
  ui::image_of(badge)->border_width = 5;
  ui::image_of(badge)->border_color = Color::hex(0xffffff, 0.9f);
  ui::image_of(badge)->shadow = ui::theme().panel_shadow;
  ui::make_sprite(badge, "Icon", ui::fill(34), results_art::pause_icon());
  ui::make_text(c, "pauseTitle", std::string(finish_names::PausedTitle), 60,
                ui::centered({440, 70}, {0, top - 96}), ui::theme().text, Align::center, true);

  // The pause page opens at time scale 0: its buttons pop in on real time.
  auto& pop = page->add_component<ScaleUI>();
  pop.delay = 1;
  pop.buttonQueDelay = 0.08f;
  pop.time = 0.3f;
  // The buttons enter the list from top to bottom. Their centres are 110 apart (50, -60, -170),
  // which leaves 18 between buttons 92 high.
  pop.buttons.push_back(menu_widgets::big_button(
      c, std::string(finish_names::resumeBtn), std::string(finish_names::ResumeLabel),
      menu_art::play_icon(), ui::centered(kPauseButtonSize, {0, 50}), ui::ButtonStyle::success, [] {
        if (GameManager* gm = game()) gm->Resume();
      }));
  pop.buttons.push_back(menu_widgets::big_button(
      c, std::string(finish_names::restartBtn), std::string(finish_names::RestartLabel),
      results_art::restart_icon(), ui::centered(kPauseButtonSize, {0, -60}),
      ui::ButtonStyle::primary, [] {
        if (GameManager* gm = game()) gm->Reset();
      }));
  pop.buttons.push_back(menu_widgets::big_button(
      c, std::string(finish_names::pauseHomeBtn), std::string(finish_names::HomeButtonLabel),
      results_art::home_icon(), ui::centered(kPauseButtonSize, {0, -170}),
      ui::ButtonStyle::secondary, [] {
        if (GameManager* gm = game()) gm->Pause_Home();
      }));
}

// Both variants share the strip, the text and the tips; `animated` picks the background, the mark
// beside the text and the mark's width.
void build_loading_view(GameObject* view, bool animated) {
  if (animated) {
    // The dusk backdrop with its rider in the air (it moves on real time).
    ui::make_sprite(view, "Backdrop", ui::fill(), menu_art::backdrop(), false, true);
  } else {
    GameObject* bg = ui::make_image(view, "Backdrop", ui::fill(), Color::hex(0x2a3f66));
    ui::image_of(bg)->gradient_bottom = Color::hex(0x0d1320);
    ui::make_sprite(view, "LoadingBike", ui::centered({460, 230}, {0, 60}),
                    bike_picture("loading_bike", {Color::hex(0xff7b1c), Color::hex(0xf2efe6)}, 0));
  }
  GameObject* strip =
      ui::make_image(view, "LoadingStrip", ui::bottom_strip(150), Color::hex(0x0d1320, 0.9f));
  // The spinner (or the still view's bar) sits just left of "LOADING...", the two centred
  // together as one line.
  const std::string loading(finish_names::LoadingText);
  // Measured with the same string, size and last flag as the text made below; if they differed,
  // the line would no longer be centred.
  const float text_w = eng::Text::measure_width(loading, kLoadingTextSize, true);
  const float mark_w = animated ? kSpinnerSize : kLoadingBarWidth;
  const float group_w = mark_w + kLoadingGap + text_w;
  // With text 300 wide and the spinner, the group is 84 + 22 + 300 = 406 wide. The mark's centre
  // is then -203 + 42 = -161 and the text's 203 - 150 = 53, leaving the gap of 22 between -119 and
  // -97.
  const float mark_x = -group_w * 0.5f + mark_w * 0.5f;
  const float text_x = group_w * 0.5f - text_w * 0.5f;
  ui::make_text(strip, "LoadingText", loading, kLoadingTextSize,
                ui::centered({text_w + 8, 60}, {text_x, 26}), ui::theme().text, Align::center,
                true);
  if (animated)
    spinner(strip, {mark_x, 26});
  else
    ui::make_bar(strip, "LoadingBar", ui::centered({kLoadingBarWidth, 18}, {mark_x, 26}),
                 ui::theme().primary, 0.6f);
  // One tip at a time under them, fading from one to the next.
  GameObject* tip = ui::make_text(strip, "LoadingTip", "", 22, ui::centered({1000, 30}, {0, -34}),
                                  ui::theme().text_dim, Align::center, false);
  // The tip starts empty and its later texts vary in length, so they have to fit a fixed box of
  // 1000 by 30.
  ui::text_of(tip)->shrink_to_fit = true;
  auto& fade = tip->add_component<CrossFade>();
  fade.delayTime = 0.2f;
  fade.loop = true;
  fade.duration = 0.6f;
  fade.waitTime = 2.4f;
  // LoadingTips is given the fade on the same object, so the CrossFade must be added before it.
  tip->add_component<LoadingTips>().fade = &fade;
}

// Meant to run once per scene: `adopt` clears nothing already under a page, so a second run would
// add the pause panel's and loading views' widgets again.
RacePages build_race_pages(GameManager& gm) {
  RacePages p;
  p.canvas = ui::make_canvas("RacePagesCanvas", kRacePagesSortingOrder, eng::CanvasFit::expand);
  // A page of the canvas: the scene's placeholder of that name moved onto the canvas, or a new
  // object; full screen and hidden.
  auto adopt = [&](GameObject*& field, const char* name) {
    // A null field gets a new object; an object already in the field is used as it is and keeps
    // its own name.
    GameObject* o = field ? field : GameObject::create(name);
    o->set_parent(p.canvas, false);
    auto* rt = o->get_component<eng::RectTransform>();
    // Whether the RectTransform was there or is added now, its box is overwritten, so a
    // placeholder's own placement in the scene is lost.
    ui::apply_box(rt ? *rt : o->add_component<eng::RectTransform>(), ui::fill());
    o->set_active(false);
    // `field` is a reference to GameManager's member, so this also gives the manager the pages
    // created here.
    field = o;
    return o;
  };
  // The order of these calls sets which page covers which; a page added after the loading views
  // would be drawn over them.
  build_results_page(adopt(gm.raceCompletePage, "raceCompletePage"));
  build_first_reward_page(adopt(gm.levelFReward, "levelFReward"));
  build_pause_panel(adopt(gm.PausePannel, "PausePannel"));
  build_loading_view(adopt(gm.homeLoading, "homeLoading"), true);
  build_loading_view(adopt(gm.loading, "loading"), true);
  build_loading_view(adopt(gm.staticLoading, "staticLoading"), false);
  // Copied only after every `adopt` call, since before it a field may still be null.
  p.PausePannel = gm.PausePannel;
  p.raceCompletePage = gm.raceCompletePage;
  p.levelFReward = gm.levelFReward;
  p.homeLoading = gm.homeLoading;
  p.loading = gm.loading;
  p.staticLoading = gm.staticLoading;
  return p;
}
