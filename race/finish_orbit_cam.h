#pragma once
// FinishOrbitCam: the second finish camera. While shown it swings slowly round the player's
// bike at the finish, close and a little above, looking at the rider (real time, so a slowed
// game does not slow the shot). The swing stays small: the side-view world is drawn for
// cameras that look along the lanes. It sits on the camera object `finalCam2`.
#include <engine/component.h>

class FinishOrbitCam : public eng::Component {
 public:
  float radius = 7.5f;   ///< world units from the bike, in the ground plane
  float height = 2.0f;   ///< over the point looked at
  float look_up = 0.9f;  ///< the point looked at, over the bike's origin
  float sweep = 70;      ///< degrees swept round the bike, from the viewer's side
  float seconds = 8;     ///< real seconds of the sweep

  void on_enable() override;
  void on_late_update() override;

 private:
  /// Places the camera for the sweep's fraction `t` (0..1).
  void place(float t);
  float clock_ = 0;
};
