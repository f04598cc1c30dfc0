// The settings screen: the master and music sliders, the sound button, the coin balance and
// the way to the Controls page.
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/controls_page.h"
#include "frontend/display_settings.h"
#include "frontend/ghost_setting.h"
#include "frontend/menu.h"
#include "frontend/menu_names.h"
#include "frontend/menu_page_builders.h"
#include "frontend/settings.h"
#include "frontend/settings_qzr.h"
#include "frontend/ui_slider.h"
#include "services/big_banner_slot.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace menu_page_builders {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace mn = menu_names;

namespace {

std::string s(std::string_view v) { return std::string(v); }

// A slider row: icon, label, the slider (named `slider_name`) and its percent text.
GameObject* slider_row(GameObject* card, const std::string& slider_name, const char* label,
                       eng::Sprite icon, float y, GameObject** percent_text) {
  // Object names are built from the label, so the row labelled SOUND gets "SOUNDIcon" and
  // "SOUNDLabel"; build_settings_page() finds that icon again by its name.
  ui::make_sprite(card, s(label) + "Icon", ui::at(Align::center, {-300, y}, {52, 52}),
                  std::move(icon));
  ui::make_text(card, s(label) + "Label", label, 30, ui::at(Align::center, {-190, y}, {150, 44}),
                ui::theme().text, Align::left, true);
  GameObject* sl = ui::make_image(card, slider_name, ui::at(Align::center, {70, y}, {300, 30}),
                                  Color::hex(0x0c0818, 0.9f), eng::ImageShape::rounded_rect);
  // Half of the track's height of 30, which makes its ends full half circles.
  ui::image_of(sl)->corner_radius = 15;
  auto& b = sl->add_component<eng::Button>();
  // A press scale of 1 keeps the track at its size while held, and with it the fill and the
  // handle, which are its children.
  b.press_scale = 1;
  b.tints.pressed = Color(1, 1, 1, 1);
  b.keeps_side_arrows = true;  // Left / Right step the value under the focus ring
  // The fill starts half full, in step with the text "50" that the row is built with; change both
  // together.
  GameObject* fill = ui::make_filled_image(sl, "Fill", ui::fill(5), Color::hex(0xff8a1f),
                                           eng::FillMethod::horizontal, eng::FillOrigin::left, 0.5f,
                                           eng::ImageShape::rounded_rect);
  ui::image_of(fill)->corner_radius = 10;
  ui::image_of(fill)->gradient_bottom = Color::hex(0xe2531a);
  // Fill and handle take no pointer hits, so a press on them lands on the track, the object that
  // carries the Button and the UiSlider.
  ui::image_of(fill)->raycast_target = false;
  GameObject* handle = ui::make_image(sl, "Handle", ui::centered({44, 44}), Color::hex(0xffffff),
                                      eng::ImageShape::circle);
  ui::image_of(handle)->shadow = eng::DropShadow{Color(0, 0, 0, 0.45f), {0, -3}, 8, 0};
  ui::image_of(handle)->border_width = 4;
  ui::image_of(handle)->border_color = Color::hex(0xff8a1f);
  ui::image_of(handle)->raycast_target = false;
  auto& slider = sl->add_component<UiSlider>();
  slider.fill = fill;
  slider.handle = handle;
  *percent_text = ui::make_text(card, slider_name + "Percent", "50", 32,
                                ui::at(Align::center, {272, y}, {80, 44}), ui::theme().gold,
                                Align::right, true);
  // The sign is a text of its own, so the number can change without it. The number is
  // right-aligned and ends at 272 + 40 = 312, the sign is left-aligned and starts at 326 - 15 =
  // 311, so they stay together for one, two or three digits.
  ui::make_text(card, slider_name + "PercentSign", "%", 24,
                ui::at(Align::center, {326, y}, {30, 44}), ui::theme().text_dim, Align::left, true);
  return sl;
}

}  // namespace

// Builds the page under `canvas`, wires it and leaves it hidden. The behaviour sits in components
// on the page object; they are given the widgets they work with, and the widgets call back through
// raw pointers to those components, the menu and the Controls page, so these must outlive the
// buttons and sliders.
void build_settings_page(GameObject* canvas, Menu& menu) {
  Menu* m = &menu;
  GameObject* page = ui::make_overlay(canvas, s(mn::SettingsPanel), Color::hex(0x05030d, 0.5f));
  menu.SettingsPanel = page;
  GameObject* card = menu_widgets::dialog(page, "SettingsDialog", "SETTINGS", {800, 500});
  auto& st = page->add_component<settings>();
  settings* sp = &st;
  GameObject* sound_pct = nullptr;
  GameObject* music_pct = nullptr;
  st.vol = slider_row(card, s(mn::vol), "SOUND", menu_art::speaker_on_icon(), 100, &sound_pct);
  st.music = slider_row(card, s(mn::music), "MUSIC", menu_art::music_icon(), 10, &music_pct);
  st.soundText = sound_pct;
  st.musicText = music_pct;
  // The listeners ignore the value they are passed and call the component without it. They are
  // added after the sliders and percent texts are stored in `st`, so no call through them can find
  // those fields unset.
  st.vol->get_component<UiSlider>()->on_value_changed.add_listener(
      [sp](float) { sp->changeVolume(); });
  st.music->get_component<UiSlider>()->on_value_changed.add_listener(
      [sp](float) { sp->changeMusic(); });
  // The sound button and the coin balance.
  auto& qzr = page->add_component<SettingsQZR>();
  SettingsQZR* qp = &qzr;
  qzr.soundOn = menu_art::speaker_on_icon();
  qzr.soundOff = menu_art::speaker_off_icon();
  // The same switch, drawn the same way, as the main menu's speaker (both show "SoundStatus").
  qzr.soundBtn = menu_widgets::sound_switch(card, s(mn::soundBtn),
                                            ui::at(Align::center, {-250, -110}, {86, 86}),
                                            [qp] { qp->CheckSound(); });
  qzr.soundLabel = ui::make_text(card, s(mn::soundLabel), s(mn::SoundOnLabel), 26,
                                 ui::at(Align::center, {-80, -110}, {220, 40}),
                                 ui::theme().text_dim, Align::left, true);
  // Looks up the icon that slider_row() named from its "SOUND" label; changing that label without
  // this string would break the match.
  qzr.soundRowIcon = card->child("SOUNDIcon");
  qzr.coinsText = menu_widgets::coin_counter(card, "SettingsCoins", s(mn::coinsText),
                                             ui::at(Align::center, {220, -110}, {230, 58}));
  menu_widgets::big_button(card, s(mn::SettingsBackButton), "BACK", menu_art::back_icon(),
                           ui::at(Align::bottom, {0, -44}, {250, 84}), ButtonStyle::primary,
                           [m] { m->SettingsBackButton(); });
  // Frame rate and vsync, in the strip under the title.
  auto& display = page->add_component<DisplaySettings>();
  DisplaySettings* dp = &display;
  // Centres at -170 and 170 with widths of 320 put the two buttons at -330 to -10 and 10 to 330,
  // which leaves a gap of 20 and stays inside the card's half width of 400.
  display.frameRateBtn = ui::make_button(card, "FrameRateButton", "FRAME RATE: DISPLAY",
                                         ui::at(Align::center, {-170, 172}, {320, 46}),
                                         ButtonStyle::secondary, [dp] { dp->CycleFrameRate(); });
  display.vsyncBtn = ui::make_button(card, "VsyncButton", "VSYNC: ON",
                                     ui::at(Align::center, {170, 172}, {320, 46}),
                                     ButtonStyle::secondary, [dp] { dp->ToggleVsync(); });
  // The ghost of the best run in races, beside the back button.
  auto& ghost = page->add_component<GhostSetting>();
  GhostSetting* gp = &ghost;
  ghost.ghostBtn = ui::make_button(card, "GhostButton", GhostSetting::label(true),
                                   ui::at(Align::bottom_right, {-20, -44}, {230, 84}),
                                   ButtonStyle::secondary, [gp] { gp->ToggleGhost(); });
  // The Controls page (keys for every riding action) sits over the settings.
  ControlsPage* controls = ControlsPage::build(canvas);
  // The Controls page is built under the canvas, not under `page`, so hiding the settings does not
  // hide it with them.
  menu_widgets::big_button(card, "ControlsButton", "CONTROLS", menu_art::gear_icon(),
                           ui::at(Align::bottom_left, {20, -44}, {230, 84}), ButtonStyle::secondary,
                           [controls] { controls->Open(); });
  add_big_banner_slot(page, BigBannerPanel::settings);
  // Hidden last, once everything is in place; the page shows when something activates
  // menu.SettingsPanel.
  page->set_active(false);
}

}  // namespace menu_page_builders
