/*
 * Counts a note's time down in unscaled seconds, so a time scale of zero does not hold it.
 */
#include "rewards/timed_note.h"

#include <engine/time.h>

void TimedNote::show(eng::GameObject* note, float s) {
  if (!note) return;
  TimedNote* t = note->get_component<TimedNote>();
  if (!t) t = &note->add_component<TimedNote>();
  // Set before activation, since on_enable restarts left_ from seconds.
  t->seconds = s;
  t->left_ = s;
  note->set_active(true);
}

void TimedNote::on_enable() { left_ = seconds; }

void TimedNote::on_update() {
  left_ -= eng::time().unscaled_delta_time;
  if (left_ <= 0) game_object()->set_active(false);
}
