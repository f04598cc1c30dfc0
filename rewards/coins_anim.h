#pragma once
// CoinsAnim: each time it is enabled, waits 2.5 s and plays its celebration burst once.
#include <engine/component.h>

class CoinBurst;

class CoinsAnim : public eng::Component {
 public:
  static constexpr float kDelay = 2.5f;
  /// The particle burst (the first CoinBurst below this object when not set).
  CoinBurst* happyParticle = nullptr;

  void on_enable() override;

 private:
  eng::Sequence Celebrate();
};
