// The race-size page (with the time trial) and the level page.
#include <engine/object.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_image.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/level_selection.h"
#include "frontend/menu.h"
#include "frontend/menu_names.h"
#include "frontend/menu_page_builders.h"
#include "frontend/menu_pages.h"
#include "frontend/mode_selection.h"
#include "frontend/race_size_caption.h"
#include "ui/cross_fade.h"
#include "ui/level_theme_art.h"
#include "ui/material_offset.h"
#include "ui/medal_art.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/scale_me.h"
#include "ui/scroll_patterns.h"

namespace menu_page_builders {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace mn = menu_names;

namespace {

std::string s(std::string_view v) { return std::string(v); }

// A tappable card: a face with a border and a Button; the caller adds its contents.
GameObject* card_button(GameObject* parent, const std::string& name, const ui::Box& box, Color face,
                        Color border, std::function<void()> fn) {
  GameObject* c = ui::make_panel(parent, name, box, face, 26, true);
  eng::Image* img = ui::image_of(c);
  img->gradient_bottom = ui::shade(face, -0.35f);
  img->border_width = 4;
  img->border_color = border;
  auto& b = c->add_component<eng::Button>();
  b.press_scale = 0.96f;
  if (fn) b.on_click.add_listener(std::move(fn));
  return c;
}

GameObject* back_button(GameObject* page, std::string_view name, std::function<void()> fn) {
  return menu_widgets::round_button(page, s(name), menu_art::back_icon(),
                                    ui::at(Align::top_left, {28, -26}, {80, 80}), ButtonStyle::dark,
                                    std::move(fn));
}

GameObject* race_size_card(GameObject* page, ModeSelection* ms, int index) {
  struct Size {
    std::string_view name;
    int riders;
    const char* rivals;
    Color face;
    void (ModeSelection::*op)();
  };
  static const Size sizes[3] = {
      {mn::TwoPlayersButton, 2, "1 RIVAL", Color::hex(0x2b6fd6), &ModeSelection::TwoPlayers},
      {mn::FourPlayersButton, 4, "3 RIVALS", Color::hex(0xe2531a), &ModeSelection::FourPlayers},
      {mn::SixPlayersButton, 6, "5 RIVALS", Color::hex(0x8b3fd1), &ModeSelection::SixPlayers},
  };
  const Size& z = sizes[index];
  auto op = z.op;
  GameObject* c =
      card_button(page, s(z.name), ui::at(Align::center, {(index - 1) * 350.0f, -30}, {310, 400}),
                  z.face, Color::hex(0xffffff, 0.55f), [ms, op] { (ms->*op)(); });
  ui::make_sprite(c, "Bike", ui::at(Align::top, {0, -34}, {220, 138}),
                  menu_art::bike_icon(Color::hex(0x0d0a1a, 0.85f)));
  GameObject* n = ui::make_text(c, "Count", std::to_string(z.riders), 100,
                                ui::at(Align::center, {0, -2}, {280, 110}), ui::theme().text,
                                Align::center, true);
  ui::text_of(n)->shadow_color = Color(0, 0, 0, 0.4f);
  ui::text_of(n)->shadow_offset = {0, -5};
  ui::make_text(c, "Racers", "RACERS", 34, ui::at(Align::center, {0, -78}, {280, 40}),
                ui::theme().text, Align::center, true);
  ui::make_sprite(c, "Helmets", ui::at(Align::bottom, {0, 52}, {z.riders * 40.0f, 40}),
                  menu_art::helmets_icon(z.riders));
  GameObject* r =
      ui::make_text(c, "Rivals", z.rivals, 24, ui::at(Align::bottom, {0, 14}, {280, 32}),
                    Color(1, 1, 1, 0.8f), Align::center, true);
  (void)r;
  return c;
}

// Level page geometry (canvas units). The grid panel sits under the title; PLAY and the hint
// share the band below it, so PLAY never covers the grid whatever the window's shape (the
// canvas only grows from 1280 x 720).
constexpr eng::Vec2 kGridSize{1000, 476};
constexpr float kGridY = 14;  // the grid's centre above the page's centre
constexpr float kRowTop = 163, kRowStep = 150, kColumnStep = 185;  // from the grid's centre
constexpr eng::Vec2 kLevelButtonSize{150, 106};
constexpr eng::Vec2 kThemeStripSize{134, 30};
constexpr eng::Vec2 kPlaySize{280, 88};

// One level button: the face, then children 0 highlight, 1 lock, 2 number, 3 theme strip,
// 4 time-trial medal, 5 time-trial best time (in that order).
GameObject* level_button(GameObject* grid, LevelSelection* ls, int level, eng::Vec2 at) {
  const int lv = level;
  GameObject* b = card_button(grid, s(mn::Level) + std::to_string(level - 1),
                              ui::centered(kLevelButtonSize, at), Color::hex(0xffe7b8),
                              Color::hex(0xffffff, 0.8f), [ls, lv] { ls->SelectLevel(lv); });
  ui::image_of(b)->gradient_bottom = Color::hex(0xf2b45e);
  ui::image_of(b)->corner_radius = 22;
  GameObject* hl =
      ui::make_panel(b, s(mn::LevelHighlight), ui::fill(7), Color::hex(0x101a33), 16, false);
  ui::image_of(hl)->border_width = 4;
  ui::image_of(hl)->border_color = Color(0, 1, 1, 1);
  ui::image_of(hl)->raycast_target = false;
  // Lock and number sit above the theme strip along the bottom.
  const float above_strip = (kThemeStripSize.y + 8) * 0.5f;
  GameObject* lock = ui::make_sprite(b, s(mn::LevelLock), ui::centered({50, 50}, {0, above_strip}),
                                     menu_art::lock_icon());
  lock->set_active(false);
  ui::make_text(b, s(mn::LevelNumber), std::to_string(level), 50,
                ui::fill(eng::Padding{4, 4, 2, kThemeStripSize.y + 8}), Color(0, 0, 0),
                Align::center, true);
  // The level's theme (desert, jungle, snow): a small scene in a dark frame; the level page
  // draws the scene of the race size in view.
  GameObject* strip =
      ui::make_panel(b, s(mn::LevelTheme), ui::at(Align::bottom, {0, 8}, kThemeStripSize),
                     Color::hex(0x3a2410, 0.9f), 7, false);
  ui::image_of(strip)->raycast_target = false;
  GameObject* scene = ui::make_sprite(strip, s(mn::LevelThemeScene), ui::fill(2),
                                      level_theme_art::strip(LevelTheme::desert));
  ui::image_of(scene)->raycast_target = false;
  GameObject* medal = ui::make_sprite(
      b, s(mn::LevelMedal), ui::at(Align::top_right, {10, 14}, {50, 50}), medal_art::medal_icon(0));
  ui::image_of(medal)->raycast_target = false;
  medal->set_active(false);
  // The best time on a dark pill along the bottom edge, readable on every face colour.
  GameObject* best =
      ui::make_panel(b, s(mn::LevelBestTime), ui::at(Align::bottom, {0, 5}, {128, 24}),
                     Color::hex(0x101722, 0.85f), 12, false);
  ui::image_of(best)->raycast_target = false;
  ui::make_text(best, "Text", "", 17, ui::fill(), ui::theme().gold, Align::center, true);
  best->set_active(false);
  return b;
}

void level_grid(GameObject* page, LevelSelection& ls) {
  // Opaque, so the backdrop's rider does not show through the buttons.
  GameObject* grid =
      ui::make_panel(page, s(mn::LevelGrid), ui::at(Align::center, {0, kGridY}, kGridSize),
                     Color::hex(0x140d26), 30, true);
  ui::image_of(grid)->gradient_bottom = Color::hex(0x0e0a1c);
  ui::image_of(grid)->border_width = 3;
  ui::image_of(grid)->border_color = Color::hex(0xffffff, 0.12f);
  // The buttons pop in one after another, row by row, each time the page opens.
  auto& pop = grid->add_component<ScaleMe>();
  pop.delay = 4;
  pop.buttonQueDelay = 0.04f;
  pop.time = 0.3f;
  for (int i = 0; i < LevelSelection::kLevels; ++i) {
    int col = i % 5, row = i / 5;
    ls.Level.push_back(
        level_button(grid, &ls, i + 1, {(col - 2) * kColumnStep, kRowTop - row * kRowStep}));
    pop.buttons.push_back(ls.Level.back());
  }
}

// A belt of chevrons running along the bottom of the level page, under the buttons.
void chevron_belt(GameObject* page) {
  GameObject* belt = ui::make_sprite(
      page, "chevronBelt", ui::bottom_strip(22),
      scroll_patterns::chevrons(Color::hex(0xff8a1f, 0.55f), Color::hex(0x140d26, 0.7f)), false,
      false);
  ui::image_of(belt)->raycast_target = false;
  belt->add_component<MaterialOffset>().scrollSpeed = 0.6f;
}

}  // namespace

void build_mode_page(GameObject* canvas, Menu& menu) {
  Menu* m = &menu;
  GameObject* page = ui::make_rect(canvas, s(mn::ModeSelection), ui::fill());
  menu.ModeSelection = page;
  auto& ms = page->add_component<ModeSelection>();
  menu_widgets::page_title(page, "CHOOSE RACE");
  // The three cards pop in one after another each time the page opens.
  auto& pop = page->add_component<ScaleMe>();
  pop.time = 0.4f;
  for (int i = 0; i < 3; ++i) pop.buttons.push_back(race_size_card(page, &ms, i));
  ModeSelection* msp = &ms;
  GameObject* trial = menu_widgets::big_button(
      page, s(mn::TimeTrialButton), "TIME TRIAL", medal_art::medal_icon(3),
      ui::at(Align::bottom, {0, 22}, {420, 92}), ButtonStyle::primary, [msp] { msp->TimeTrial(); });
  pop.buttons.push_back(trial);
  back_button(page, mn::ModesBackButton, [m] { m->ModesSelectionBackButton(); });
  menu.modeTut = menu_widgets::tutorial_pointer(page, s(mn::modeTut),
                                                ui::at(Align::center, {120, -180}, {90, 90}));
  page->set_active(false);
}

void build_level_page(GameObject* canvas, Menu& menu) {
  Menu* m = &menu;
  GameObject* page = ui::make_rect(canvas, s(mn::LevelSelection), ui::fill());
  menu.LevelSelection = page;
  auto& ls = page->add_component<LevelSelection>();
  menu_widgets::page_title(page, "SELECT LEVEL");
  GameObject* caption = ui::make_text(page, s(mn::raceSizeText), "", 26,
                                      ui::at(Align::top_right, {-40, -44}, {260, 40}),
                                      ui::theme().gold, Align::right, true);
  ui::text_of(caption)->shadow_color = Color(0, 0, 0, 0.5f);
  caption->add_component<RaceSizeCaption>();
  chevron_belt(page);
  level_grid(page, ls);
  GameObject* hint = ui::make_text(page, s(mn::levelHint), s(mn::LevelHintText), 24,
                                   ui::at(Align::bottom, {-60, 48}, {640, 34}),
                                   ui::theme().text_dim, Align::center, true);
  auto& fade = hint->add_component<CrossFade>();
  fade.loop = true;
  fade.duration = 0.8f;
  fade.waitTime = 3;
  LevelSelection* lsp = &ls;
  ls.playBtn = menu_widgets::big_button(page, s(mn::playBtn), "PLAY", menu_art::play_icon(),
                                        ui::at(Align::bottom_right, {-36, 22}, kPlaySize),
                                        ButtonStyle::success, [lsp] { lsp->PlayLevel(); });
  ls.unlockFreeBtn = menu_widgets::big_button(
      page, s(mn::unlockFreeBtn), "FREE", menu_art::video_icon(), ui::centered({128, 46}),
      ButtonStyle::secondary, [lsp] { lsp->UnlockFreeLevel(); });
  back_button(page, mn::LevelBackButton, [m] { m->LevelSelectionBackButton(); });
  menu.levelTut = menu_widgets::tutorial_pointer(
      page, s(mn::levelTut), ui::at(Align::bottom_right, {-120, 110}, {90, 90}));
  GameObject* search = ui::make_rect(page, s(mn::multiPlayerConnectingPage), ui::fill());
  ls.multiPlayerConnectingPage = search;
  menu_pages::build_opponent_search_page(search);
  search->set_active(false);
  page->set_active(false);
}

}  // namespace menu_page_builders
