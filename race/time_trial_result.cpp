/*
 * Turns the results page into a time trial's page and judges the ride. build makes the panel once,
 * wires its pictures and texts into a TimeTrialResult and leaves it hidden; finished later fills
 * it and shows it. The medal times come from a table loaded on first use, and record_finish turns
 * them and the ride's seconds into a medal, the best time and a new-best flag. Those three drive
 * the texts, the sound and the analytics event.
 */
#include "race/time_trial_result.h"

#include <engine/log.h>
#include <engine/ui.h>

#include <cstdio>
#include <string>

#include "race/level_complete.h"
#include "race/race_sounds.h"
#include "services/analytics_events.h"
#include "services/analytics_service.h"
#include "state/medal_times.h"
#include "state/time_trial.h"
#include "ui/medal_art.h"

namespace ui = eng::ui;
using eng::Align;
using eng::Color;
using eng::GameObject;

namespace {

// Accepts null, so a page that lacks one of its parts can still be filled in.
void show(GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void show_text_object(eng::Text* t, bool on) {
  if (t && t->game_object()) t->game_object()->set_active(on);
}

// Two decimals, rounded: 83.456 becomes "83.46 S".
std::string seconds_text(float s) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f S", static_cast<double>(s));
  return buf;
}

// The medal times, read once; a bad file is reported once and wins no medals.
const MedalTimes* medal_times() {
  // The lambda runs only on the first call. The result is kept either way, so a failed load is not
  // tried again until the game restarts.
  static const ContentResult<MedalTimes> times = [] {
    auto t = MedalTimes::load();
    if (!t) eng::error_log(t.error());
    return t;
  }();
  // Points into the static result, so callers may keep the pointer; null means the table could not
  // be loaded.
  return times ? &times.value() : nullptr;
}

const Color kGold = Color::hex(0xffc93c);

}  // namespace

void TimeTrialResult::finished(LevelComplete& page, int level, float seconds) {
  const MedalTimes* times = medal_times();
  MedalTimes::Level level_times;
  // Levels count from 1 and the table from 0: level 1 reads levels[0]. A level outside the table
  // leaves level_times at its defaults.
  if (times && level >= 1 && level <= MedalTimes::kLevels) level_times = times->levels[level - 1];
  // Without a table record_finish is not called, and the Finish is made from the ride's seconds
  // alone.
  const time_trial::Finish f =
      times ? time_trial::record_finish(level, seconds, level_times) : time_trial::Finish{seconds};

  show(rewardBox, false);
  game_object()->set_active(true);
  if (medal) medal->sprite = medal_art::medal_icon(static_cast<int>(f.medal));
  if (timeText) timeText->text = seconds_text(seconds);
  if (medalText) {
    medalText->text =
        f.medal == Medal::none ? "NO MEDAL" : std::string(medal_name(f.medal)) + " MEDAL";
  }
  // Reads "NEW BEST 58.90 S" after a record and "BEST 58.90 S" otherwise.
  if (bestText) bestText->text = (f.new_best ? "NEW BEST " : "BEST ") + seconds_text(f.best);

  // The medal times under the finishing row, where a lost race says what it needed.
  if (page.completeHelpTxt && times) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "GOLD %.2f S   SILVER %.2f S   BRONZE %.2f S",
                  static_cast<double>(level_times.gold), static_cast<double>(level_times.silver),
                  static_cast<double>(level_times.bronze));
    page.completeHelpTxt->text = buf;
    show_text_object(page.completeHelpTxt, true);
  }
  if (page.levelcompleteImg)
    if (GameObject* title = page.levelcompleteImg->child("BannerText"))
      ui::set_text(title, "TIME TRIAL");
  // Reaching the end counts as completing the trial, so the completed banner shows even without a
  // medal; only the sound below tells the two apart.
  show(page.levelcompleteImg, true);
  show(page.levelFailedImg, false);
  show(page.continueBtn, false);
  show(page.twoXRewardBtn, false);
  show(page.retryBtn, true);
  show(page.homeBtn, true);
  race_sounds::play(f.medal == Medal::none ? race_sounds::FailedSound : race_sounds::WinSound);
  if (f.medal != Medal::none)
    AnalyticsService::LogEvent(analytics_events::medal_won(static_cast<int>(f.medal), level));
}

namespace time_trial_result {

// The component keeps plain pointers to the objects made here, and to the reward box it hides when
// a trial is finished.
void build(GameObject* card, GameObject* reward_box, eng::Vec2 at) {
  GameObject* panel = ui::make_panel(card, kPanel, ui::centered({330, 128}, at),
                                     Color::hex(0x101722, 0.88f), 22, false);
  ui::image_of(panel)->border_width = 2;
  ui::image_of(panel)->border_color = kGold.with_alpha(0.55f);
  auto& r = panel->add_component<TimeTrialResult>();
  r.rewardBox = reward_box;
  r.medal = ui::image_of(ui::make_sprite(
      panel, "timeTrialMedal", ui::at(Align::left, {8, 0}, {104, 104}), medal_art::medal_icon(0)));
  r.timeText = ui::text_of(ui::make_text(panel, "timeTrialTime", "", 40,
                                         ui::at(Align::right, {-16, 28}, {200, 46}),
                                         ui::theme().text, Align::right, true));
  r.medalText = ui::text_of(ui::make_text(panel, "timeTrialMedalText", "", 24,
                                          ui::at(Align::right, {-16, -10}, {200, 28}), kGold,
                                          Align::right, true));
  r.bestText = ui::text_of(ui::make_text(panel, "timeTrialBest", "", 22,
                                         ui::at(Align::right, {-16, -40}, {200, 28}),
                                         ui::theme().text_dim, Align::right, true));
  // "NEW BEST" plus a time is the longest text in this column and may not fit the 200-wide box at
  // full size.
  r.bestText->shrink_to_fit = true;
  // Stays hidden after ordinary races; finished() is what turns it on.
  panel->set_active(false);
}

}  // namespace time_trial_result
