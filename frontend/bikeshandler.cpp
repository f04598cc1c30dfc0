/*
 * Steps an index through a row of bikes and eases the camera toward the matching camera point.
 * Each frame takes at most one swipe flag from `inputcheck`, and only near the current point, then
 * moves the camera a share of the way.
 */
#include "frontend/bikeshandler.h"

#include <engine/render.h>
#include <engine/time.h>

#include <algorithm>

#include "frontend/inputcheck.h"

void bikeshandler::on_start() {
  instance = this;
  if (!cameraTransform)
    if (eng::Camera* cam = eng::Camera::main()) cameraTransform = cam->game_object();
  UpdateCameraPosition();
}

// Returns 0 when the camera or its point is missing, which on_update treats as arrived, so swipes
// still step the index.
float bikeshandler::distance_to_point() const {
  if (!cameraTransform || currentBikeIndex < 0 ||
      currentBikeIndex >= static_cast<int>(cameraPositions.size()) ||
      !cameraPositions[currentBikeIndex])
    return 0;
  return eng::Vec3::distance(cameraTransform->transform().position(),
                             cameraPositions[currentBikeIndex]->transform().position());
}

void bikeshandler::on_update() {
  if (inputcheck::instance && distance_to_point() < kReadyDistance) {
    inputcheck& in = *inputcheck::instance;
    if (in.right) {
      in.right = false;
      // Returns here because the step has already moved the camera this frame; falling through
      // would move it twice.
      return SelectNextBike();
    }
    if (in.left) {
      in.left = false;
      return SelectPreviousBike();
    }
  }
  UpdateCameraPosition();
}

void bikeshandler::SelectNextBike() {
  if (bikes.empty()) return;
  const int n = static_cast<int>(bikes.size());
  currentBikeIndex = (currentBikeIndex + 1) % n;
  UpdateCameraPosition();
}

void bikeshandler::SelectPreviousBike() {
  if (bikes.empty()) return;
  const int n = static_cast<int>(bikes.size());
  // Adding n - 1 avoids a negative remainder: with 5 bikes, index 0 gives (0 + 4) % 5 = 4.
  currentBikeIndex = (currentBikeIndex + n - 1) % n;
  UpdateCameraPosition();
  if (inputcheck::instance) inputcheck::instance->right = false;
}

void bikeshandler::UpdateCameraPosition() {
  if (!cameraTransform || currentBikeIndex < 0 ||
      currentBikeIndex >= static_cast<int>(cameraPositions.size()) ||
      !cameraPositions[currentBikeIndex])
    return;
  // A 0.02 s frame covers 2% of the remaining way; the upper limit keeps a frame longer than a
  // second from overshooting.
  const float t = std::clamp(eng::time().delta_time, 0.0f, 1.0f);
  eng::Transform& cam = cameraTransform->transform();
  const eng::Transform& target = cameraPositions[currentBikeIndex]->transform();
  cam.set_position(cam.position() + (target.position() - cam.position()) * t);
  eng::Vec3 e = cam.euler(), te = target.euler();
  cam.set_euler({e.x + eng::delta_angle(e.x, te.x) * t, e.y + eng::delta_angle(e.y, te.y) * t,
                 e.z + eng::delta_angle(e.z, te.z) * t});
  if (distance_to_point() < 0.005f && inputcheck::instance) {
    inputcheck::instance->right = false;
    inputcheck::instance->left = false;
  }
}
