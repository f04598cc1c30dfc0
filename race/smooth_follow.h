#pragma once
// SmoothFollow: on the race camera rig (the parent of the race cameras). After every frame,
// while `setPlyaerBike` is true, the rig sits at the player's bike raised by `y_offSet` and
// pulled toward the viewer by `z_offSet`; its rotation is left alone. The finish line clears
// `setPlyaerBike` and `playerBike` to stop the following; a crash retargets `playerBike`.
#include <engine/component.h>
#include <engine/handle.h>

namespace eng {
class GameObject;
}

class SmoothFollow : public eng::Component {
 public:
  eng::Handle<eng::GameObject> playerBike;
  /// World units toward the viewer (−z) and upward.
  float z_offSet = 5;
  float y_offSet = 5;
  /// While true the rig follows `playerBike`.
  bool setPlyaerBike = false;

  /// Points the rig at GameManager's current player bike again and starts following (timed
  /// call "SetPlayerBike", so a bike swapped during setup is followed).
  void SetPlayerBike();

  void on_create() override;
  void on_start() override;
  void on_late_update() override;
};
