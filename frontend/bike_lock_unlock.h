#pragma once
// BikeLockUnlock: the badge on one entry of the garage's swipe list: the bike's number, name
// and power figures, a lock mark while the bike is locked and a mark on the bike in view.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <string>

class BikeLockUnlock : public eng::Component {
 public:
  /// The badge created last.
  static inline eng::InstanceSlot<BikeLockUnlock> Instance;

  // --- scene-set ---
  int bikeID = 0;
  int totalPower = 0;
  int maxPower = 0;
  std::string bikeName;
  eng::GameObject* bikeNumberText = nullptr;
  eng::GameObject* bikeNameText = nullptr;
  eng::GameObject* totalPowerText = nullptr;
  eng::GameObject* maxPowerText = nullptr;
  /// The lock mark and the current-bike mark.
  eng::GameObject* lockedImg = nullptr;
  eng::GameObject* markImg = nullptr;

  void on_create() override;
  /// Check_LockUnlock.
  void on_enable() override;

  /// Redraws the badge: texts, the lock mark ("UnlockedPlayer" + bikeID is not "Purchased")
  /// and the mark on the garage's bike in view.
  void Check_LockUnlock();
};
