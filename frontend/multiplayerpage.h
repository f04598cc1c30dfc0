#pragma once
// Multiplayerpage: the opponent-search screen. This first form holds only what the race scene
// reads across scene loads — the class-wide instance and `ais` — and is meant to be extended by
// the search screen (player side, slot connection, completion check).
//
// `ais` holds shared owners of the slot components, so each entry's `name` stays readable
// after the menu scene is gone.
#include <engine/component.h>
#include <engine/world.h>

#include <memory>
#include <vector>

#include "frontend/online_player_details.h"

class Multiplayerpage : public eng::Component {
 public:
  static inline eng::InstanceSlot<Multiplayerpage> _instance;

  /// The opponents found, in slot order; rider i of the race takes entry i's name.
  std::vector<std::shared_ptr<OnlinePlayerDetails>> ais;
};
