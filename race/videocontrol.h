#pragma once
// videocontrol: starts the video on its object and offers its skip button 5 s in. On the
// level-1 intro the skip offer belongs to the race controller (the first showing offers none),
// so there the skip button is left unset and the offer does nothing.
#include <engine/component.h>

namespace eng {
class GameObject;
}

class VideoPlayer;

class videocontrol : public eng::Component {
 public:
  static constexpr float kSkipOfferDelay = 5.0f;  ///< seconds of game time

  VideoPlayer* videoPlayer = nullptr;     ///< the video player on the same object
  eng::GameObject* titleImage = nullptr;  ///< not used
  eng::GameObject* SkipBtn = nullptr;

  /// Shows `SkipBtn` (timed call "gae").
  void gae();
  /// Does nothing.
  void OnVideoEnd(VideoPlayer& vp);
  /// Does nothing.
  void LoadNextScene();

  void on_create() override;
  void on_start() override;
};
