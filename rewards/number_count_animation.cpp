/*
 * Being enabled starts everything: the won amount is read from the stop detector, paid through the
 * lottery and then counted up on screen. Payment comes before the animation, so closing the panel
 * mid-count loses no coins.
 */
#include "rewards/number_count_animation.h"

#include <engine/time.h>
#include <engine/ui_builders.h>

#include <cmath>
#include <string>

#include "rewards/lottery_horizontal.h"
#include "rewards/reward_names.h"
#include "rewards/reward_sounds.h"
#include "rewards/triggering_script.h"
#include "state/my_save_data.h"

int NumberCountAnimation::shown_at(int target, float elapsed, float duration) {
  // Avoids dividing by zero. Otherwise a target of 1000 at 0.5 of 2 seconds shows 250.
  if (duration <= 0) return target;
  return static_cast<int>(std::nearbyint(static_cast<double>(target) * elapsed / duration));
}

void NumberCountAnimation::on_enable() {
  if (TriggeringScript::Instance) {
    targetCount = TriggeringScript::Instance->rewardprize;
    // The lottery holds whether this result has been paid; a second showing pays nothing.
    if (LotteryHorizontal::Instance) LotteryHorizontal::Instance->PayResult();
  }
  Instance = this;
  countText = game_object();
  StartCountAnimation();
}

void NumberCountAnimation::on_disable() { reward_sounds::coin_count(false); }

void NumberCountAnimation::StartCountAnimation() {
  // Two running counts would overwrite each other's text.
  stop_all_sequences();
  if (Done) Done->set_active(false);
  start_sequence(Count());
}

eng::Sequence NumberCountAnimation::Count() {
  float elapsed = 0;
  while (elapsed < animationDuration) {
    reward_sounds::coin_count(true);
    eng::ui::set_text(countText, std::to_string(shown_at(targetCount, elapsed, animationDuration)) +
                                     std::string(reward_names::DollarSuffix));
    // Unscaled time keeps the count moving while the game is paused.
    elapsed += eng::time().unscaled_delta_time;
    co_await eng::next_frame();
  }
  reward_sounds::coin_count(false);
  // The loop ends before showing the full amount, so it is written here exactly.
  eng::ui::set_text(countText,
                    std::to_string(targetCount) + std::string(reward_names::DollarSuffix));
  if (Done) Done->set_active(true);
}
