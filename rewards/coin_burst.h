#pragma once
// CoinBurst: a UI particle burst of spinning gold coins thrown up from the middle of its
// element, falling back and fading (the reward screens' coin collection). Play() throws one
// burst; the particles run on real time, so a burst also plays while the game is paused. Its
// randomness comes from its own generator, never from the game's seeded draws.
#include <engine/math.h>
#include <engine/ui_graphic.h>

#include <random>
#include <vector>

class CoinBurst : public eng::UiGraphic {
 public:
  CoinBurst() { raycast_target = false; }

  int count = 36;         ///< coins per burst
  float lifetime = 1.6f;  ///< seconds
  float speed = 620;      ///< launch speed, canvas units per second
  float gravity = 1100;   ///< canvas units per second squared, downward
  float coin_size = 34;   ///< coin diameter, canvas units

  /// Throws one burst.
  void Play();
  /// Coins still in flight (tests).
  int alive() const { return static_cast<int>(coins_.size()); }

  void on_update() override;
  void draw_ui(eng::UiPainter& painter, const eng::UiNode& node) override;

 private:
  struct Coin {
    eng::Vec2 p, v;
    float age = 0, spin = 0, spin_rate = 0;
  };
  std::vector<Coin> coins_;
  std::mt19937 gen_{20261225u};
};
