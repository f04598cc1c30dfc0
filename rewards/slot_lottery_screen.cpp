// The slot lottery's screen: a strip of prize cards running under a gold pointer, the start,
// buy and video buttons with the tickets held, the odds and the last prizes, and the result
// panel that counts the prize up.
#include <engine/audio.h>
#include <engine/ui_builders.h>
#include <engine/ui_image.h>
#include <engine/ui_scroll_view.h>
#include <engine/ui_text.h>

#include <string>
#include <vector>

#include "audio/clip_library.h"
#include "rewards/coin_burst.h"
#include "rewards/coinmanager.h"
#include "rewards/coins_anim.h"
#include "rewards/lottery_horizontal.h"
#include "rewards/number_count_animation.h"
#include "rewards/reward_art.h"
#include "rewards/reward_labels.h"
#include "rewards/reward_names.h"
#include "rewards/reward_screens.h"
#include "rewards/strip_text_mask.h"
#include "rewards/triggering_script.h"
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

constexpr uint32_t kCardColours[10] = {0x2fbf62, 0x6b7a90, 0x19b5c9, 0x8a6b4a, 0x2f8fff,
                                       0xe5484d, 0x8e44d8, 0xff9f1c, 0x1f9e8e, 0xd9a21b};
// Card width and the gap between cards; the strip's viewport. The strip holds the ten cards
// and then the first six again, so the view at the strip's end is the view at its start and
// the wrap from 1 back to 0 is seamless: 16 × 150 + 15 × 20 = 2700 = 1700 (ten cards) + 1000.
constexpr float kCardW = 150, kGap = 20, kView = 1000, kFrame = 1160;
constexpr int kRepeat = 6;

// A card of the strip, built of shapes and a text so the strip's mask cuts it cleanly at the
// view's edges (pictures are only hidden whole).
GameObject* strip_card(GameObject* content, const std::string& name, int index) {
  const Color body = Color::hex(kCardColours[index]);
  GameObject* card = ui::make_panel(content, name, ui::sized({kCardW, 200}), body, 16, false);
  ui::image_of(card)->border_width = 5;
  ui::image_of(card)->border_color = ui::shade(body, -0.35f);
  ui::image_of(card)->gradient_bottom = ui::shade(body, -0.12f);
  ui::make_image(card, "Glow", ui::centered({92, 92}, {0, 30}), Color(1, 1, 1, 0.18f),
                 eng::ImageShape::circle);
  GameObject* coin = ui::make_image(card, "Coin", ui::centered({68, 68}, {0, 30}),
                                    Color::hex(0xffc21c), eng::ImageShape::circle);
  ui::image_of(coin)->border_width = 5;
  ui::image_of(coin)->border_color = Color::hex(0xc7860e);
  ui::make_image(coin, "Shine", ui::centered({14, 14}, {-12, 12}), Color(1, 1, 1, 0.7f),
                 eng::ImageShape::circle);
  label(card, "Amount", std::to_string(TriggeringScript::kPrizes[index]), 30,
        ui::centered({kCardW, 40}, {0, -56}));
  return card;
}

}  // namespace

GameObject* build_slot_lottery(GameObject* canvas) {
  GameObject* panel = ui::make_overlay(canvas, s(rn::horizentalPannel), Color::hex(0x05030d, 0.8f));
  auto& lot = panel->add_component<LotteryHorizontal>();
  lot.horizentalPannel = panel;
  lot.scrollSpeed = 1200;
  LotteryHorizontal* l = &lot;
  GameObject* stage = ui::make_panel(panel, "SlotStage", ui::centered({1180, 640}, {0, -20}),
                                     Color::hex(0x2a1048), 34, true);
  ui::image_of(stage)->gradient_bottom = Color::hex(0x140726);
  ui::image_of(stage)->border_width = 6;
  ui::image_of(stage)->border_color = ui::theme().gold;
  menu_widgets::page_title(panel, "LUCKY STRIP");
  GameObject* coins = menu_widgets::coin_counter(panel, "SlotCoins", "slotCoinsText",
                                                 ui::at(Align::top_right, {-30, -30}, {230, 58}));
  panel->add_component<Coinmanager>().coinsText = coins;
  lot.backBtn = menu_widgets::round_button(panel, s(rn::lotteryBackBtn), menu_art::back_icon(),
                                           ui::at(Align::top_left, {30, -26}, {72, 72}),
                                           ButtonStyle::dark, [l] { l->Back(); });

  // The strip in its frame.
  GameObject* frame = ui::make_panel(stage, "StripFrame", ui::centered({kFrame, 250}, {0, 100}),
                                     Color::hex(0x0b0616), 26, false);
  GameObject* view = ui::make_scroll_view(frame, s(rn::lotteryStrip), ui::centered({kView, 220}), 0,
                                          kGap, {0, 0, 10, 10}, Color(0, 0, 0, 0));
  ui::image_of(view)->raycast_target = false;  // the player cannot drag the strip
  lot.scrollRect = view->get_component<eng::ScrollView>();
  GameObject* content = ui::scroll_content(view);
  std::vector<GameObject*> strip_cards;
  for (int k = 0; k < 10 + kRepeat; ++k) {
    const int index = k % 10;
    const eng::Sprite pic = reward_art::strip_card(std::to_string(TriggeringScript::kPrizes[index]),
                                                   Color::hex(kCardColours[index]));
    if (k < 10) lot.cardImage.push_back(pic);
    GameObject* card = strip_card(content, "StripCard" + std::to_string(k), index);
    card->tag = std::to_string(index);
    strip_cards.push_back(card);
  }
  // Texts at the view's edges are drawn whole: the frame's dark ends cover what pokes out,
  // and the amounts of cards whose middle has left the view are hidden.
  constexpr float kCap = (kFrame - kView) / 2;
  for (float side : {-1.0f, 1.0f}) {
    ui::make_panel(frame, side < 0 ? "StripCapLeft" : "StripCapRight",
                   ui::centered({kCap, 238}, {side * (kView / 2 + kCap / 2), 0}),
                   Color::hex(0x0b0616), 20, false);
  }
  view->add_component<StripTextMask>().cards = strip_cards;
  GameObject* rim = ui::make_panel(frame, "StripRim", ui::fill(), Color(0, 0, 0, 0), 26, false);
  ui::image_of(rim)->border_width = 6;
  ui::image_of(rim)->border_color = Color::hex(0x7a4a12);
  // The pointer: a gold arrow over the strip's middle; the detector reads under its tip.
  GameObject* arrow = ui::make_sprite(frame, s(rn::arrowImage), ui::centered({56, 70}, {0, 140}),
                                      reward_art::pointer_arrow());
  lot.arrowImage = arrow;
  GameObject* tip = ui::make_rect(frame, "PointerTip", ui::centered({4, 220}));
  tip->add_component<TriggeringScript>().cards = strip_cards;
  ui::make_image(frame, "PointerLine", ui::centered({4, 226}), Color::hex(0xffc93c, 0.85f));
  GameObject* hum = ui::make_rect(panel, "slotSound", ui::centered({1, 1}));
  auto& src = hum->add_component<eng::AudioSource>();
  src.clip = audio::clip(audio::ClipId::card_spinning);
  src.loop = true;
  src.volume = 0.5f;
  hum->set_active(false);
  lot.sound = hum;

  // Tickets and the buttons.
  label(stage, "TicketsCaption", "TICKETS", 24, ui::centered({200, 30}, {-440, -90}),
        ui::theme().text_dim);
  lot.lotteryAvailableText = label(stage, s(rn::lotteryAvailableText), "0", 44,
                                   ui::centered({200, 52}, {-440, -130}), ui::theme().gold);
  lot.timeText = label(stage, s(rn::timeText), "", 26, ui::centered({300, 36}, {430, -110}),
                       ui::theme().success);
  lot.startlotery = menu_widgets::big_button(
      stage, s(rn::startlotery), "START", menu_art::play_icon(), ui::centered({300, 96}, {0, -120}),
      ButtonStyle::primary, [l] { l->StartScrolling(); });
  lot.buySpin = menu_widgets::big_button(stage, s(rn::lotteryBuy), "1000", menu_art::coin_icon(),
                                         ui::centered({220, 84}, {-130, -120}),
                                         ButtonStyle::success, [l] { l->BuyLottery(); });
  lot.watchadbutton = menu_widgets::big_button(
      stage, s(rn::watchadbutton), "FREE", menu_art::video_icon(),
      ui::centered({220, 84}, {130, -120}), ButtonStyle::secondary, [l] { l->VideoTicketClick(); });
  lot.coinsNote = label(stage, "slotCoinsNote", "Not enough coins", 24,
                        ui::centered({400, 30}, {0, -186}), ui::theme().danger);
  lot.coinsNote->set_active(false);
  lot.videoNote = label(stage, "slotVideoNote", s(rn::NoVideo), 24,
                        ui::centered({400, 30}, {0, -186}), ui::theme().danger);
  lot.videoNote->set_active(false);
  label(stage, s(rn::oddsText),
        "EACH CARD 1 IN 10 (10%): 25000 \u00b7 10000 \u00b7 5000 \u00b7 2500 \u00b7 1000 \u00b7 "
        "750 \u00b7 500 \u00b7 250 \u00b7 100 \u00b7 50",
        20, ui::at(Align::bottom, {0, 46}, {1100, 28}), ui::theme().text_dim);
  lot.historyText = label(stage, s(rn::historyText), "", 22,
                          ui::at(Align::bottom, {0, 14}, {1100, 30}), ui::theme().gold);

  // The result: the card won and its amount counting up, then Done.
  GameObject* result = ui::make_overlay(panel, s(rn::ResultantPanel), Color::hex(0x05030d, 0.6f));
  GameObject* box = menu_widgets::dialog(result, "SlotPrize", "YOU WON", {600, 430});
  lot.rewardPannel = ui::make_sprite(box, s(rn::lotteryRewardImage),
                                     ui::centered({120, 160}, {0, 60}), lot.cardImage[0], false);
  GameObject* count =
      label(box, s(rn::countText), "0 $", 56, ui::centered({500, 70}, {0, -64}), ui::theme().gold);
  GameObject* done = menu_widgets::big_button(
      box, s(rn::lotteryDone), "DONE", menu_art::check_icon(),
      ui::at(Align::bottom, {0, 24}, {260, 80}), ButtonStyle::success, [l] { l->Done(); });
  // Coins burst out of the prize as the count ends.
  GameObject* cheer = ui::make_rect(result, "slotCoinBurst", ui::centered({10, 10}, {0, 40}));
  cheer->add_component<CoinBurst>();
  cheer->add_component<CoinsAnim>();
  auto& counter = count->add_component<NumberCountAnimation>();
  counter.Done = done;
  done->set_active(false);
  result->set_active(false);
  lot.ResultantPanel = result;
  lot.getNow = nullptr;
  panel->set_active(false);
  return panel;
}

}  // namespace reward_screens
