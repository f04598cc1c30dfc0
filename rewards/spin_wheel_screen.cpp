// The prize wheel's screen: the wheel with its twelve slices, labels and rim pins under a
// swinging pointer, the spin and buy buttons, the odds of every slice and the last prizes,
// and the prize pop-up with its coin burst.
#include <engine/audio.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_painter.h>
#include <engine/ui_text.h>

#include <string>

#include "audio/clip_library.h"
#include "rewards/coin_burst.h"
#include "rewards/coinmanager.h"
#include "rewards/reward_art.h"
#include "rewards/reward_labels.h"
#include "rewards/reward_names.h"
#include "rewards/reward_screens.h"
#include "rewards/spin_wheel_manager.h"
#include "rewards/spinner.h"
#include "ui/menu_art.h"
#include "ui/menu_widgets.h"

namespace reward_screens {

using eng::Align;
using eng::Color;
using eng::GameObject;
using eng::ui::ButtonStyle;
namespace ui = eng::ui;
namespace rn = reward_names;

namespace {

std::string s(std::string_view v) { return std::string(v); }

// The twelve slices in wheel order: label, weight, colour.
struct SliceDef {
  const char* text;
  int chance;
  uint32_t colour;
};
// The weights add up to 118, not 100, so a slice's shown chance is its weight over that sum: "50"
// has 20 of 118, about 16.9%, and "25000" has 1 of 118, about 0.8%. Changing one weight therefore
// shifts the percentage of the other slices too.
constexpr SliceDef kSlices[12] = {
    {"50", 20, 0xe5484d},  {"1 SPIN", 12, 0x2f8fff}, {"1000", 10, 0x2fbf62},
    {"250", 16, 0xff9f1c}, {"7500", 3, 0x8e44d8},    {"500", 12, 0x19b5c9},
    {"200", 14, 0xe5484d}, {"5000", 4, 0x2f8fff},    {"10000", 2, 0x2fbf62},
    {"100", 18, 0xff9f1c}, {"2500", 6, 0x8e44d8},    {"25000", 1, 0xd9a21b},
};

// A sprite drawn by code instead of loaded from an image: a dark disc with a light one at 70% of
// its radius on top, which leaves a dark ring. Both colours are multiplied by the tint, so the pin
// follows the colour of whatever image shows it.
eng::Sprite pin_dot() {
  return eng::Sprite{"wheel_pin",
                     [](eng::DrawList& dl, eng::Rect px, Color tint) {
                       const eng::Vec3 c{px.x + px.w / 2, px.y + px.h / 2, 0};
                       // The smaller side sets the radius, so the pin stays round and inside its
                       // box when the box is not square.
                       const float r = std::min(px.w, px.h) / 2;
                       dl.circle(c, r, eng::multiply(Color::hex(0x7a4a12), tint), 12);
                       dl.circle(c, r * 0.7f, eng::multiply(Color::hex(0xfff1a8), tint), 12);
                     },
                     1};
}

// The wheel, its frame, hub and pointer, centred in `area`.
void build_wheel(GameObject* area, SpinWheelManager& m) {
  GameObject* frame = ui::make_image(area, "WheelFrame", ui::centered({540, 540}),
                                     Color::hex(0x3a2412), eng::ImageShape::circle);
  ui::image_of(frame)->border_width = 14;
  ui::image_of(frame)->border_color = Color::hex(0xffc93c);
  ui::image_of(frame)->shadow = eng::DropShadow{Color(0, 0, 0, 0.5f), {0, -12}, 30, 0};
  // The wheel is 470 across inside a frame of 540, which leaves a ring of 35 on each side. It is
  // an object of its own under the frame, so it can turn while the frame stays still.
  GameObject* wheel = ui::make_rect(frame, s(rn::wheel), ui::centered({470, 470}));
  m.wheel = wheel;
  m.autoGenerateParent = wheel;
  m.circleSprite = menu_art::coin_icon();
  m.pinSprite = pin_dot();
  m.randomColor = false;
  m.spaceColor = Color::hex(0xfff1c8, 0.9f);
  m.spaceSize = 4;
  m.itemsTextPosition = 150;
  m.itemsTextSize = 26;
  m.itemsIconPosition = 205;
  m.itemsIconSize = 30;
  for (const SliceDef& d : kSlices) {
    // The text is compared as a std::string because comparing two char pointers would compare
    // addresses. A slice must read exactly "1 SPIN" to get the wheel picture; other slices get the
    // coin.
    const bool spin = std::string(d.text) == "1 SPIN";
    m.items.push_back({d.text, spin ? reward_art::wheel_icon() : menu_art::coin_icon(), d.chance,
                       Color::hex(d.colour)});
  }
  // Called once the sizes, sprites and items above are set, so the manager has its full setup by
  // then. The hub and pointer that follow are children of the frame, not of the wheel, and so do
  // not turn with it.
  m.AutoGenerateSpin();
  GameObject* hub = ui::make_image(frame, "Hub", ui::centered({96, 96}), Color::hex(0xffc93c),
                                   eng::ImageShape::circle);
  ui::image_of(hub)->border_width = 6;
  ui::image_of(hub)->border_color = Color::hex(0x7a4a12);
  ui::make_sprite(hub, "HubStar", ui::fill(22), menu_art::star_icon());
  // The pointer hangs from a pin above the rim and swings about it.
  ui::Box needle_box = ui::centered({30, 74}, {0, 262});
  // The pivot at the top middle makes the needle swing about its upper end. It hangs from 262 down
  // to 188, so its tip reaches over the wheel's edge at 235, half of 470.
  needle_box.pivot = {0.5f, 1.0f};
  GameObject* needle =
      ui::make_panel(frame, s(rn::handle), needle_box, Color::hex(0xffffff), 14, true);
  ui::image_of(needle)->gradient_bottom = Color::hex(0xffc93c);
  ui::image_of(needle)->border_width = 4;
  ui::image_of(needle)->border_color = Color::hex(0x7a4a12);
  m.handle = needle;
  // The cap sits at the needle's pivot point, 262 up, but belongs to the frame, so it stays put
  // while the needle swings beneath it.
  GameObject* cap = ui::make_image(frame, "PointerPin", ui::centered({40, 40}, {0, 262}),
                                   Color::hex(0xe5484d), eng::ImageShape::circle);
  ui::image_of(cap)->border_width = 4;
  ui::image_of(cap)->border_color = Color::hex(0xfff1c8);
  // The tick and the win sound.
  auto& tick = needle->add_component<eng::AudioSource>();
  tick.clip = audio::clip(audio::ClipId::button_click);
  // The ordinary button click is reused for the tick, raised in pitch and made quieter on this
  // source alone.
  tick.pitch = 1.8f;
  tick.volume = 0.6f;
  tick.play_on_awake = false;
  // The manager keeps bare addresses of the two sources, which belong to the needle and the hub.
  // Destroying either object without clearing its pointer would leave the manager with a dangling
  // one.
  m.beepAudio = &tick;
  auto& win = hub->add_component<eng::AudioSource>();
  win.clip = audio::clip(audio::ClipId::get_coin);
  win.play_on_awake = false;
  m.winAudio = &win;
}

}  // namespace

// Builds the whole panel and returns it hidden. Two components share the work: SpinWheelManager
// takes the clicks for spinning, buying and collecting, while Spinner holds the objects of the
// panel and handles the back button. `menus` is what that button shows again.
GameObject* build_spin_wheel(GameObject* canvas, GameObject* menus) {
  GameObject* panel = ui::make_rect(canvas, s(rn::spin12Wheel), ui::fill());
  menu_widgets::backdrop(panel);
  ui::make_image(panel, "Dim", ui::fill(), Color::hex(0x05030d, 0.45f));
  // Spinner sits on the panel itself, so opening the panel runs its on_enable, which refreshes the
  // texts and the back button.
  auto& spinner = panel->add_component<Spinner>();
  spinner.spin12Wheel = panel;
  spinner.Menus = menus;
  menu_widgets::page_title(panel, "LUCKY WHEEL");
  GameObject* coins = menu_widgets::coin_counter(panel, "WheelCoins", s(rn::rewardCoins),
                                                 ui::at(Align::top_right, {-30, -30}, {230, 58}));
  panel->add_component<Coinmanager>().coinsText = coins;

  GameObject* area = ui::make_rect(panel, "WheelArea", ui::centered({560, 560}, {-230, -30}));
  auto& m = area->add_component<SpinWheelManager>();
  build_wheel(area, m);
  // The button callbacks run long after this function has returned, so they capture these pointers
  // by value. The components live on the panel and its wheel area, under the same root as the
  // buttons.
  SpinWheelManager* w = &m;
  Spinner* sp = &spinner;

  // The right-hand column: spins held, spin, buy and video buttons.
  GameObject* side = ui::make_panel(panel, "WheelSide", ui::centered({420, 560}, {360, -30}),
                                    Color::hex(0x1a1230, 0.9f), 26, true);
  ui::image_of(side)->border_width = 3;
  ui::image_of(side)->border_color = Color::hex(0xff8a1f, 0.8f);
  label(side, "SpinsCaption", "SPINS", 26, ui::at(Align::top_left, {30, -24}, {160, 40}),
        ui::theme().text_dim, Align::left);
  spinner.spinAvailableText =
      label(side, s(rn::spinAvailableText), "0", 44,
            ui::at(Align::top_right, {-30, -18}, {160, 52}), ui::theme().gold, Align::right);
  GameObject* spin_btn = menu_widgets::big_button(
      side, s(rn::spinNow), "SPIN", menu_art::play_icon(), ui::at(Align::top, {0, -84}, {340, 100}),
      ButtonStyle::primary, [w] { w->OnSpinButtonClick(); });
  spinner.spinNow = spin_btn;
  // The same button is handed to both components, so a change either of them makes to it is seen
  // by the other.
  m.startButton = spin_btn;
  // The button carries two pictures, its own icon for the unlocked state and a padlock for the
  // locked one. The lookup depends on big_button naming its picture "Icon".
  spinner.spinunlock = spin_btn->child("Icon");
  spinner.spinlock = ui::make_sprite(spin_btn, "LockIcon", ui::at(Align::left, {28, 0}, {50, 50}),
                                     menu_art::lock_icon());
  // The hint takes the same place as the buy and video buttons below (-194 against -190), so
  // showing them together would make them overlap.
  spinner.clickSpin = label(side, s(rn::clickSpin), "Tap SPIN to turn the wheel!", 22,
                            ui::at(Align::top, {0, -194}, {380, 32}), ui::theme().text);
  // The 1000 is label text alone: the click hands no price to SpinWithCoin, so editing the label
  // does not change what that method does.
  spinner.buyBtn = menu_widgets::big_button(side, s(rn::buyBtn), "1000", menu_art::coin_icon(),
                                            ui::at(Align::top, {-88, -190}, {160, 70}),
                                            ButtonStyle::success, [w] { w->SpinWithCoin(); });
  spinner.spinAdBtn =
      menu_widgets::big_button(side, s(rn::spinAdBtn), "FREE", menu_art::video_icon(),
                               ui::at(Align::top, {88, -190}, {160, 70}), ButtonStyle::secondary,
                               [w] { w->VideoSpinClick(); });
  // This note and the video note share one spot under the buttons. Both start hidden.
  spinner.coinsNote = label(side, "wheelCoinsNote", "Not enough coins", 22,
                            ui::at(Align::top, {0, -266}, {380, 30}), ui::theme().danger);
  spinner.coinsNote->set_active(false);
  spinner.videoNote = label(side, "wheelVideoNote", s(rn::NoVideo), 22,
                            ui::at(Align::top, {0, -266}, {380, 30}), ui::theme().danger);
  spinner.videoNote->set_active(false);
  // The odds of every slice, from the weights.
  GameObject* odds = ui::make_panel(side, "WheelOdds", ui::at(Align::bottom, {0, 20}, {380, 250}),
                                    Color::hex(0x0e0a1c, 0.85f), 18, false);
  label(odds, "OddsTitle", "CHANCES", 20, ui::at(Align::top, {0, -8}, {300, 26}),
        ui::theme().text_dim);
  // Left empty here; Spinner::Refresh fills it with one line per slice, so more slices mean more
  // lines in the same box.
  GameObject* odds_text =
      ui::make_text(odds, s(rn::oddsText), "", 15, ui::fill(eng::Padding{24, 24, 38, 10}),
                    ui::theme().text, Align::top_left, false);
  ui::text_of(odds_text)->line_spacing = 1.08f;
  spinner.oddsText = odds_text;

  spinner.historyText = label(panel, s(rn::historyText), "", 24,
                              ui::at(Align::bottom, {0, 14}, {1100, 34}), ui::theme().gold);
  spinner.backbtn = menu_widgets::round_button(panel, s(rn::spinBackBtn), menu_art::back_icon(),
                                               ui::at(Align::top_left, {30, -26}, {72, 72}),
                                               ButtonStyle::dark, [sp] { sp->Back(); });

  // The prize pop-up and its coin burst.
  GameObject* pop = ui::make_overlay(panel, s(rn::spinRewardPannel), Color::hex(0x05030d, 0.6f));
  spinner.rewardPannel = pop;
  GameObject* box = menu_widgets::dialog(pop, "WheelPrize", "YOU WON", {600, 380});
  ui::make_image(box, "Glow", ui::centered({170, 170}, {0, 62}), Color::hex(0xffc93c, 0.18f),
                 eng::ImageShape::circle);
  // Both pictures are kept on Spinner so the pop-up can switch between a coin prize and an extra
  // spin. It starts with the coin.
  spinner.coinPrizeSprite = menu_art::coin_icon();
  spinner.spinPrizeSprite = reward_art::wheel_icon();
  spinner.prizePicture =
      ui::make_sprite(box, "PrizeCoin", ui::centered({110, 110}, {0, 62}), spinner.coinPrizeSprite);
  spinner.rewardedText =
      label(box, s(rn::rewardedText), "", 54, ui::centered({520, 70}, {0, -44}), ui::theme().gold);
  spinner.getNow = menu_widgets::big_button(box, s(rn::getNow), "COLLECT", menu_art::check_icon(),
                                            ui::at(Align::bottom, {0, 26}, {280, 84}),
                                            ButtonStyle::success, [w] { w->GetReward(); });
  // The burst hangs on the panel and not on the pop-up, so closing the pop-up does not hide it.
  GameObject* burst = ui::make_rect(panel, s(rn::coinCollectAnim), ui::centered({10, 10}));
  burst->add_component<CoinBurst>();
  spinner.coinCollectAnim = burst;
  // The burst and the pop-up are switched off themselves, not just through the panel. Otherwise
  // they would appear as soon as the panel is opened.
  burst->set_active(false);
  pop->set_active(false);
  panel->set_active(false);
  return panel;
}

}  // namespace reward_screens
