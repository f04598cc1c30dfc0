#pragma once
// RouteMap: the progress bar of the race screen. A horizontal bar with a start end and a
// finish end carries one marker for the player and one per computer rider; every frame each
// marker is placed along the bar by how much of its straight-line distance to the finish the
// racer has covered since the race began. There is no clamp: a racer farther from the finish
// than at the start sits left of the start end, one past the finish beyond the finish end.
//
// The markers and the bar ends are UI elements under one parent, so "horizontal position" is
// the x of their anchored positions there (an object without a RectTransform uses its world x).
#include <engine/component.h>

#include <vector>

namespace eng {
class GameObject;
}

class RouteMap : public eng::Component {
 public:
  static constexpr float kInitDelay = 0.2f;  ///< seconds after the map's first frame

  eng::GameObject* Bar_Player_Car = nullptr;  ///< the player's marker ("Player_Car_Map")
  eng::GameObject* GameFinish = nullptr;      ///< the finish ("FinishCollider")
  eng::GameObject* Bar_Start = nullptr;
  eng::GameObject* Bar_Finish = nullptr;
  /// One marker per computer rider, in the order of the race's rider list.
  std::vector<eng::GameObject*> Bar_AI_car_1;
  /// Reference distances: every rider's marker uses the last rider's start distance.
  float Aicar_1_TotalDis = 0;
  float Player_TotalDis = 0;

  /// Set-up once the riders exist: shows their markers, finds the player's marker and the
  /// finish by name when unset, and takes the reference distances.
  void init();
  /// Straight-line distance between the positions of two objects (0 when either is missing).
  static float CheckDistance(const eng::GameObject* startposi, const eng::GameObject* Finishposi);

  /// The marker's x along the bar for a distance to go `d` out of `total`.
  float marker_x(float d, float total) const;

  void on_create() override;
  void on_start() override;
  void on_update() override;
};
