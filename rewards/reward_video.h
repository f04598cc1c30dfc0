#pragma once
// The reward screens' video buttons: each asks for the rewarded video of its reward number
// through the game's one rewarded-video request (which records what is asked for in
// RewardManager). While no video is ready the button's note says so for a moment, and nothing
// is paid.
#include <engine/object.h>

namespace reward_video {

/// Seconds the "no video ready" note stays (real time).
inline constexpr float kNoteSeconds = 2.0f;

/// Asks for the video of `reward_id`; shows `note` (if any) when none is ready.
void request(int reward_id, eng::GameObject* note);

}  // namespace reward_video
