/*
 * Creation registers three calls by name, and start sets two things going: the icon's cycle, in
 * which shrinking and growing each schedule the other, and a single delayed call that fills the
 * name label. Separately, each frame of a running race updates the time and distance and refreshes
 * the text.
 */
#include "race/biker_details.h"

#include <engine/object.h>
#include <engine/random.h>
#include <engine/time.h>
#include <engine/tween.h>
#include <engine/ui_text.h>
#include <engine/ui_text_label_3d.h>

#include <cmath>

#include "race/level_data.h"
#include "race/race_manager.h"
#include "race/race_names.h"

void BikerDetails::on_create() {
  register_operation(std::string(race_names::ShowNamesIcon), [this] { ShowNamesIcon(); });
  register_operation(std::string(race_names::TweenIconZero), [this] { TweenIconZero(); });
  register_operation(std::string(race_names::TweenIconOne), [this] { TweenIconOne(); });
}

void BikerDetails::on_start() {
  if (iconHolder) TweenIconZero();
  invoke(std::string(race_names::ShowNamesIcon), kNameDelay);
}

void BikerDetails::on_update() {
  if (!RaceManager::_instance || !RaceManager::_instance->isRaceStarted) return;
  if (!stopCurrentTime) currentTime += eng::time().delta_time;
  // With no level or finish point, the last distance is kept.
  if (LevelData::_instance.has_value() && LevelData::_instance->finishPoint)
    distance = eng::Vec3::distance(transform().position(),
                                   LevelData::_instance->finishPoint->transform().position());
  if (!distanceTxt) return;
  const long whole = std::lround(distance);
  // The empty test forces the first text: an unnamed racer at distance 0.3 rounds to 0 and would
  // otherwise match the initial values.
  if (shown_text_.empty() || whole != shown_distance_ || name != shown_name_) {
    shown_text_ = distance_text(name, distance);
    shown_distance_ = whole;
    shown_name_ = name;
  }
  // Comparing with the label itself also restores text that something else has overwritten.
  if (distanceTxt->text != shown_text_) distanceTxt->text = shown_text_;
}

std::string BikerDetails::distance_text(const std::string& name, float distance) {
  return name + std::string(race_names::DistanceSeparator) + std::to_string(std::lround(distance));
}

void BikerDetails::ShowNamesIcon() {
  if (meshText) meshText->text = name;
}

void BikerDetails::TweenIconZero() {
  if (!iconHolder) return;
  eng::tween::scale_to(iconHolder, eng::tween::args("x", 0, "y", 0, "time", kIconTweenSeconds,
                                                    "easetype", "linear", "looptype", "none"));
  // The delay runs from the start of the shrinking, so the icon is fully gone for 0.2 s less: a
  // draw of 5 gives 4.8 s.
  invoke(std::string(race_names::TweenIconOne),
         eng::random().range(kIconHiddenMin, kIconHiddenMax));
}

void BikerDetails::TweenIconOne() {
  if (!iconHolder) return;
  eng::tween::scale_to(
      iconHolder, eng::tween::args("x", kIconShownScale, "y", kIconShownScale, "time",
                                   kIconTweenSeconds, "easetype", "linear", "looptype", "none"));
  invoke(std::string(race_names::TweenIconZero), kIconShownSeconds);
  canShowIcon = true;
}
