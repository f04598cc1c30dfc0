/*
 * Runs the card lottery, from paying for a play to showing the prize. SpinNow takes one play and
 * starts StartGame, which runs ShuffleCards beside it, then ends the shuffle and unlocks the
 * cards. Select_Card pays the prize and turns the cards over, and Close_reward_Pannel finishes the
 * show and closes the panel. The flags shuffling_ and picking_ mark the two stages of a play; the
 * buttons and the refund on closing depend on them, so they must change before the buttons are
 * refreshed. The number of plays left is kept in the saved preference cardavailble.
 */
#include "rewards/card_deck_lottery.h"

#include <engine/random.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_rect_transform.h>

#include <string>
#include <utility>

#include "rewards/card_flip.h"
#include "rewards/coin_burst.h"
#include "rewards/reward_history.h"
#include "rewards/reward_manager.h"
#include "rewards/reward_names.h"
#include "rewards/reward_sounds.h"
#include "rewards/reward_video.h"
#include "rewards/timed_note.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace {

namespace rn = reward_names;

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void enable(eng::Component* c, bool on) {
  if (c) c->set_enabled(on);
}

constexpr eng::Color kDimmed{0.55f, 0.55f, 0.6f, 1};

}  // namespace

std::string CardDeckLottery::PrizeText(int a) {
  // Tested before the prize table, because this card has an entry there too but wins a play, not
  // coins. A number outside the table gives an empty text.
  if (a == kExtraPlayCard) return "1" + std::string(rn::SpinSuffix);
  if (a >= 0 && a < static_cast<int>(kPrizes.size()))
    return std::to_string(kPrizes[a]) + std::string(rn::CoinsSuffix);
  return "";
}

void CardDeckLottery::on_create() { Instance = this; }

void CardDeckLottery::on_start() { Instance = this; }

void CardDeckLottery::on_enable() {
  Instance = this;
  // Cleared before CheckBtnEnable below, which decides from the state of play whether the spin and
  // back buttons show.
  shuffling_ = picking_ = false;
  reward_sounds::card_music();
  reward_sounds::card_flip();
  set_cards_interactable(false);
  set_card_pictures(mainSprite);
  CheckBtnEnable();
  enable(scaleAnim, false);
  enable(cardAnim, true);
  show(TapCardText, false);
  show(rewardPanel, false);
  show(coincollectingParticle, false);
}

void CardDeckLottery::on_disable() {
  // A play that the panel's going away cut short, before a card was picked, is given back.
  if (playing()) pref_keys::cardavailble.set(pref_keys::cardavailble.get() + 1);
  // Must follow the refund test, which reads these flags. With 3 plays, a spin leaves 2 and
  // closing during the shuffle makes it 3 again; after a card is picked nothing is refunded.
  shuffling_ = picking_ = false;
  reward_sounds::menu_music();
}

void CardDeckLottery::set_cards_interactable(bool on) {
  for (eng::GameObject* c : buttons)
    if (auto* b = eng::ui::button_of(c)) b->interactable = on;
}

// Also resets the tint to white, so cards dimmed in the last reveal start the next play at full
// brightness.
void CardDeckLottery::set_card_pictures(const eng::Sprite& s) {
  for (eng::GameObject* c : buttons)
    if (auto* img = eng::ui::image_of(c)) {
      img->sprite = s;
      img->color = eng::Color(1, 1, 1, 1);
    }
}

void CardDeckLottery::refresh_texts() {
  eng::ui::set_text(countText, std::to_string(pref_keys::cardavailble.get()));
  eng::ui::set_text(historyText, reward_history::line(pref_keys::CardHistory));
  // No way back is offered during a play. Since this is worked out only here, call refresh_texts
  // after each change of the flags.
  show(backBtn, !playing());
}

// With no plays left, the spin button gives way to the two ways of getting one. With plays left,
// it shows only between plays, together with its spoken or musical cue.
void CardDeckLottery::CheckBtnEnable() {
  if (pref_keys::cardavailble.get() <= 0) {
    show(spinBtn, false);
    show(getSpin, true);
    show(buySpin, true);
  } else {
    show(spinBtn, !playing());
    if (!playing()) reward_sounds::spin_card();
    show(getSpin, false);
    show(buySpin, false);
  }
  refresh_texts();
}

void CardDeckLottery::SpinNow() {
  // A second tap during a play is refused here, before it could take another play from the count.
  if (playing() || pref_keys::cardavailble.get() <= 0) return;
  reward_sounds::button_click();
  pref_keys::cardavailble.set(pref_keys::cardavailble.get() - 1);
  // Has to be set before the sequence starts: ShuffleCards loops only while this is true and would
  // otherwise end at once.
  shuffling_ = true;
  show(rewardPanel, false);
  set_card_pictures(mainSprite);
  start_sequence(StartGame());
  reward_sounds::card_spinning();
  // Every second card (indexes 1, 3, 5 and so on) gets the shuffle picture over the main one set
  // above; StartGame puts the main picture back.
  for (size_t i = 1; i < buttons.size(); i += 2)
    if (auto* img = eng::ui::image_of(buttons[i])) img->sprite = shuffleSprite;
  show(spinBtn, false);
  enable(cardAnim, false);
  enable(scaleAnim, true);
  set_cards_interactable(false);
  refresh_texts();
}

eng::Sequence CardDeckLottery::StartGame() {
  start_sequence(ShuffleCards());
  co_await eng::wait_realtime(kShuffleSeconds);
  enable(cardAnim, false);
  enable(scaleAnim, false);
  set_card_pictures(mainSprite);
  for (eng::GameObject* c : buttons) c->transform().set_local_scale({1, 1, 1});
  show(TapCardText, true);
  reward_sounds::tap_on_card();
  // Only the shuffle stops here; this sequence goes on to unlock the cards.
  shuffling_ = false;
  // Raised before the cards are unlocked, because Select_Card ignores taps while it is false, and
  // before refresh_texts, so the back button stays hidden.
  picking_ = true;
  set_cards_interactable(true);
  refresh_texts();
}

eng::Sequence CardDeckLottery::ShuffleCards() {
  while (shuffling_) {
    co_await eng::wait(kSwapSeconds);
    // StartGame may have ended the shuffle during the wait; without this second look, one more
    // pass would move cards the player can already tap.
    if (!shuffling_) break;
    // One Fisher–Yates pass over the cards' places on screen; each card keeps its value.
    for (int n = static_cast<int>(buttons.size()); n >= 2; --n) {
      const int k = eng::random().range(0, n);
      eng::RectTransform* a = eng::ui::rect_of(buttons[n - 1]);
      eng::RectTransform* b = eng::ui::rect_of(buttons[k]);
      // Drawing the card's own place leaves it where it is, which a fair shuffle must allow.
      if (!a || !b || a == b) continue;
      const eng::Vec2 pa = a->anchored_position();
      a->set_anchored_position(b->anchored_position());
      b->set_anchored_position(pa);
      // The tilt belongs to the place, not to the card, so it is swapped along with the position
      // and the layout looks the same after each pass.
      const eng::Vec3 ra = buttons[n - 1]->transform().local_euler();
      buttons[n - 1]->transform().set_local_euler(buttons[k]->transform().local_euler());
      buttons[k]->transform().set_local_euler(ra);
    }
  }
}

// The number a belongs to the card itself and indexes the prizes, the pictures and the buttons
// alike. This works after a shuffle because only places on screen were swapped, never the order of
// the list.
void CardDeckLottery::Select_Card(int a) {
  if (!picking_) return;
  // Cleared before anything is paid, so a second tap finds the pick closed and wins nothing.
  picking_ = false;
  if (a >= 0 && a < static_cast<int>(kPrizes.size())) {
    // The prize is paid at once, not after the show, so closing the panel early does not lose it.
    if (kPrizes[a] > 0) my_SaveData::Coins += kPrizes[a];
    if (a == kExtraPlayCard) pref_keys::cardavailble.set(pref_keys::cardavailble.get() + 1);
    eng::ui::set_text(cardText, PrizeText(a));
    reward_history::add(pref_keys::CardHistory, a == kExtraPlayCard ? std::string(rn::OneSpin)
                                                                    : std::to_string(kPrizes[a]));
  }
  set_cards_interactable(false);
  show(TapCardText, false);
  // The card picked turns over; the others follow, dimmed, so the player sees every prize.
  for (size_t i = 0; i < buttons.size(); ++i) {
    auto* flip = buttons[i]->get_component<CardFlip>();
    // A card without a flip component or a prize picture stays face down.
    if (!flip || i >= rewardImages.size()) continue;
    flip->Flip(rewardImages[i], static_cast<int>(i) == a ? eng::Color(1, 1, 1, 1) : kDimmed);
  }
  if (a >= 0 && a < static_cast<int>(rewardImages.size()))
    if (auto* img = eng::ui::image_of(rewardMain)) img->sprite = rewardImages[a];
  show(rewardPanel, true);
  reward_sounds::card_open();
  // Set before the closing sequence starts, which reads it after its first wait to choose whether
  // coins fly.
  rewardKey = a;
  CheckBtnEnable();
  start_sequence(Close_reward_Pannel());
}

// Only the show is left here, as the prize is already paid: the coin effect starts after 2 seconds
// and the panel closes 4 seconds later, 6 in all.
eng::Sequence CardDeckLottery::Close_reward_Pannel() {
  co_await eng::wait(2);
  // An empty card or an extra play brings no coins, so neither the burst nor the coin sound is
  // played.
  if (rewardKey != kEmptyCard && rewardKey != kExtraPlayCard) {
    show(coincollectingParticle, true);
    if (coincollectingParticle) {
      auto kids = coincollectingParticle->children();
      // The burst is looked up on the second child, so the order of the children under this object
      // matters.
      if (kids.size() > 1)
        if (auto* burst = kids[1]->get_component<CoinBurst>()) burst->Play();
    }
    reward_sounds::get_coin();
  }
  co_await eng::wait(4);
  show(rewardPanel, false);
  show(coincollectingParticle, false);
  show(cardPannel, false);
}

// Adds a play without charging coins, then refreshes the buttons so that the spin button can come
// back.
void CardDeckLottery::GetSpinFree() {
  pref_keys::cardavailble.set(pref_keys::cardavailble.get() + 1);
  CheckBtnEnable();
}

void CardDeckLottery::BuySpin() {
  reward_sounds::button_click();
  // Having exactly the price is enough and leaves 0 coins. With less, nothing is taken and the
  // note is shown instead.
  if (my_SaveData::Coins.get() >= kPlayPrice) {
    pref_keys::cardavailble.set(pref_keys::cardavailble.get() + 1);
    my_SaveData::Coins -= kPlayPrice;
  } else {
    TimedNote::show(coinsNote, 2.0f);
  }
  CheckBtnEnable();
}

void CardDeckLottery::VideoPlayClick() {
  // Only asks for the video; the count of plays is not touched here.
  reward_video::request(RewardManager::kCardPlay, videoNote);
}

void CardDeckLottery::Back() {
  if (playing()) return;
  reward_sounds::button_click();
  show(cardPannel, false);
}
