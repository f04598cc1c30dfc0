#pragma once
// RewardBadges: the little red badges on the main menu's reward buttons. Twice a second (real
// time) each badge shows whether its screen has something for the player: a daily reward to
// claim, or spins, card plays and lottery tickets in hand (with their count).
#include <engine/component.h>
#include <engine/object.h>

class RewardBadges : public eng::Component {
 public:
  /// The badges (each with a text child "Count"); any may be missing.
  eng::GameObject* daily = nullptr;
  eng::GameObject* wheel = nullptr;
  eng::GameObject* cards = nullptr;
  eng::GameObject* slot = nullptr;

  /// Redraws every badge now.
  void Refresh();

  void on_enable() override;
  void on_update() override;

 private:
  float next_ = 0;
};
