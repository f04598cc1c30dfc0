#pragma once
// OnlinePlayerDetails: one opponent slot of the opponent-search screen. This first form holds
// only the drawn `name` the race scene reads; the search screen extends it (picture, spinner,
// connecting text, the name and picture draws).
#include <engine/component.h>

#include <string>

class OnlinePlayerDetails : public eng::Component {
 public:
  /// The opponent's name once drawn; becomes a computer rider's name in the race.
  std::string name;
};
