#pragma once
// IdSetter: sits on a rewarded-video button; its GetId (bound to the button, before the video
// is asked for) makes `ID` the reward dispatcher's current reward number, recording what the
// reward is about at that moment (RewardManager::Ask).
#include <engine/component.h>

class IdSetter : public eng::Component {
 public:
  /// The reward number (RewardManager's table).
  int ID = 0;
  /// Bound to the button.
  void GetId();
};
