// The main menu page, the exit confirmation and the splash's privacy panel.
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_layout_group.h>
#include <engine/ui_text.h>

#include <string>

#include "frontend/exitbtn.h"
#include "frontend/menu.h"
#include "frontend/menu_names.h"
#include "frontend/menu_page_builders.h"
#include "frontend/splash.h"
#include "frontend/store_links.h"
#include "rewards/reward_art.h"
#include "rewards/reward_badges.h"
#include "rewards/reward_names.h"
#include "rewards/reward_screens.h"
#include "rewards/reward_sounds.h"
#include "services/big_banner_slot.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"
#include "ui/ping_pong.h"
#include "ui/scale_me.h"

#include <engine/platform.h>

namespace menu_page_builders {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace mn = menu_names;

namespace {

// The name constants are string_view, which does not convert to std::string implicitly, hence this
// helper around names passed to the widget builders.
std::string s(std::string_view v) { return std::string(v); }

// Builds the bottom row from one table, so a button's name, icon, style, operation and caption
// stay together. Each button is also queued in the row's ScaleMe.
void build_round_row(GameObject* page, Menu* m) {
  struct Entry {
    std::string_view name;
    eng::Sprite icon;
    ButtonStyle style;
    // Pointer to a Menu operation without arguments; it needs an object to run on, which the click
    // handler supplies as m.
    void (Menu::*op)();
    const char* caption;
  };
  // Table order is both the left-to-right order on screen and the order in which the buttons are
  // queued to pop in. The loop below counts to 5 and centres on index 2, so adding or removing an
  // entry means changing both.
  const Entry row[] = {
      {mn::SettingsButton, menu_art::gear_icon(), ButtonStyle::secondary, &Menu::SettingButton,
       "SETTINGS"},
      {mn::RateButton, menu_art::star_icon(), ButtonStyle::secondary, &Menu::RateUs, "RATE"},
      {mn::MoreGamesButton, menu_art::grid_icon(), ButtonStyle::secondary, &Menu::MoreGames,
       "MORE GAMES"},
      {mn::PrivacyButton, menu_art::shield_icon(), ButtonStyle::secondary, &Menu::PrivacyPolicy,
       "PRIVACY"},
      {mn::ExitButton, menu_art::power_icon(), ButtonStyle::danger, &Menu::ExitButton, "EXIT"},
  };
  const float step = 150;
  // The row pops in from the left each time the page opens, a button every 0.08 s.
  auto& pop = page->add_component<ScaleMe>();
  pop.delay = 2.5f;
  pop.buttonQueDelay = 0.08f;
  pop.time = 0.35f;
  // Index 2 is the centre: i = 0 gives x = -300, i = 2 gives 0 and i = 4 gives 300. With 92-wide
  // buttons a step of 150 leaves 58 units between neighbours.
  for (int i = 0; i < 5; ++i) {
    const Entry& e = row[i];
    // Copied out because the table is local and gone by the time a button is tapped; the handler
    // must not refer to e.
    auto op = e.op;
    pop.buttons.push_back(menu_widgets::round_button(
        page, s(e.name), e.icon, ui::at(Align::bottom, {(i - 2) * step, 62}, {92, 92}), e.style,
        [m, op] { (m->*op)(); }, e.caption));
  }
}

// A reward button of the left column: a round button with a caption and a red badge (child
// "Badge", with the text "Count") that RewardBadges shows while its screen has something.
GameObject* reward_button(GameObject* column, std::string_view name, eng::Sprite icon,
                          const char* caption) {
  // The click handler is left empty because the screen to open does not exist yet;
  // build_reward_screens binds it later.
  GameObject* b = menu_widgets::round_button(column, s(name), std::move(icon), ui::sized({88, 88}),
                                             ButtonStyle::dark, {}, caption);
  ui::image_of(b)->border_width = 3;
  ui::image_of(b)->border_color = Color::hex(0xffc93c, 0.85f);
  // The positive offset pushes the badge 10 units past the button's top right corner, whereas the
  // negative offsets used elsewhere in that corner move inwards.
  GameObject* badge =
      ui::make_image(b, s(reward_names::Badge), ui::at(Align::top_right, {10, 10}, {36, 36}),
                     ui::theme().danger, eng::ImageShape::circle);
  ui::image_of(badge)->border_width = 2;
  ui::image_of(badge)->border_color = Color::hex(0xffffff);
  ui::make_text(badge, "Count", "!", 22, ui::fill(), ui::theme().text, Align::center, true);
  badge->set_active(false);
  return b;
}

// Tapping `button` shows `screen`.
void opens(GameObject* button, GameObject* screen) {
  // The handler keeps the bare screen pointer, so the screen has to live as long as the button.
  // The page underneath is left active, which suits screens that lie over it.
  ui::on_click(button, [screen] {
    reward_sounds::button_click();
    screen->set_active(true);
  });
}

// The reward screens' buttons down the left side (the screens come later, over the page).
void build_reward_column(GameObject* page) {
  namespace rn = reward_names;
  // The column's name is a contract: build_reward_screens finds the column again by it.
  GameObject* column =
      ui::make_layout(page, s(mn::RewardButtons), ui::at(Align::left, {36, 0}, {130, 520}), 1, 40,
                      {}, Align::center);
  // The component sits on the column and not on a badge, so hiding a badge does not deactivate its
  // own controller.
  auto& badges = column->add_component<RewardBadges>();
  // The component is given the badge child and not the button, so it can switch the mark without
  // touching the button itself.
  badges.daily = reward_button(column, rn::DailyRewardButton, reward_art::gift_icon(), "DAILY")
                     ->child(s(rn::Badge));
  badges.wheel = reward_button(column, rn::SpinWheelButton, reward_art::wheel_icon(), "SPIN")
                     ->child(s(rn::Badge));
  badges.cards = reward_button(column, rn::CardLotteryButton, reward_art::cards_icon(), "CARDS")
                     ->child(s(rn::Badge));
  badges.slot = reward_button(column, rn::SlotLotteryButton, reward_art::slot_icon(), "LOTTERY")
                    ->child(s(rn::Badge));
}

}  // namespace

// Creates the page and fills in the Menu references that belong to it. It has to run before
// build_reward_screens, which reaches the page through menu.MainMenu. Unlike the exit and privacy
// panels, the page is not hidden at the end.
void build_main_menu_page(GameObject* canvas, Menu& menu) {
  // The click handlers copy this pointer and use it long after the function returns, so the Menu
  // must outlive the page's buttons.
  Menu* m = &menu;
  GameObject* page = ui::make_rect(canvas, s(mn::MainMenu), ui::fill());
  menu.MainMenu = page;
  // The backdrop's jumping rider, first so everything of the page draws over it.
  ui::image_of(
      ui::make_sprite(page, "BackdropRider", ui::fill(), menu_art::backdrop_rider(), false, false))
      ->raycast_target = false;
  ui::make_sprite(page, "Logo", ui::at(Align::top, {0, -66}, {720, 240}),
                  menu_art::logo("MOTO STUNT RACING"));
  // Coins and the sound toggle, top right.
  menu.totalCoinsText = menu_widgets::coin_counter(
      page, "CoinCounter", s(mn::totalCoinsText), ui::at(Align::top_right, {-120, -30}, {230, 58}));
  // Both pictures are handed to the controller, since which one shows depends on the saved sound
  // status and changes at run time.
  menu.SoundOn_Sprite = menu_art::speaker_on_icon();
  menu.SoundOff_Sprite = menu_art::speaker_off_icon();
  menu.SoundToggleButton = menu_widgets::sound_switch(
      page, s(mn::SoundToggleButton), ui::at(Align::top_right, {-26, -24}, {72, 72}),
      [m] { m->ToggleSound(); });
  // Play, big and in the middle.
  GameObject* play = menu_widgets::big_button(
      page, s(mn::PlayButton), "PLAY", menu_art::play_icon(),
      ui::at(Align::center, {0, -70}, {400, 124}), ButtonStyle::primary, [m] { m->PlayClick(); });
  ui::image_of(play)->border_width = 4;
  ui::image_of(play)->border_color = Color::hex(0xffd08a, 0.9f);
  // Play breathes gently so a new player finds it.
  auto& pulse = play->add_component<PingPong>();
  pulse.X = 1.06f;
  pulse.Y = 1.06f;
  pulse.time = 0.7f;
  pulse.startAfter = 0.6f;
  build_round_row(page, m);
  menu.menuTut = menu_widgets::tutorial_pointer(page, s(mn::menuTut),
                                                ui::at(Align::center, {170, -130}, {90, 90}));
  // Last, so the reward screens it opens lie over the rest of the page.
  build_reward_column(page);
}

// Second pass over the main menu: builds the reward screens and gives the column's empty buttons
// their clicks. Without the page or its column it returns early, and then none of the screens are
// built, the coins pop-up included.
void build_reward_screens(GameObject* canvas, Menu& menu) {
  namespace rn = reward_names;
  GameObject* page = menu.MainMenu;
  // A missing page is treated like a missing column, so one test below covers both.
  GameObject* column = page ? page->child(s(mn::RewardButtons)) : nullptr;
  if (!column) return;
  // The button is needed twice, once for the calendar's builder and once as the thing that opens
  // it.
  GameObject* daily = column->child(s(rn::DailyRewardButton));
  opens(daily, reward_screens::build_daily_reward(page, daily));
  // The wheel is a page of its own in place of the main menu.
  GameObject* wheel = reward_screens::build_spin_wheel(canvas, page);
  // Bound by hand because opens would leave the main menu active behind the wheel; here the page
  // is switched off before the wheel is switched on.
  ui::on_click(column->child(s(rn::SpinWheelButton)), [wheel, page] {
    reward_sounds::button_click();
    page->set_active(false);
    wheel->set_active(true);
  });
  opens(column->child(s(rn::CardLotteryButton)), reward_screens::build_card_lottery(canvas));
  opens(column->child(s(rn::SlotLotteryButton)), reward_screens::build_slot_lottery(canvas));
  // No button here opens the pop-up, so the returned object is not kept. Being built last on the
  // canvas puts it over the lotteries.
  reward_screens::build_coins_added_pop_up(canvas);
}

// Builds the confirmation as a dimming overlay with a dialog card on it. Both answers go through
// Menu, so the panel's buttons hold no logic of their own.
void build_exit_panel(GameObject* canvas, Menu& menu) {
  Menu* m = &menu;
  GameObject* panel = ui::make_overlay(canvas, s(mn::ExitPanel), Color::hex(0x05030d, 0.62f));
  menu.ExitPanel = panel;
  // The component is attached to the very panel it is told about.
  panel->add_component<Exitbtn>().exitPannel = panel;
  GameObject* card = menu_widgets::dialog(panel, "ExitDialog", "EXIT", {640, 360});
  ui::make_sprite(card, "ExitBike", ui::at(Align::center, {0, 78}, {150, 94}),
                  menu_art::bike_icon(Color::hex(0xff8a1f)));
  ui::make_text(card, "ExitQuestion", s(mn::ExitQuestion), 34,
                ui::at(Align::center, {0, -8}, {560, 50}), ui::theme().text, Align::center, true);
  // The usual desktop order: the way back on the left in a quiet colour, the confirming
  // action on the right in the action colour.
  menu_widgets::big_button(card, s(mn::ExitNoButton), "NO", menu_art::close_icon(),
                           ui::at(Align::bottom, {-140, 30}, {230, 84}), ButtonStyle::dark,
                           [m] { m->ExitNoButton(); });
  // The two buttons mirror each other: 230 wide and centred at -140 and 140, NO covers -255 to -25
  // and YES 25 to 255, which leaves a gap of 50 inside the 640-wide card.
  menu_widgets::big_button(card, s(mn::ExitYesButton), "YES", menu_art::check_icon(),
                           ui::at(Align::bottom, {140, 30}, {230, 84}), ButtonStyle::primary,
                           [m] { m->ExitYesButton(); });
  // Attached to the overlay and not to the card, so the slot lies outside the dialog yet is hidden
  // and shown together with it.
  add_big_banner_slot(panel, BigBannerPanel::exit);
  panel->set_active(false);
}

// Works for Splash instead of Menu and stores no reference in it; the returned pointer is how the
// caller gets hold of the panel to show it.
GameObject* build_privacy_panel(GameObject* canvas, Splash& splash) {
  Splash* sp = &splash;
  GameObject* panel = ui::make_overlay(canvas, s(mn::privacypol), Color::hex(0x05030d, 0.55f));
  GameObject* card = menu_widgets::dialog(panel, "PrivacyDialog", "PRIVACY POLICY", {760, 440});
  ui::make_sprite(card, "PrivacyShield", ui::at(Align::top_left, {40, -70}, {90, 90}),
                  menu_art::shield_icon());
  // The padding keeps the text clear of its neighbours: the shield ends 130 units from the left
  // and the text begins at 150, while the OK button reaches 128 from the bottom and the text stops
  // at 150.
  GameObject* body =
      ui::make_text(card, "PrivacyText", s(mn::PrivacyBody), 28,
                    ui::fill(eng::Padding{150, 40, 70, 150}), ui::theme().text, Align::left, false);
  ui::text_of(body)->wrap = true;
  // Together with wrapping this makes 28 the largest size; a longer text gets smaller instead of
  // running into the buttons.
  ui::text_of(body)->shrink_to_fit = true;
  // Opening the policy neither accepts it nor closes the panel. The address is read from
  // StoreLinks at the tap, not when the panel is built.
  GameObject* link =
      ui::make_button(card, s(mn::privacyPolicyLink), "Read the privacy policy",
                      ui::at(Align::bottom, {-150, 44}, {330, 70}), ButtonStyle::ghost,
                      [] { eng::platform::open_url(StoreLinks::get().privacyPolicy); });
  ui::text_of(link)->font_size = 24;
  // Only this button reports to Splash. It covers 70 to 310 and the link -315 to 15, so the two do
  // not touch.
  menu_widgets::big_button(card, s(mn::privacyOkBtn), "OK", menu_art::check_icon(),
                           ui::at(Align::bottom, {190, 44}, {240, 84}), ButtonStyle::success,
                           [sp] { sp->okbtn(); });
  // Hidden only once complete; it stays so until its owner activates it.
  panel->set_active(false);
  return panel;
}

}  // namespace menu_page_builders
