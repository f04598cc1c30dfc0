#pragma once
// RaceBikes: the race scene's bikes — the bike builder's bikes with what the race adds to
// them: the racer record (BikerDetails), the icon that pops up above the bike, the name label,
// and for the player's bike the track-object handler. Computer riders are tagged "Opponent"
// (the finish trigger tells racers by tag).
//
// Every bike the race scene makes comes through here, so the bike builder is switched in one
// place.
#include <engine/world.h>

namespace eng {
class GameObject;
}

class RaceBikes {
 public:
  /// The player's bike of a garage index (0 to 9), at the origin, active; build it inside the
  /// scene build and hold it inactive there.
  static eng::GameObject* player_bike(int garage_index);
  /// The template of computer rider `i` (0 to 4) for eng::instantiate.
  static eng::Prefab rider_template(int i);

 private:
  static void add_racer_parts(eng::GameObject* bike);
};
