#pragma once
// VideoPlayer: plays the race scene's "videos" — camera fly-overs of the level drawn live by
// the game. A clip is a camera path and a length; while it plays the player moves its camera
// along the path, fades its title card in and out, and hides the race screen it covers (the
// way a full-screen video covers the screen). At the end of the clip it raises the end event.
// Clip time is game time, so a paused game holds the video where it is.
#include <engine/component.h>

#include <functional>
#include <vector>

#include "race/camera_hold.h"
#include "race/camera_key.h"

namespace eng {
class Camera;
class CanvasGroup;
class GameObject;
}  // namespace eng

class VideoPlayer : public eng::Component {
 public:
  /// The clip: the camera path and its length in seconds.
  std::vector<CameraKey> clip;
  float length = 10.2f;
  /// The camera moved along the path (scene-set).
  eng::GameObject* camera = nullptr;
  /// The title card, faded in from `titleIn` and out by `titleOut` seconds (scene-set).
  eng::CanvasGroup* title = nullptr;
  float titleIn = 0.6f, titleOut = 4.2f;
  /// The race screen, hidden while the clip plays and shown again when it stops.
  eng::CanvasGroup* covers = nullptr;
  /// While the clip plays its camera is the only one drawing: every other camera of the
  /// scene (the race cameras, the touch controls' overlay, any made meanwhile) is held.

  /// Starts the clip from its beginning.
  void play();
  /// Stops the clip and shows the covered screen again.
  void stop();
  bool is_playing() const { return playing_; }
  /// Seconds into the clip.
  float time() const { return time_; }
  /// Adds a listener called once when a clip reaches its end.
  void on_end(std::function<void(VideoPlayer&)> fn) { end_listeners_.push_back(std::move(fn)); }

  void on_update() override;
  void on_disable() override;

 private:
  void pose_camera();
  void hold_other_cameras();
  CameraHold hold_;
  bool playing_ = false;
  float time_ = 0;
  std::vector<std::function<void(VideoPlayer&)>> end_listeners_;
};
