#pragma once
// bikeshandler: a swipe-stepped camera browser over a row of bikes. A swipe (the flags of
// `inputcheck`, or a drag on a `slideforike` surface) steps to the next or previous bike, and
// the camera glides every frame toward the camera point of the bike in view.
//
// A swipe flag is taken once the camera is close to its point (kReadyDistance), so one swipe
// steps one bike; the flags are lowered when taken and when the camera arrives.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <vector>

class bikeshandler : public eng::Component {
 public:
  /// World units from its point at which the camera takes the next swipe.
  static constexpr float kReadyDistance = 0.3f;

  static inline eng::InstanceSlot<bikeshandler> instance;

  // --- scene-set ---
  std::vector<eng::GameObject*> bikes;
  std::vector<eng::GameObject*> cameraPositions;
  /// The camera moved; the main camera when the scene sets none.
  eng::GameObject* cameraTransform = nullptr;

  int currentBikeIndex = 0;

  /// Registers, takes the main camera if none is set, and places the camera.
  void on_start() override;
  /// Takes a swipe, then glides the camera.
  void on_update() override;

  /// Steps to the next bike (wrapping).
  void SelectNextBike();
  /// Steps to the previous bike (wrapping) and lowers `right`.
  void SelectPreviousBike();
  /// Moves the camera toward the point of the bike in view by frame time (clamped to 1) of
  /// the remaining distance and turns it the same share toward the point's angles; lowers the
  /// swipe flags once it has arrived (distance under 0.005).
  void UpdateCameraPosition();

 private:
  float distance_to_point() const;
};
