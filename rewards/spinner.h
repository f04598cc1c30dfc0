#pragma once
// Spinner: the prize wheel's panel — its buttons and texts, reached through `Instance`. Each
// time it opens it shows the spin count, the odds and the last prizes; its back button shows
// once a spin has finished (the first spin is the player's tutorial), or whenever there is no
// spin to take, so the panel can always be left.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

class Spinner : public eng::Component {
 public:
  static inline eng::InstanceSlot<Spinner> Instance;

  eng::GameObject* rewardPannel = nullptr;
  eng::GameObject* spinAdBtn = nullptr;
  eng::GameObject* buyBtn = nullptr;
  eng::GameObject* clickSpin = nullptr;
  eng::GameObject* spinlock = nullptr;
  eng::GameObject* spinunlock = nullptr;
  eng::GameObject* coinCollectAnim = nullptr;
  eng::GameObject* spin12Wheel = nullptr;
  eng::GameObject* Menus = nullptr;
  eng::GameObject* getNow = nullptr;
  eng::GameObject* backbtn = nullptr;
  eng::GameObject* spinNow = nullptr;
  eng::GameObject* rewardedText = nullptr;
  eng::GameObject* spinAvailableText = nullptr;
  /// The odds of every slice and the last five prizes (optional).
  eng::GameObject* oddsText = nullptr;
  eng::GameObject* historyText = nullptr;
  /// The prize pop-up's picture and what it shows for coins and for the extra spin (optional).
  eng::GameObject* prizePicture = nullptr;
  eng::Sprite coinPrizeSprite;
  eng::Sprite spinPrizeSprite;
  /// "Not enough coins" and "No video ready" (optional).
  eng::GameObject* coinsNote = nullptr;
  eng::GameObject* videoNote = nullptr;

  void on_create() override;
  void on_enable() override;
  void on_start() override;

  /// The back button: to the main menu (shown only when leaving is allowed).
  void Back();
  /// Spin count, back button, odds and history lines.
  void Refresh();
};
