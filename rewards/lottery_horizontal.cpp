/*
 * Runs one lottery play from ticket to payment. StartScrolling takes a ticket and starts the
 * strip, on_update moves it until the time is up, and the stop detector then settles the prize.
 * After a short delay the result panel appears, and its counter calls PayResult; Done ends the
 * play. `StartBtnCheck` spans the whole play, `isScrolling` only the movement, and `result_paid_`
 * is false only between the stop and the payment.
 */
#include "rewards/lottery_horizontal.h"

#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_rect_transform.h>

#include <string>

#include "rewards/reward_history.h"
#include "rewards/reward_manager.h"
#include "rewards/reward_names.h"
#include "rewards/reward_sounds.h"
#include "rewards/reward_video.h"
#include "rewards/timed_note.h"
#include "rewards/triggering_script.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace {

namespace rn = reward_names;

// Accepts null, so objects the scene leaves unset are skipped.
void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

void LotteryHorizontal::on_create() { Instance = this; }

void LotteryHorizontal::on_start() {
  Instance = this;
  itemDegree = 30;
}

void LotteryHorizontal::on_enable() {
  Instance = this;
  updateUi();
  reward_sounds::lottery_music();
}

void LotteryHorizontal::on_disable() {
  // Covers two moments: the strip still moving, and the strip stopped with its result not yet
  // paid. Once the result is paid, neither holds and closing pays nothing.
  if (isScrolling || !result_paid_) {
    // Closed mid-play: the strip stops where it is and its card is paid now.
    isScrolling = false;
    if (TriggeringScript::Instance) TriggeringScript::Instance->Settle();
    // The flag is still true while the strip moves, and PayResult would return at once without
    // this reset. Settle must come first, as PayResult reads the prize it records.
    result_paid_ = false;
    PayResult();
  }
  // Done may never be pressed on a panel closed this way; left set, the flag would keep the start
  // and back buttons hidden at the next opening.
  StartBtnCheck = false;
  set_sound(false);
  show(ResultantPanel, false);
  reward_sounds::menu_music();
}

void LotteryHorizontal::set_sound(bool on) { show(sound, on); }

void LotteryHorizontal::refresh_texts() {
  eng::ui::set_text(lotteryAvailableText, std::to_string(pref_keys::lotteryavailabe.get()));
  eng::ui::set_text(historyText, reward_history::line(pref_keys::SlotHistory));
  show(backBtn, !StartBtnCheck);
}

void LotteryHorizontal::updateUi() {
  const bool has = pref_keys::lotteryavailabe.get() > 0;
  show(startlotery, has && !StartBtnCheck);
  // No buying while a play is open: the buttons come back with Done.
  show(watchadbutton, !has && !StartBtnCheck);
  show(buySpin, !has && !StartBtnCheck);
  refresh_texts();
}

void LotteryHorizontal::StartScrolling() {
  reward_sounds::button_click();
  // `StartBtnCheck` also blocks a second start after the strip has stopped, until Done.
  if (StartBtnCheck || isScrolling) return;
  if (pref_keys::lotteryavailabe.get() <= 0) {
    updateUi();
    return;
  }
  // The ticket goes now, with the play.
  pref_keys::lotteryavailabe.set(pref_keys::lotteryavailabe.get() - 1);
  // The strip moves by scaled time, so a game left paused at scale 0 would never finish the play.
  eng::time().time_scale = 1;
  isScrolling = true;
  timer = 0;
  StartBtnCheck = true;
  result_paid_ = true;  // nothing to pay until this play stops
  if (TriggeringScript::Instance) TriggeringScript::Instance->Clear();
  set_sound(true);
  updateUi();
}

void LotteryHorizontal::on_update() {
  if (StartBtnCheck) show(startlotery, false);
  if (!isScrolling) return;
  const float dt = eng::time().delta_time;
  timer += dt;
  // The timer is checked before the strip moves, so the position settled here is the one last
  // shown.
  if (timer >= scrollDuration) {
    isScrolling = false;
    set_sound(false);
    if (TriggeringScript::Instance) TriggeringScript::Instance->Settle();
    result_paid_ = false;
    start_sequence(resultantpaneltruefunc());
    return;
  }
  // The timer has already advanced, so a play without a strip still ends.
  if (!scrollRect || !scrollRect->content) return;
  const float width = eng::ui::rect_of(scrollRect->content->game_object())->rect().w;
  if (width <= 0) return;
  // Converts units to a fraction of the content: at speed 100, width 2000 and a 0.02 s frame, the
  // step is 2 / 2000 = 0.001.
  float position = scrollRect->horizontal_normalized_position() + dt * scrollSpeed / width;
  if (position >= 1) {
    scrollRect->set_horizontal_normalized_position(0);
    // With a duration of 4, reaching 1.01 gives back 0.01 * 4 = 0.04 seconds.
    timer -= (position - 1) * scrollDuration;  // a wrap lengthens the play
    position = 0;
  }
  scrollRect->set_horizontal_normalized_position(position);
}

eng::Sequence LotteryHorizontal::resultantpaneltruefunc() {
  co_await eng::wait_realtime(kResultDelay);
  show(ResultantPanel, true);
}

// Safe to call repeatedly: only the first call after a stop pays. A prize of 0 adds no coins but
// still enters the history as "0".
void LotteryHorizontal::PayResult() {
  if (result_paid_) return;
  result_paid_ = true;
  const int amount = TriggeringScript::Instance ? TriggeringScript::Instance->rewardprize : 0;
  if (amount > 0) my_SaveData::Coins += amount;
  reward_history::add(pref_keys::SlotHistory, std::to_string(amount));
  refresh_texts();
}

void LotteryHorizontal::Done() {
  reward_sounds::get_coin();
  show(ResultantPanel, false);
  // Cleared before updateUi, which reads it to decide which buttons return.
  StartBtnCheck = false;
  updateUi();
  set_sound(false);
  show(horizentalPannel, false);
  show(getNow, false);
  eng::time().time_scale = 1;
}

void LotteryHorizontal::watchAdforlottery() {
  pref_keys::lotteryavailabe.set(pref_keys::lotteryavailabe.get() + 1);
  updateUi();
  eng::ui::set_text(timeText, std::string(rn::GetReward1));
}

void LotteryHorizontal::BuyLottery() {
  reward_sounds::button_click();
  // A balance of exactly 1000 buys a ticket and leaves 0.
  if (my_SaveData::Coins.get() >= kTicketPrice) {
    my_SaveData::Coins -= kTicketPrice;
    pref_keys::lotteryavailabe.set(pref_keys::lotteryavailabe.get() + 1);
    updateUi();
    eng::ui::set_text(timeText, std::string(rn::GetReward2));
  } else {
    TimedNote::show(coinsNote, 2.0f);
  }
}

void LotteryHorizontal::GetRewardBtn() { start_sequence(GetRewardFunc()); }

eng::Sequence LotteryHorizontal::GetRewardFunc() {
  co_await eng::wait_realtime(10);
  RewardFunc();
}

// Only looks up the amount for the recorded prize and adds no coins. An index outside the table
// leaves `rewardprize` as it was.
void LotteryHorizontal::RewardFunc() {
  if (!TriggeringScript::Instance) return;
  TriggeringScript& t = *TriggeringScript::Instance;
  if (t.prize >= 0 && t.prize < static_cast<int>(TriggeringScript::kPrizes.size()))
    t.rewardprize = TriggeringScript::kPrizes[t.prize];
}

void LotteryHorizontal::VideoTicketClick() {
  reward_video::request(RewardManager::kLotteryTicket, videoNote);
}

void LotteryHorizontal::Back() {
  if (StartBtnCheck) return;
  reward_sounds::button_click();
  show(horizentalPannel, false);
}

void LotteryHorizontal::ShowCard(int index) {
  eng::Image* img = eng::ui::image_of(rewardPannel);
  if (!img) return;
  if (index >= 0 && index < static_cast<int>(cardImage.size())) {
    img->sprite = cardImage[index];
    img->color = eng::Color(1, 1, 1, 1);
  } else {
    // No such card: the image turns transparent but stays active and keeps its old sprite.
    img->color = eng::Color(1, 1, 1, 0);
  }
}
