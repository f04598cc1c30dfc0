#pragma once
// CamManager: the garage's swipe list and camera. The bike in view (`i`) follows the list's
// scroll position every frame, the garage camera glides to that bike's camera point, and a
// tap on the bike opens a detail view with the camera closer in.
//
// After the player lets go of a drag, the list settles on the nearest entry; the garage's
// step buttons move the list to their entry the same way, so the bike in view always follows
// the list.
#include <engine/component.h>
#include <engine/object.h>
#include <engine/world.h>

#include <optional>
#include <vector>

class CamManager : public eng::Component {
 public:
  /// Camera glide rates: the share of the remaining distance per second of frame time.
  static constexpr float kListGlide = 5.0f;
  static constexpr float kDetailGlide = 8.0f;
  /// The list settles on an entry at this rate (per real second) once a drag has slowed
  /// below kSettleSpeed canvas units per second.
  static constexpr float kSettleRate = 10.0f;
  static constexpr float kSettleSpeed = 400.0f;
  static constexpr int kLastIndex = 9;

  /// The swipe list created last.
  static inline eng::InstanceSlot<CamManager> Instance;

  // --- scene-set ---
  /// Camera points, one per bike: the list view and the detail view.
  std::vector<eng::GameObject*> camPos;
  std::vector<eng::GameObject*> camPos2;
  /// The camera moved.
  eng::GameObject* mainCam = nullptr;
  /// Step buttons (hidden by every refresh: the list replaces them).
  eng::GameObject* Pre = nullptr;
  eng::GameObject* Next = nullptr;
  /// The scroll view, its content, one list entry (for its width) and the content's
  /// horizontal layout (for its spacing).
  eng::GameObject* ScrollRect = nullptr;
  eng::GameObject* contentPannel = nullptr;
  eng::GameObject* sampleListenItem = nullptr;
  eng::GameObject* HLG = nullptr;
  /// The showroom bike objects.
  std::vector<eng::GameObject*> Bikes;
  /// The detail panel and what the detail view hides.
  eng::GameObject* specPanel = nullptr;
  eng::GameObject* disableOnSpec = nullptr;
  bool openSpec = false;

  /// Index of the bike in view.
  int i = 0;

  void on_create() override;
  /// The list on the selected bike and one refresh.
  void on_start() override;
  /// The list back on the selected bike ("selectedPlayer" when it is owned, else bike 0).
  void on_enable() override;
  /// Camera glide, i from the list, refresh.
  void on_update() override;
  /// Every showroom bike shown, the detail view closed.
  void on_disable() override;

  /// Refresh: the garage's bike in view becomes `i`; badges, step buttons and the info panel
  /// are redrawn.
  void CheckBtnEnable();
  /// Bound to `Next` / `Pre`: the next / previous entry.
  void NextBike();
  void PreBike();
  /// Bound to the bike: opens the detail view of the bike in view.
  void OnbikeClick();
  /// Bound to the detail view's back button.
  void OnSpecBack();
  /// Sets the scroll view's vertical position to `normalizedPosition` (clamped to 0..1).
  void MoveScrollView(float normalizedPosition);

  /// Moves the list so that entry `index` is in view (a short glide).
  void ShowEntry(int index);
  /// The entry index the list position stands for: the integer nearest to −x / (w + s),
  /// halves to the even one, limited to 0..last.
  static int index_for(float x, float entry_width, float spacing, int last = kLastIndex);

 private:
  float pitch() const;  // entry width + spacing, canvas units
  void glide_camera(const std::vector<eng::GameObject*>& points, float rate);
  void settle_list();
  /// The entry the list opens on: the stored selection when it is owned, else 0.
  int selected_entry() const;
  /// Puts the list on entry `index` at once (as soon as the list has its layout).
  void place_list(int index);
  std::optional<float> list_target_;
  std::optional<int> opening_;  // the entry to open on once the layout is known
  bool was_dragging_ = false;
};
