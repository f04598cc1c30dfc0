#pragma once
// SpinWheelManager: the prize wheel's slices, the weighted draw, the spin and its payout.
// A spin is drawn before the wheel turns; the wheel then runs `spinRounds` − 2 turns at
// `spinSpeed`, and two more turns plus the way to the drawn slice while its speed falls
// linearly with the distance travelled to `minSpinSpeed`, and stops in the middle of that
// slice. The pointer swings up to 45° and back once per slice with one tick.
//
// The prize is paid when the wheel stops (so closing the prize pop-up early loses nothing).
// A spin is only taken when the draw can run: too few or too many slices, all chances 0 or
// bad speeds are refused with one error line and cost nothing. Leaving the panel while the
// wheel turns settles the spin on the drawn slice and pays it, so nothing is left turning.
//
// The wheel generator (AutoGenerateSpin) builds the wheel's pictures from `items` under
// `autoGenerateParent`: radially filled slices, separators, rim pins and labels.
#include <engine/audio.h>
#include <engine/component.h>
#include <engine/object.h>
#include <engine/ui_align.h>
#include <engine/ui_image.h>
#include <engine/world.h>

#include <array>
#include <string>
#include <vector>

#include "rewards/spin_item.h"

class SpinWheelManager : public eng::Component {
 public:
  /// Coins per slice of the 12-slice wheel; slice 1 is the extra spin (0 coins).
  static constexpr std::array<int, 12> kPrizes = {50,  0,    1000,  250, 7500, 500,
                                                  200, 5000, 10000, 100, 2500, 25000};
  static constexpr int kExtraSpinSlice = 1;
  /// Coins for one bought spin.
  static constexpr int kSpinPrice = 1000;

  /// The wheel manager currently enabled.
  static inline eng::InstanceSlot<SpinWheelManager> Instance;

  std::vector<SpinItem> items;
  eng::GameObject* wheel = nullptr;
  eng::GameObject* handle = nullptr;
  eng::GameObject* startButton = nullptr;
  eng::AudioSource* beepAudio = nullptr;
  eng::AudioSource* winAudio = nullptr;
  bool reverseWheelRotation = false;
  bool reverseHandleRotation = false;
  float spinSpeed = 400;    ///< degrees per second
  float minSpinSpeed = 40;  ///< degrees per second at the stop
  int spinRounds = 7;

  // --- the wheel generator ---
  eng::GameObject* autoGenerateParent = nullptr;
  eng::Sprite circleSprite;
  eng::Sprite pinSprite;
  bool randomColor = true;
  bool hasItemSpace = true;
  float spaceSize = 5;
  eng::Color spaceColor{1, 1, 1, 1};
  bool generateItemsContent = true;
  bool generateItemsText = true;
  bool generateItemsIcon = true;
  float itemsTextPosition = 100;
  eng::Color itemsTextColor{1, 1, 1, 1};
  int itemsTextSize = 35;
  eng::Align itemsTextAlignment = eng::Align::center;
  bool itemsHasOutline = true;
  eng::Color itemsOutlineColor{0, 0, 0, 1};
  float itemsIconPosition = 190;
  float itemsIconSize = 45;

  // --- state ---
  bool isSpinning = false;
  bool isSpinningFianl = false;
  float itemDegree = 30;
  int mSpinCount = 0;
  float rotationSpin = 0;
  bool tickSFXPlayed = false;
  float finalRotation = 0;
  float mFinalSpinSpeed = 0;
  int prize = 0;
  int selectedItem = 0;

  /// The slice a draw of `r` (0–999) picks: the first whose running share of 1000 passes r;
  /// -1 when every chance is 0.
  static int WeightedPick(const std::vector<SpinItem>& slices, int r);
  /// Why a spin cannot run now ("" when it can).
  std::string SpinRefusal() const;

  void on_enable() override;
  void on_start() override;
  void on_update() override;
  /// Leaving mid-spin settles and pays the spin.
  void on_disable() override;

  // --- bound to buttons ---
  virtual void OnSpinButtonClick();
  void SpinWithCoin();
  void GetReward();
  void WatchAdSpin();
  /// The wheel's video button: asks for the video that pays one spin.
  void VideoSpinClick();
  void AutoGenerateSpin();
  void AddSlice(const std::string& text, eng::Sprite icon, int chance, eng::Color color);
  void RemoveSlice(int index);
  void TestAddRandomSlice();
  void TestRemoveLastSlice();
  bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }

  void ButtonHandling();
  void Spin();
  virtual void OnFinishedSpin();
  void AdjustHandleRotation();
  eng::Sequence GetRewardCor();

 private:
  void set_wheel_angle(float deg);
  void set_handle_angle(float deg);
  void refresh_panel_texts();
};
