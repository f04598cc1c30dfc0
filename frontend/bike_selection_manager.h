#pragma once
// BikeSelectionManager: the garage page. It holds the bike table as the garage shows it, the
// bike in view (`current`), the info panel (four bars, name and power texts, price) and the
// buying and start controls; it unlocks bikes with coins or after a rewarded video and leaves
// the garage for the level page.
//
// Selected-bike rule: whenever an unlocked bike is in view during a redraw it becomes the
// selected bike ("selectedPlayer", through my_SaveData); a locked bike in view keeps the
// previous selection and hides the start controls.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <vector>

#include "frontend/bike_attributes.h"
#include "frontend/selection_elements.h"

class BikeSelectionManager : public eng::Component {
 public:
  /// Share of the remaining distance a bar's fill moves per frame at time scale 1.
  static constexpr float kBarRate = 0.3f;
  /// Real seconds of the garage loading overlay before the interstitial, and after it.
  static constexpr float kLoadingSeconds = 4.0f;
  static constexpr float kLoadingAdSeconds = 2.0f;
  /// The rewarded-video reward that unlocks the bike in view.
  static constexpr int kUnlockRewardId = 1;
  /// Game seconds the "not enough coins" notice stays.
  static constexpr float kNoticeSeconds = 1.6f;

  /// The garage created last.
  static inline eng::InstanceSlot<BikeSelectionManager> instance;

  // --- scene-set ---
  Selection_Elements Selection_UI;
  /// The garage bikes, index 0 first (at most 10).
  std::vector<BikeAttributes> Bikes;
  /// The garage's own coin balance text, the note shown on bikes that are only won (in place
  /// of the price chip, which would read "Purchased" on them), and the notice shown when a
  /// purchase lacks coins (each optional).
  eng::GameObject* garageCoinsText = nullptr;
  eng::GameObject* prizeNote = nullptr;
  eng::GameObject* priceChip = nullptr;
  /// The detail view's note on a bike not owned yet (optional).
  eng::GameObject* specLockedNote = nullptr;
  eng::GameObject* notEnoughCoins = nullptr;

  /// Index into `Bikes` of the bike in view.
  int current = 0;

  /// Registers in `instance`.
  void on_create() override;
  /// Time scale 1, the selected bike in view, redraw, and bike 0 owned for good
  /// ("UnlockedPlayer0" = "Purchased").
  void on_start() override;
  /// The selected bike in view, redraw, and logs "bike_selection".
  void on_enable() override;
  /// Moves the bars toward the bike's figures and writes its name and power texts; Left and
  /// Right (or the d-pad) step through the bikes while the garage shows.
  void on_update() override;
  /// Gives the arrows back to the focus ring.
  void on_disable() override;

  /// Redraws the info panel and controls for `current`; stores it as the selected bike when
  /// it is unlocked.
  void GetPlayerInfo();
  /// The garage index the garage opens on: "selectedPlayer" when it is an owned bike of the
  /// table, otherwise 0.
  int selected_index() const;
  /// Recomputes `Locked` of every bike but the first from its unlock key.
  void checkPlayerPurchasing();
  /// Bound to `BuyButton`: buys the bike in view when the balance covers its price.
  void buyPlayer();
  /// The rewarded video with reward id 1 was watched: unlocks the bike in view for free.
  void Unlockwithvideo();
  /// Bound to `unlockFree`: asks for that rewarded video.
  void UnlockFreeClick();
  /// Bound to `NextBtn` / `PrevBtn`: the next / previous bike (the swipe list follows).
  void Next();
  void Previous();
  /// Bound to the start control: leaves the garage for the level page.
  void SelectClick();
  /// Bound to a start control: click, then the bike in view becomes the selected bike.
  void PlayLevel();
  void BtnClickSound();
  void BackClickSound();
  /// The garage loading overlay (real time): 4 s, interstitial, 2 s, level page.
  eng::Sequence Bike_Assemble_Loading();

 private:
  void step_keys();
  bool has_current() const { return current >= 0 && current < static_cast<int>(Bikes.size()); }
  /// Stores the unlock, redraws every badge and selects the bike in view.
  void unlock_current();
  void show_step(int step);
  /// `current` becomes the selected bike (stored only when that changes it).
  void select_current();
  /// The garage's own texts: balance, prize note.
  void update_extras();
  float notice_left_ = 0;
};
