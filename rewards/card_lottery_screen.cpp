// The card lottery's screen: seven face-down cards in a row, the play, buy and video buttons,
// the plays held, the odds and the last prizes, and the prize panel with its coin burst.
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_text.h>

#include <string>

#include "rewards/card_anims.h"
#include "rewards/card_deck_lottery.h"
#include "rewards/card_flip.h"
#include "rewards/coin_burst.h"
#include "rewards/coinmanager.h"
#include "rewards/reward_art.h"
#include "rewards/reward_labels.h"
#include "rewards/reward_names.h"
#include "rewards/reward_screens.h"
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

// A string_view does not convert to std::string by itself, so the shared names pass through here.
std::string s(std::string_view v) { return std::string(v); }

// Band colour of each card face, indexed by value like kPrizes; the card loop reads one entry per
// prize, so both tables must keep the same length.
constexpr uint32_t kFaceBands[7] = {0x2fbf62, 0x6b7a90, 0x19b5c9, 0x8e44d8,
                                    0x2f8fff, 0xd9a21b, 0xff7b1c};

}  // namespace

// Builds the whole tree under `canvas`, gives the lottery component a pointer to each object it
// drives, and returns the panel switched off. Buttons, faces and prizes share one index, so the
// order in which the cards are made matters.
GameObject* build_card_lottery(GameObject* canvas) {
  GameObject* panel = ui::make_overlay(canvas, s(rn::cardPannel), Color::hex(0x05030d, 0.78f));
  auto& lot = panel->add_component<CardDeckLottery>();
  lot.cardPannel = panel;
  // The button callbacks keep this pointer by value, so the component has to live as long as the
  // buttons; all of them belong to the same panel.
  CardDeckLottery* l = &lot;
  GameObject* table = ui::make_panel(panel, "CardTable", ui::centered({1180, 640}, {0, -20}),
                                     Color::hex(0x0f4a2e), 34, true);
  ui::image_of(table)->gradient_bottom = Color::hex(0x0a301e);
  ui::image_of(table)->border_width = 8;
  ui::image_of(table)->border_color = Color::hex(0x6b4420);
  menu_widgets::page_title(panel, "PICK A CARD");
  GameObject* coins = menu_widgets::coin_counter(panel, "CardCoins", "cardCoinsText",
                                                 ui::at(Align::top_right, {-30, -30}, {230, 58}));
  panel->add_component<Coinmanager>().coinsText = coins;
  lot.backBtn = menu_widgets::round_button(panel, s(rn::cardBackBtn), menu_art::back_icon(),
                                           ui::at(Align::top_left, {30, -26}, {72, 72}),
                                           ButtonStyle::dark, [l] { l->Back(); });

  // Set before the loop, which draws each new card with mainSprite.
  lot.mainSprite = reward_art::card_back();
  lot.shuffleSprite = reward_art::card_back_bright();
  const int n = static_cast<int>(CardDeckLottery::kPrizes.size());
  GameObject* row = ui::make_rect(table, "Cards", ui::centered({1100, 240}, {0, 90}));
  // Both animations are of one type on one object, so the lottery gets a pointer to each, as
  // cardAnim and scaleAnim, and need not tell them apart by type.
  auto& idle = row->add_component<CardScaleAnim>();
  auto& pulse = row->add_component<CardScaleAnim>();
  pulse.amount = 0.07f;
  pulse.rate = 5;
  pulse.phase_step = 1.4f;
  for (int a = 0; a < n; ++a) {
    // Centres the row on x = 0 with 148 units between card centres: of seven cards, card 0 lands
    // at -444, card 3 at 0 and card 6 at 444. Cards 128 wide leave gaps of 20. The float division
    // keeps an even number of cards centred too.
    const float x = (static_cast<float>(a) - (n - 1) / 2.0f) * 148;
    GameObject* card =
        ui::make_sprite(row, s(rn::Card) + std::to_string(a), ui::centered({128, 184}, {x, 0}),
                        lot.mainSprite, false, true);
    // Locked cards look the same as open ones: only the prompt tells the player to tap.
    card->add_component<eng::Button>().tints.disabled = Color(1, 1, 1, 1);
    // The index is captured by value, so each button reports its own card and not the loop's last
    // value.
    ui::on_click(card, [l, a] { l->Select_Card(a); });
    card->add_component<CardFlip>();
    lot.buttons.push_back(card);
    // kPrizes holds 0 for both of these cards, so the extra-play card needs a caption of its own;
    // the others show their amount, for example "10000" for card 3.
    const bool coins_card =
        a != CardDeckLottery::kEmptyCard && a != CardDeckLottery::kExtraPlayCard;
    std::string caption = a == CardDeckLottery::kExtraPlayCard ? "+1 PLAY"
                          : a == CardDeckLottery::kEmptyCard
                              ? "0"
                              : std::to_string(CardDeckLottery::kPrizes[a]);
    // Appended in the same pass as the buttons, so rewardImages[a] is the face of card a.
    lot.rewardImages.push_back(
        reward_art::card_face(caption, coins_card, Color::hex(kFaceBands[a])));
  }
  // Handed over only after the loop, when the list holds all the cards.
  idle.cards = lot.buttons;
  pulse.cards = lot.buttons;
  // Both animations work on the same cards, so only the idle one starts enabled.
  pulse.set_enabled(false);
  lot.cardAnim = &idle;
  lot.scaleAnim = &pulse;

  lot.TapCardText = label(table, s(rn::TapCardText), "Tap a card!", 40,
                          ui::centered({600, 56}, {0, -70}), ui::theme().gold);
  lot.TapCardText->set_active(false);
  // Plays held and the buttons that start or get a play.
  label(table, "PlaysCaption", "PLAYS", 24, ui::centered({200, 30}, {-440, -70}),
        ui::theme().text_dim);
  lot.countText = label(table, s(rn::cardCount), "0", 44, ui::centered({200, 52}, {-440, -110}),
                        ui::theme().gold);
  lot.spinBtn = menu_widgets::big_button(table, s(rn::cardSpinBtn), "PLAY", menu_art::play_icon(),
                                         ui::centered({300, 96}, {0, -150}), ButtonStyle::primary,
                                         [l] { l->SpinNow(); });
  // The caption is plain text and has to be changed together with kPlayPrice. This button and the
  // video button cover x from -240 to -20 and from 20 to 240, while the play button covers -150 to
  // 150 at the same height, so the layout has room for either play or this pair, not for both at
  // once.
  lot.buySpin = menu_widgets::big_button(table, s(rn::cardBuySpin), "1000", menu_art::coin_icon(),
                                         ui::centered({220, 84}, {-130, -150}),
                                         ButtonStyle::success, [l] { l->BuySpin(); });
  lot.getSpin = menu_widgets::big_button(table, s(rn::cardGetSpin), "FREE", menu_art::video_icon(),
                                         ui::centered({220, 84}, {130, -150}),
                                         ButtonStyle::secondary, [l] { l->VideoPlayClick(); });
  // This note and the video note share one position and start hidden; showing both would print one
  // over the other.
  lot.coinsNote = label(table, "cardCoinsNote", "Not enough coins", 24,
                        ui::centered({400, 30}, {0, -214}), ui::theme().danger);
  lot.coinsNote->set_active(false);
  lot.videoNote = label(table, "cardVideoNote", s(rn::NoVideo), 24,
                        ui::centered({400, 30}, {0, -214}), ui::theme().danger);
  lot.videoNote->set_active(false);
  // Every card is one chance in seven.
  lot.oddsText = label(table, s(rn::oddsText),
                       "EACH CARD 1 IN 7 (14.3%): 25000 \u00b7 10000 \u00b7 7500 \u00b7 2500 "
                       "\u00b7 500 \u00b7 0 \u00b7 +1 PLAY",
                       20, ui::at(Align::bottom, {0, 46}, {1100, 28}), ui::theme().text_dim);
  lot.historyText = label(table, s(rn::historyText), "", 22,
                          ui::at(Align::bottom, {0, 14}, {1100, 30}), ui::theme().gold);

  // The prize panel: over the buttons, so the next play waits until the panel closes.
  GameObject* prize = ui::make_rect(panel, s(rn::cardRewardPanel), ui::fill());
  prize->add_component<eng::Image>().color = Color(0, 0, 0, 0.001f);  // takes the taps
  GameObject* banner = ui::make_panel(prize, "PrizeBanner", ui::centered({620, 150}, {0, -190}),
                                      Color::hex(0x241a3d), 30, true);
  ui::image_of(banner)->border_width = 4;
  ui::image_of(banner)->border_color = ui::theme().gold;
  // Face 0 is only a starting picture; reading it relies on the card loop having filled
  // rewardImages.
  lot.rewardMain = ui::make_sprite(banner, "rewardMain", ui::at(Align::left, {30, 0}, {86, 124}),
                                   lot.rewardImages[0]);
  label(banner, "PrizeCaption", "YOU WON", 26, ui::centered({400, 34}, {60, 30}),
        ui::theme().text_dim);
  lot.cardText =
      label(banner, s(rn::cardText), "", 48, ui::centered({440, 60}, {60, -18}), ui::theme().gold);
  prize->set_active(false);
  lot.rewardPanel = prize;
  GameObject* burst = ui::make_rect(panel, "cardCoinBurst", ui::fill());
  // Takes child index 0, so that the emitter made next becomes child 1, where
  // coincollectingParticle is documented to have it.
  ui::make_rect(burst, "Anchor", ui::centered({10, 10}));
  ui::make_rect(burst, "Burst", ui::centered({10, 10}, {0, -150}))->add_component<CoinBurst>();
  lot.coincollectingParticle = burst;
  burst->set_active(false);
  panel->set_active(false);
  return panel;
}

}  // namespace reward_screens
