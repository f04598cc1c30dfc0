#pragma once
// AllBikeCam: eases a camera object toward a marker every frame. Each frame it covers the
// fraction (frame time × 15, at most 1) of the remaining distance, so at 1/60 s it closes a
// quarter of the gap per frame and at 1/15 s or slower it lands on the marker at once.
#include <engine/component.h>
#include <engine/object.h>

class AllBikeCam : public eng::Component {
 public:
  /// Catch-up rate: fraction of the remaining distance per second of game time.
  static constexpr float kFollowRate = 15.0f;

  /// The object moved (scene-set).
  eng::GameObject* mainCam = nullptr;
  /// The marker it is pulled toward (scene-set).
  eng::GameObject* camPos = nullptr;

  void on_update() override;
};
