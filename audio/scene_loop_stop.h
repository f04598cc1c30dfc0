#pragma once
// SceneLoopStop: stops a channel that outlives scene loads (the background loop player's)
// when the scene that started a loop on it unloads, so the race's background loop does not
// follow the player into the menu. It sits on an object of that scene.
#include <engine/audio.h>
#include <engine/component.h>

#include <memory>

class SceneLoopStop : public eng::Component {
 public:
  /// The channel to stop; held weakly (it may go first when the game shuts down).
  std::weak_ptr<eng::AudioSource> channel;

 protected:
  void on_destroy() override;
};
