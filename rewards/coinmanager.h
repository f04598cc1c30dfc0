#pragma once
// Coinmanager: keeps a coin label showing "totalCoins" (every frame, and at once on each coin
// notification), and offers a fixed coin gift as a reward action.
#include <engine/component.h>
#include <engine/object.h>

#include <cstdint>

class Coinmanager : public eng::Component {
 public:
  /// Coins of FreeCoins().
  static constexpr int kFreeCoins = 300;

  eng::GameObject* coinsText = nullptr;

  /// 300 coins, through the coin notification.
  void FreeCoins();

  void on_enable() override;
  void on_disable() override;
  void on_update() override;

 private:
  void redraw();
  int shown_ = -1;
  std::uint64_t subscription_ = 0;
};
