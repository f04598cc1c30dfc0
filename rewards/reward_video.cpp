/*
 * Plays the click, then requests the video; the note depends on whether one was ready just before
 * that request.
 */
#include "rewards/reward_video.h"

#include "rewards/ad_requests.h"
#include "rewards/reward_sounds.h"
#include "rewards/timed_note.h"

namespace reward_video {

void request(int reward_id, eng::GameObject* note) {
  reward_sounds::button_click();
  const bool ready = ad_requests::RewardedReady();
  ad_requests::ShowRewarded(reward_id);
  if (!ready && note) TimedNote::show(note, kNoteSeconds);
}

}  // namespace reward_video
