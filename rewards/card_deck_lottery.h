#pragma once
// CardDeckLottery: the card-pick lottery. One play shuffles the face-down cards for four
// seconds (they swap places every 0.05 s), then the player taps one; each card carries a fixed
// prize by its value index, so every card is an even chance. Plays come from the first run, a
// 1000-coin purchase, a rewarded video and the card that gives a play back.
//
// The play's own sequence always reaches its end: the shuffle stops by a flag, not by stopping
// every sequence of the lottery (which would leave the cards locked and the play lost). A play
// cut short by the panel going away before a card was picked is given back.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <array>
#include <string>
#include <vector>

class CardDeckLottery : public eng::Component {
 public:
  /// Coins per value index; value 1 pays nothing, value 6 one more play.
  static constexpr std::array<int, 7> kPrizes = {2500, 0, 500, 10000, 7500, 25000, 0};
  static constexpr int kEmptyCard = 1;
  static constexpr int kExtraPlayCard = 6;
  static constexpr int kPlayPrice = 1000;
  static constexpr float kShuffleSeconds = 4.0f;  ///< real time
  static constexpr float kSwapSeconds = 0.05f;    ///< game time between swaps

  static inline eng::InstanceSlot<CardDeckLottery> Instance;

  /// The cards; card i carries value index i.
  std::vector<eng::GameObject*> buttons;
  eng::GameObject* spinBtn = nullptr;
  eng::GameObject* getSpin = nullptr;
  eng::GameObject* buySpin = nullptr;
  eng::GameObject* TapCardText = nullptr;
  eng::GameObject* cardPannel = nullptr;
  eng::GameObject* rewardPanel = nullptr;
  /// The image in the prize panel that shows the card won.
  eng::GameObject* rewardMain = nullptr;
  /// The face of each value's card.
  std::vector<eng::Sprite> rewardImages;
  /// The coin burst (its child 1 is the emitter).
  eng::GameObject* coincollectingParticle = nullptr;
  eng::GameObject* cardText = nullptr;
  /// The cards' idle and shuffle animations.
  eng::Component* cardAnim = nullptr;
  eng::Component* scaleAnim = nullptr;
  eng::Sprite shuffleSprite;
  eng::Sprite mainSprite;
  int rewardKey = -1;
  /// The plays count, the back button, the odds and the last prizes; the notes (optional).
  eng::GameObject* countText = nullptr;
  eng::GameObject* backBtn = nullptr;
  eng::GameObject* oddsText = nullptr;
  eng::GameObject* historyText = nullptr;
  eng::GameObject* coinsNote = nullptr;
  eng::GameObject* videoNote = nullptr;

  void on_create() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;

  // --- bound to buttons ---
  void SpinNow();
  void BuySpin();
  void Select_Card(int a);
  /// The video button: asks for the video that pays one play.
  void VideoPlayClick();
  /// The back button (hidden during a play).
  void Back();
  /// Reward 4 of a watched video: one more play.
  void GetSpinFree();

  void CheckBtnEnable();
  eng::Sequence StartGame();
  eng::Sequence ShuffleCards();
  eng::Sequence Close_reward_Pannel();

  /// The prize text of value `a` ("2500 Coins", "0 Coins", "1 Spin"); "" for other values.
  static std::string PrizeText(int a);
  /// Between the play button and the pick (shuffling or waiting for a tap).
  bool playing() const { return shuffling_ || picking_; }

 private:
  void set_cards_interactable(bool on);
  void set_card_pictures(const eng::Sprite& s);
  void refresh_texts();
  bool shuffling_ = false;
  bool picking_ = false;
};
