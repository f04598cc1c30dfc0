#pragma once
// RaceSizeCaption: the level page's subtitle naming the chosen race size ("2 RACERS"), so
// the shared level grid says whose levels it shows.
#include <engine/component.h>

class RaceSizeCaption : public eng::Component {
 public:
  /// Writes the race size of ModeSelection::_instance into this object's text.
  void on_enable() override;
};
