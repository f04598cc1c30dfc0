/*
 * Runs a spin as two phases driven by on_update. OnSpinButtonClick takes one stored spin and calls
 * Spin, which draws the slice and sets isSpinning; after the full-speed turns isSpinningFianl
 * takes over, and at the stop OnFinishedSpin pays. on_disable reaches the same payout early. The
 * stored count is pref_keys::spinavailabe, and code here that changes it calls ButtonHandling
 * afterwards so the buttons agree. Spinner::Instance supplies the panel's objects and may be
 * absent; the draw and payout work without it.
 */
#include "rewards/spin_wheel_manager.h"

#include <engine/log.h>
#include <engine/random.h>
#include <engine/time.h>
#include <engine/ui_builders.h>
#include <engine/ui_button.h>
#include <engine/ui_rect_transform.h>
#include <engine/ui_text.h>

#include <cmath>
#include <string>

#include "rewards/coin_burst.h"
#include "rewards/reward_history.h"
#include "rewards/reward_manager.h"
#include "rewards/reward_names.h"
#include "rewards/reward_sounds.h"
#include "rewards/reward_video.h"
#include "rewards/spinner.h"
#include "rewards/timed_note.h"
#include "state/my_save_data.h"
#include "state/pref_keys.h"

namespace {

namespace rn = reward_names;

void show(eng::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void set_interactable(eng::GameObject* o, bool on) {
  if (auto* b = eng::ui::button_of(o)) b->interactable = on;
}

}  // namespace

// Scales the chances to shares of 1000 and walks their running total. Chances 1, 0, 3 give shares
// 250, 0, 750: r = 249 picks slice 0, r = 250 picks slice 2.
int SpinWheelManager::WeightedPick(const std::vector<SpinItem>& slices, int r) {
  long long sum = 0;
  // Summed in 64 bits so large chances cannot overflow an int.
  for (const SpinItem& s : slices) sum += s.chance > 0 ? s.chance : 0;
  if (sum <= 0) return -1;
  float acc = 0;
  int last = -1;
  for (size_t i = 0; i < slices.size(); ++i) {
    if (slices[i].chance <= 0) continue;
    acc += (1000.0f / static_cast<float>(sum)) * static_cast<float>(slices[i].chance);
    last = static_cast<int>(i);
    if (acc > static_cast<float>(r)) return last;
  }
  return last;  // single-precision shares may end a hair under 1000
}

std::string SpinWheelManager::SpinRefusal() const {
  if (items.size() < 3) return std::string(rn::MinimumItems);
  // The slow-down formula needs it to begin at exactly spinRounds - 2 turns. With 2 rounds the
  // first completed turn would already be past that point.
  if (spinRounds < 3) return std::string(rn::MinimumSpins);
  // A positive minimum speed also guarantees that the wheel reaches its final angle.
  if (spinSpeed <= 0 || minSpinSpeed <= 0) return std::string(rn::BadSpeed);
  // The drawn index is looked up in kPrizes, so each slice needs an entry there.
  if (items.size() > kPrizes.size())
    return "The wheel has " + std::to_string(items.size()) + " slices but prizes for " +
           std::to_string(kPrizes.size()) + ".";
  for (const SpinItem& s : items)
    if (s.chance < 0) return std::string(rn::NegativeChance);
  if (WeightedPick(items, 0) < 0) return "Every slice of the wheel has chance 0.";
  return "";
}

void SpinWheelManager::on_enable() {
  Instance = this;
  ButtonHandling();
}

void SpinWheelManager::on_start() {
  if (!items.empty()) itemDegree = 360.0f / static_cast<float>(items.size());
  ButtonHandling();
}

void SpinWheelManager::on_disable() {
  if (!IsWheelSpinning()) return;
  // The panel closed while the wheel turned: settle on the drawn slice and pay it now.
  isSpinning = isSpinningFianl = false;
  rotationSpin = finalRotation;
  set_wheel_angle(finalRotation);
  OnFinishedSpin();
  // OnFinishedSpin has just opened the prize pop-up; it is closed again because the player has
  // left.
  if (Spinner::Instance) show(Spinner::Instance->rewardPannel, false);
}

void SpinWheelManager::ButtonHandling() {
  if (!Spinner::Instance) return;
  Spinner& p = *Spinner::Instance;
  const bool has = pref_keys::spinavailabe.get() >= 1;
  set_interactable(p.spinNow, has);
  show(p.spinAdBtn, !has);
  show(p.spinlock, !has);
  show(p.spinunlock, has);
  show(p.clickSpin, has);
  show(p.buyBtn, !has);
  refresh_panel_texts();
}

void SpinWheelManager::refresh_panel_texts() {
  if (Spinner::Instance) Spinner::Instance->Refresh();
}

void SpinWheelManager::OnSpinButtonClick() {
  if (IsWheelSpinning()) return;
  if (pref_keys::spinavailabe.get() < 1) {
    ButtonHandling();
    return;
  }
  // Checked before the count is lowered, so a refused spin costs nothing.
  if (const std::string why = SpinRefusal(); !why.empty()) {
    eng::error_log(why);  // a misconfigured wheel: no spin is taken
    return;
  }
  pref_keys::spinavailabe.set(pref_keys::spinavailabe.get() - 1);
  ButtonHandling();
  Spin();
  eng::time().time_scale = 1;
}

// Draws the result and resets the motion. It takes no stored spin itself and does not check for a
// running one; OnSpinButtonClick does both.
void SpinWheelManager::Spin() {
  eng::time().time_scale = 1;
  if (const std::string why = SpinRefusal(); !why.empty()) {
    eng::error_log(why);
    return;
  }
  itemDegree = 360.0f / static_cast<float>(items.size());
  set_interactable(startButton, false);
  set_wheel_angle(0);
  set_handle_angle(0);
  mSpinCount = 0;
  rotationSpin = 0;
  selectedItem = WeightedPick(items, eng::random().range(0, 1000));
  // The middle of the drawn slice, between -360 and 0. Slice 4 of twelve gives -30 * 4.5 = -135.
  finalRotation = -itemDegree * (static_cast<float>(selectedItem) + 0.5f);
  tickSFXPlayed = false;
  isSpinning = true;
  isSpinningFianl = false;
  if (Spinner::Instance) show(Spinner::Instance->backbtn, false);
}

void SpinWheelManager::on_update() {
  if (!IsWheelSpinning()) return;
  const float dt = eng::time().delta_time;
  const float dir = reverseWheelRotation ? -1.0f : 1.0f;
  if (isSpinning) {
    rotationSpin -= spinSpeed * dt;
    if (rotationSpin <= -360) {
      rotationSpin += 360;
      ++mSpinCount;
      if (mSpinCount >= spinRounds - 2) {
        // Drops the overshoot of the last fast turn, so the slow-down distance starts at exactly
        // 0.
        rotationSpin = 0;
        isSpinning = false;
        isSpinningFianl = true;
        mFinalSpinSpeed = spinSpeed;
      }
    }
    set_wheel_angle(dir * rotationSpin);
    AdjustHandleRotation();
    return;
  }
  // Slowing: the speed falls linearly with the way travelled since the slow-down began.
  const float travelled = static_cast<float>(mSpinCount - spinRounds) * 360 + 720 - rotationSpin;
  // With 7 rounds and a final angle of -135 the way is 855 degrees. After one slow turn and 100
  // degrees more, travelled is -360 + 720 + 100 = 460. Halfway the default speeds give 40 + 360 *
  // 0.5 = 220.
  const float speed =
      minSpinSpeed + (spinSpeed - minSpinSpeed) * (1 - travelled / (720 - finalRotation));
  mFinalSpinSpeed = std::max(speed, minSpinSpeed);
  rotationSpin -= mFinalSpinSpeed * dt;
  // Wrapping ends once all rounds are done, letting the angle run down to finalRotation.
  if (mSpinCount < spinRounds && rotationSpin <= -360) {
    rotationSpin += 360;
    ++mSpinCount;
  }
  bool stopped = false;
  if (mSpinCount >= spinRounds && rotationSpin <= finalRotation) {
    rotationSpin = finalRotation;  // the pointer lands in the middle of the slice
    isSpinningFianl = false;
    stopped = true;
  }
  set_wheel_angle(dir * rotationSpin);
  if (handle) AdjustHandleRotation();
  // Called after the wheel and pointer have been set to their last position.
  if (stopped) OnFinishedSpin();
}

void SpinWheelManager::AdjustHandleRotation() {
  // The way into the current slice, from 0 up to itemDegree: at -100 with 30-degree slices it is
  // 10.
  float a = -std::fmod(rotationSpin, -itemDegree);
  if (a > itemDegree / 2) {
    // The second half of a slice rearms the tick and holds the pointer at rest. A stop in the
    // middle of a slice therefore also leaves it at 0.
    tickSFXPlayed = false;
    a = itemDegree / 2;
  }
  const float q = itemDegree / 4;
  const float side = reverseHandleRotation ? -1.0f : 1.0f;
  if (a > q) {
    // With 30-degree slices q is 7.5: the pointer rises to 45 at 7.5, is back to 30 at 10 and
    // reaches 0 at 15.
    set_handle_angle(side * (45 - (a - q) / q * 45));
  } else {
    set_handle_angle(side * (a / q * 45));
    if (!tickSFXPlayed) {
      if (beepAudio && beepAudio->clip) beepAudio->play_one_shot(beepAudio->clip);
      tickSFXPlayed = true;
    }
  }
}

void SpinWheelManager::OnFinishedSpin() {
  const int index = selectedItem;
  if (index >= 0 && index < static_cast<int>(kPrizes.size())) prize = kPrizes[index];
  if (index == kExtraSpinSlice) {
    // From here on a prize of 0 stands for the extra spin in the text, history, picture and coin
    // animation.
    prize = 0;
    pref_keys::spinavailabe.set(pref_keys::spinavailabe.get() + 1);
  }
  // Paid now, when the wheel stops: the pop-up only shows it.
  if (prize != 0) my_SaveData::Coins += prize;
  const std::string shown =
      prize == 0 ? std::string(rn::OneSpin) : std::to_string(prize) + std::string(rn::DollarSuffix);
  reward_history::add(pref_keys::WheelHistory,
                      prize == 0 ? std::string(rn::OneSpin) : std::to_string(prize));
  pref_keys::SpinTutorial.set(1);
  if (Spinner::Instance) {
    Spinner& p = *Spinner::Instance;
    eng::ui::set_text(p.rewardedText, shown);
    if (auto* img = eng::ui::image_of(p.prizePicture))
      img->sprite = prize == 0 ? p.spinPrizeSprite : p.coinPrizeSprite;
    show(p.getNow, true);
    show(p.rewardPannel, true);
  }
  set_interactable(startButton, true);
  ButtonHandling();
  if (winAudio && winAudio->clip) winAudio->play_one_shot(winAudio->clip);
}

void SpinWheelManager::GetReward() {
  reward_sounds::get_coin();
  // Hidden at once so the button cannot start the closing sequence twice.
  if (Spinner::Instance) show(Spinner::Instance->getNow, false);
  start_sequence(GetRewardCor());
}

eng::Sequence SpinWheelManager::GetRewardCor() {
  if (prize != 0 && Spinner::Instance) {
    Spinner& p = *Spinner::Instance;
    show(p.coinCollectAnim, true);
    if (p.coinCollectAnim)
      if (auto* burst = p.coinCollectAnim->get_component_in_children<CoinBurst>()) burst->Play();
  }
  co_await eng::wait(4);
  // The panel may have gone during the wait, so Instance is read again instead of keeping the
  // earlier reference.
  if (!Spinner::Instance) co_return;
  Spinner& p = *Spinner::Instance;
  show(p.coinCollectAnim, false);
  show(p.Menus, true);
  show(p.rewardPannel, false);
  show(p.spin12Wheel, false);
}

// Buys a stored spin without starting the wheel; holding exactly the price is enough.
void SpinWheelManager::SpinWithCoin() {
  reward_sounds::button_click();
  if (my_SaveData::Coins.get() < kSpinPrice) {
    if (Spinner::Instance) TimedNote::show(Spinner::Instance->coinsNote, 2.0f);
    return;
  }
  my_SaveData::Coins -= kSpinPrice;
  pref_keys::spinavailabe.set(pref_keys::spinavailabe.get() + 1);
  ButtonHandling();
}

// Adds the spin itself, whereas VideoSpinClick only sends the request.
void SpinWheelManager::WatchAdSpin() {
  pref_keys::spinavailabe.set(pref_keys::spinavailabe.get() + 1);
  ButtonHandling();
}

void SpinWheelManager::VideoSpinClick() {
  reward_video::request(RewardManager::kWheelSpin,
                        Spinner::Instance ? Spinner::Instance->videoNote : nullptr);
}

void SpinWheelManager::set_wheel_angle(float deg) {
  if (wheel) wheel->transform().set_local_euler({0, 0, deg});
}

void SpinWheelManager::set_handle_angle(float deg) {
  if (handle) handle->transform().set_local_euler({0, 0, deg});
}
