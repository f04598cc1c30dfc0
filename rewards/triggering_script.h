#pragma once
// TriggeringScript: the slot lottery's stop detector, on the pointer over the strip. Each
// frame it finds the strip card under the pointer's tip; when a card with a digit tag "0" …
// "9" comes under it (a card crossing the pointer), it records that card's index and prize
// and shows the card's picture in the lottery's reward panel. Other tags change nothing.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <array>
#include <string>
#include <vector>

class TriggeringScript : public eng::Component {
 public:
  /// Coins by card index.
  static constexpr std::array<int, 10> kPrizes = {1000, 50,    2500, 100, 5000,
                                                  250,  10000, 500,  750, 25000};

  static inline eng::InstanceSlot<TriggeringScript> Instance;

  /// Index of the last card recorded (-1: none this play).
  int prize = -1;
  /// Its coins (0: none).
  int rewardprize = 0;
  /// The strip's cards (each tagged with its index).
  std::vector<eng::GameObject*> cards;

  void on_create() override;
  void on_late_update() override;

  /// A card tagged `tag` came under the pointer.
  void Enter(const std::string& tag);
  /// Forgets the last card (a new play starts; it pays only what it shows itself).
  void Clear();
  /// Records the card under the pointer now, if any (the strip has stopped).
  void Settle();

 private:
  eng::GameObject* card_under_pointer() const;
  eng::GameObject* under_ = nullptr;
};
