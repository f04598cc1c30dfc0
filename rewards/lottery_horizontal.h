#pragma once
// LotteryHorizontal: the slot lottery. A strip of ten prize cards scrolls past a fixed pointer
// for `scrollDuration` seconds at a fixed speed from wherever the last play left it; the card
// under the pointer when it stops is the prize (TriggeringScript records it). The result panel
// counts the amount up and pays it (NumberCountAnimation), once per play.
//
// The ticket is taken when the play starts, so closing the game on the result panel cannot
// keep both the coins and the ticket. A play the panel's going away cuts short is settled
// where the strip stands and paid at once.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_image.h>
#include <engine/ui_scroll_view.h>
#include <engine/world.h>

#include <vector>

class LotteryHorizontal : public eng::Component {
 public:
  static constexpr int kTicketPrice = 1000;
  static constexpr float kResultDelay = 2.0f;  ///< real seconds from the stop to the result

  static inline eng::InstanceSlot<LotteryHorizontal> Instance;

  eng::ScrollView* scrollRect = nullptr;
  eng::GameObject* arrowImage = nullptr;
  float scrollSpeed = 100;  ///< content units per second
  float scrollDuration = 4;
  eng::GameObject* timeText = nullptr;
  eng::GameObject* lotteryAvailableText = nullptr;
  eng::GameObject* ResultantPanel = nullptr;
  eng::GameObject* startlotery = nullptr;
  eng::GameObject* getNow = nullptr;
  eng::GameObject* watchadbutton = nullptr;
  eng::GameObject* buySpin = nullptr;
  /// The image of the card won.
  eng::GameObject* rewardPannel = nullptr;
  eng::GameObject* horizentalPannel = nullptr;
  std::vector<eng::Sprite> cardImage;
  /// Switched on while the strip runs (its sound is the scrolling).
  eng::GameObject* sound = nullptr;
  bool isScrolling = false;
  /// A play is open (from its start to Done): the start button stays hidden.
  bool StartBtnCheck = false;
  float timer = 0;
  float itemDegree = 0;
  /// The back button, the last prizes and the notes (optional).
  eng::GameObject* backBtn = nullptr;
  eng::GameObject* historyText = nullptr;
  eng::GameObject* coinsNote = nullptr;
  eng::GameObject* videoNote = nullptr;

  void on_create() override;
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_update() override;

  // --- bound to buttons ---
  void StartScrolling();
  void Done();
  void BuyLottery();
  void GetRewardBtn();
  /// The video button: asks for the video that pays one ticket.
  void VideoTicketClick();
  /// The back button (hidden while a play is open).
  void Back();
  /// Reward 5 of a watched video: one more ticket.
  void watchAdforlottery();

  void updateUi();
  eng::Sequence resultantpaneltruefunc();
  eng::Sequence GetRewardFunc();
  void RewardFunc();

  /// Shows card `index` in the reward panel (-1: none).
  void ShowCard(int index);
  /// Pays the stop detector's amount if this play's result is not paid yet.
  void PayResult();
  bool result_paid() const { return result_paid_; }

 private:
  void set_sound(bool on);
  void refresh_texts();
  bool result_paid_ = true;
};
