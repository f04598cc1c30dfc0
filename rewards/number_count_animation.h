#pragma once
// NumberCountAnimation: counts a won amount up on screen over `animationDuration` seconds,
// followed by " $", then shows `Done`. On the slot lottery's result panel it also pays the
// stop detector's amount — once per result, however often the panel is shown.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

class NumberCountAnimation : public eng::Component {
 public:
  static inline eng::InstanceSlot<NumberCountAnimation> Instance;

  float animationDuration = 2;
  /// The text on this object (found when enabled).
  eng::GameObject* countText = nullptr;
  eng::GameObject* Done = nullptr;
  int targetCount = 0;

  /// The number shown `elapsed` seconds into a count to `target` over `duration` (nearest
  /// integer, halves to even).
  static int shown_at(int target, float elapsed, float duration);

  void on_enable() override;
  void on_disable() override;
  /// Starts the count again (pays nothing).
  void StartCountAnimation();

 private:
  eng::Sequence Count();
};
