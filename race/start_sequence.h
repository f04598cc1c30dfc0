#pragma once
// StartSequence: what the race screen shows during the 4.7 s countdown. Its camera swings in
// from in front of the grid and settles exactly where the race camera will be, and the
// countdown text pops "3", "2", "1", "GO!". It runs on game time from the moment its object
// is shown; while it runs its camera is the only race camera drawing (the race camera may be
// shown already when the countdown follows the help panel).
#include <engine/component.h>

#include <string>
#include <vector>

#include "race/camera_hold.h"
#include "race/camera_key.h"

namespace eng {
class Camera;
class GameObject;
class Text;
}  // namespace eng

class StartSequence : public eng::Component {
 public:
  /// Seconds of the sequence (the countdown's length).
  float length = 4.7f;
  /// The sequence's camera (a child object with a Camera, scene-set).
  eng::GameObject* camera = nullptr;
  /// The countdown text (scene-set).
  eng::Text* countdownText = nullptr;
  /// Where the race camera sits relative to the player's bike when the race starts, and
  /// where it looks (scene-set from the rig offsets).
  eng::Vec3 raceCameraOffset{4, 5.5f, -13};
  eng::Vec3 raceCameraEuler{17, 0, 0};
  /// Other race cameras, held off while the sequence's camera draws (scene-set).
  std::vector<eng::Camera*> heldCameras;

  /// The text shown `t` seconds into the countdown ("" before the first number).
  static std::string countdown_text(float t);

  void on_enable() override;
  void on_disable() override;
  void on_update() override;

 private:
  void build_path();
  void show_countdown();
  void apply();
  float elapsed_ = 0;
  std::vector<CameraKey> path_;
  CameraHold hold_;
};
