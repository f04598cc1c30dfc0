#pragma once
// The finish of a race: on each level object, LevelCompleteTrigger on its finish trigger,
// pointed at the level's finish camera point, with the finish effects (confetti fired from
// both gantry posts); and the two finish cameras of the race scene. Everything is built hidden;
// call the builders inside the scene build.
#include <memory>

#include "state/level_file.h"

namespace eng {
class GameObject;
}
class GameManager;

/// Adds the finish behaviour to `finish` (the "FinishCollider" object) and the effects next to
/// it (under its parent).
void add_finish_trigger(eng::GameObject* finish, eng::GameObject* finish_cam_pos,
                        const LevelFile& level);

/// Fills GameManager's `finalCam1` (a screen framing: bars, "FINISH!" and the player's place)
/// and `finalCam2` (a camera circling the finished bike), making them if they are missing.
void build_finish_cameras(GameManager& gm, LevelTheme theme);
