#pragma once
// SlotsHolder: a row of racer slots that shows as many slots as the race has racers. The
// opponent screen has one; the race screen has one too (its rank-board rows), whose extra
// slots the race setup shows as it creates the computer riders.
//
// This first form is meant to be extended by the opponent screen.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <vector>

class SlotsHolder : public eng::Component {
 public:
  /// The holder created last.
  static inline eng::InstanceSlot<SlotsHolder> _instance;

  /// The slot objects, scene-set, in order.
  std::vector<eng::GameObject*> slot;

  /// Registers in `_instance`.
  void on_create() override;
  /// Shows the first 2, 4 or 6 slots for race size two, four or six.
  void on_start() override;
};
